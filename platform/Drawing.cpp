// Drawing operations with the pixel results the layouts are computed for.
#include "platform/Drawing.h"

#include <QGuiApplication>
#include <algorithm>

namespace qb {

namespace {
// Shapes are laid as whole-pixel fillRect calls, with the pen supplying just colour and style;
// only a slanted line is stroked by QPainter itself. Pictures and text go through QPainter's own
// calls. StretchBlt puts back the smoothing hint it changes, and DrawTextInRect and the slanted
// line save and restore the painter, but TextOut leaves its font and pen set on it.
constexpr int DotRun = 3;  // a dotted pen's dots and gaps, in pixels

// Any style but solid counts as dotted, Qt::NoPen too, so DrawLine turns that one away before
// asking.
bool IsDotted(const QPen& pen) { return pen.style() != Qt::SolidLine; }
}  // namespace

QPen MakeSolidPen(QColor colour) {
  QPen pen(colour, 1, Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin);
  pen.setCosmetic(true);
  return pen;
}

QPen MakeDottedPen(QColor colour) {
  QPen pen(colour, 1, Qt::CustomDashLine, Qt::FlatCap, Qt::MiterJoin);
  // Dash lengths count in pen widths, so at width 1 they are pixels. Just slanted lines use this
  // pattern; straight ones step by DotRun themselves.
  pen.setDashPattern({DotRun, DotRun});
  pen.setCosmetic(true);
  return pen;
}

void PrepareExactPainter(QPainter& painter) {
  painter.setRenderHint(QPainter::Antialiasing, false);
  painter.setRenderHint(QPainter::SmoothPixmapTransform, false);
  painter.setRenderHint(QPainter::TextAntialiasing, true);
}

void FillRect(QPainter& painter, Rect r, const QBrush& brush) {
  if (r.width() <= 0 || r.height() <= 0) return;
  painter.fillRect(ToQRect(r), brush);
}

void DrawRectangle(QPainter& painter, Rect r, const QPen& outline, const QBrush& fill) {
  if (r.width() <= 0 || r.height() <= 0) return;
  const bool framed = outline.style() != Qt::NoPen;
  // With an outline the fill starts one pixel in. A framed rectangle 2 pixels wide has an inside
  // of width 0, which FillRect skips, leaving the outline alone.
  if (fill.style() != Qt::NoBrush) FillRect(painter, framed ? Inflate(r, -1) : r, fill);
  if (!framed) return;
  const QColor c = outline.color();
  painter.fillRect(QRect(r.left, r.top, r.width(), 1), c);
  painter.fillRect(QRect(r.left, r.bottom - 1, r.width(), 1), c);
  painter.fillRect(QRect(r.left, r.top, 1, r.height()), c);
  painter.fillRect(QRect(r.right - 1, r.top, 1, r.height()), c);
}

void DrawLine(QPainter& painter, int x1, int y1, int x2, int y2, const QPen& pen) {
  if (pen.style() == Qt::NoPen) return;
  const QColor c = pen.color();
  if (y1 == y2 || x1 == x2) {
    // Axis-parallel lines, the only ones the screens draw, are laid pixel by pixel.
    const bool horizontal = (y1 == y2);
    const int from = horizontal ? x1 : y1;
    const int to = horizontal ? x2 : y2;
    const int step = to >= from ? 1 : -1;
    const int length = std::abs(to - from);
    const int run = IsDotted(pen) ? DotRun : length;
    // A solid line takes one pass. A dotted one of length 8 fills 3 pixels at offset 0 and, cut
    // short by the end, 2 at offset 6. Length 0 never enters the loop, so the zero step of a solid
    // line does no harm.
    for (int done = 0; done < length; done += IsDotted(pen) ? 2 * DotRun : length) {
      const int n = std::min(run, length - done);
      const int a = from + step * done;
      const int b = a + step * (n - 1);
      // fillRect needs the lower end. Solid from 10 to 4: a is 10, b is 5, so 5 to 10 are filled
      // and the end pixel 4 stays clear.
      const int lo = std::min(a, b);
      if (horizontal) {
        painter.fillRect(QRect(lo, y1, n, 1), c);
      } else {
        painter.fillRect(QRect(x1, lo, 1, n), c);
      }
    }
    return;
  }
  painter.save();
  painter.setRenderHint(QPainter::Antialiasing, false);
  painter.setPen(pen);
  // Stop one pixel short along the longer axis, as the end pixel is not drawn.
  const int dx = x2 - x1, dy = y2 - y1;
  const bool alongX = std::abs(dx) >= std::abs(dy);
  // Both differences are nonzero here, so the division holds. From (0, 0) to (10, 5), t is 0.9 and
  // the line stops at (9, 4.5).
  const double t = 1.0 - 1.0 / (alongX ? std::abs(dx) : std::abs(dy));
  painter.drawLine(QPointF(x1, y1), QPointF(x1 + dx * t, y1 + dy * t));
  painter.restore();
}

void StretchBlt(QPainter& painter, Rect dest, const QImage& picture) {
  StretchBlt(painter, dest, picture, picture.rect());
}

void StretchBlt(QPainter& painter, Rect dest, const QImage& picture, QRect source) {
  if (picture.isNull() || dest.width() <= 0 || dest.height() <= 0 || source.isEmpty()) return;
  const bool smooth = painter.testRenderHint(QPainter::SmoothPixmapTransform);
  painter.setRenderHint(QPainter::SmoothPixmapTransform, false);
  painter.drawImage(ToQRect(dest), picture, source);
  painter.setRenderHint(QPainter::SmoothPixmapTransform, smooth);
}

void TextOut(QPainter& painter, int x, int y, const QString& text, const QFont& font,
             QColor colour) {
  if (text.isEmpty()) return;
  painter.setFont(font);
  painter.setPen(colour);
  if (QGuiApplication::layoutDirection() == Qt::RightToLeft) {
    // A painter on a picture runs left to right whatever the application's direction, and
    // drawn at a point so does the text; in a box of its own width, on a painter turned right
    // to left, "٧ × ٨ =" reads from the right as the language does.
    const QFontMetrics fm = painter.fontMetrics();
    const Qt::LayoutDirection before = painter.layoutDirection();
    painter.setLayoutDirection(Qt::RightToLeft);
    painter.drawText(QRect(x, y, fm.horizontalAdvance(text) + 1, fm.height()),
                     Qt::AlignAbsolute | Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine |
                         Qt::TextDontClip,
                     text);
    painter.setLayoutDirection(before);
    return;
  }
  painter.drawText(x, y + painter.fontMetrics().ascent(), text);
}

void DrawTextInRect(QPainter& painter, Rect r, const QString& text, const QFont& font,
                    QColor colour, bool centre, bool wordBreak, QColor background) {
  if (text.isEmpty() || r.width() <= 0 || r.height() <= 0) return;
  painter.save();
  painter.setFont(font);
  painter.setPen(colour);
  painter.setClipRect(ToQRect(r), Qt::IntersectClip);
  if (background.alpha() != 0) {
    painter.setBackgroundMode(Qt::OpaqueMode);
    painter.setBackground(background);
  }
  int flags = Qt::AlignTop | (centre ? Qt::AlignHCenter : Qt::AlignLeft);
  if (wordBreak) flags |= Qt::TextWordWrap;
  // Right to left, lines start at the right, as on any painter of the language's windows.
  painter.setLayoutDirection(QGuiApplication::layoutDirection());
  painter.drawText(ToQRect(r), flags, text);
  painter.restore();
}

namespace {

// Two one-pixel frames just inside r, each lit from the top-left.
void DrawTwoPixelEdge(QPainter& painter, Rect r, QColor outerTopLeft, QColor outerBottomRight,
                      QColor innerTopLeft, QColor innerBottomRight) {
  // Two frames take 2 pixels from each side, so below 4 opposite sides would overlap.
  if (r.width() < 4 || r.height() < 4) return;
  const auto edge = [&](Rect box, QColor topLeft, QColor bottomRight) {
    // The top and left strips stop one pixel short, leaving the top-right and bottom-left corners
    // to the bottom-right colour.
    painter.fillRect(QRect(box.left, box.top, box.width() - 1, 1), topLeft);
    painter.fillRect(QRect(box.left, box.top, 1, box.height() - 1), topLeft);
    painter.fillRect(QRect(box.left, box.bottom - 1, box.width(), 1), bottomRight);
    painter.fillRect(QRect(box.right - 1, box.top, 1, box.height()), bottomRight);
  };
  edge(r, outerTopLeft, outerBottomRight);
  edge(Inflate(r, -1), innerTopLeft, innerBottomRight);
}

}  // namespace

void DrawSunkenEdge(QPainter& painter, Rect r) {
  DrawTwoPixelEdge(painter, r, QColor(128, 128, 128), QColor(255, 255, 255), QColor(64, 64, 64),
                   QColor(223, 223, 223));
}

void DrawRaisedEdge(QPainter& painter, Rect r) {
  DrawTwoPixelEdge(painter, r, QColor(223, 223, 223), QColor(64, 64, 64), QColor(255, 255, 255),
                   QColor(128, 128, 128));
}

}  // namespace qb
