// Lined text (writing lines, filled box, ruled card) and key-coloured transparent stretching.
#include "ui/LinedText.h"

#include "platform/Drawing.h"
#include "platform/Fonts.h"

namespace qb {

LinedTextPens MakeLinedTextPens() {
  const QColor blue(64, 64, 255);
  return {MakeSolidPen(blue), MakeDottedPen(blue), MakeSolidPen(QColor(196, 196, 196))};
}

namespace {

// The rectangle's height over the divisor; a text wider than the rectangle (a long
// translation) smaller, whole on its lines. Without a text, the font asked for.
QFont LinedTextFont(Rect rect, int divisor, const QString& text = QString()) {
  return CreateGameFontToFit(QStringLiteral("Times New Roman"),
                             rect.height() / (divisor > 0 ? divisor : 1), 400, text,
                             QSize(rect.width(), 0));
}

int32_t LinedTextTop(Rect rect, const TextMetrics& tm) { return (rect.height() - tm.height) / 2 + rect.top; }

}  // namespace

Rect LinedTextBand(Rect rect, int divisor) {
  const TextMetrics tm = MetricsOf(LinedTextFont(rect, divisor));
  const int32_t top = LinedTextTop(rect, tm);
  return {rect.left, top, rect.right, top + tm.height};
}

void DrawLinedText(QPainter& surface, const QString& text, Rect rect, int divisor,
                   LinedTextStyle style, QColor colour, const LinedTextPens& pens) {
  const int32_t w = rect.width();
  const int32_t h = rect.height();
  const QFont font = LinedTextFont(rect, divisor, text);
  const TextMetrics tm = MetricsOf(font);
  const int32_t textWidth = TextWidth(font, text);

  const int32_t y = LinedTextTop(rect, tm);
  const int32_t base = y + tm.ascent;
  const int32_t middle = (y + base) / 2;
  const int32_t x = (w - textWidth) / 2 + rect.left;

  surface.save();
  PrepareExactPainter(surface);
  const QPen black = MakeSolidPen(Qt::black);
  switch (style) {
    case StyleWritingLines: {
      const int32_t x1 = rect.left + w / 10;
      const int32_t x2 = rect.left + w - w / 10;
      const int32_t top = y + tm.internalLeading + tm.externalLeading;
      DrawLine(surface, x1, top, x2, top, pens.blue);
      DrawLine(surface, x1, base, x2, base, pens.blue);
      const int32_t dotted = middle + tm.externalLeading;
      DrawLine(surface, x1, dotted, x2, dotted, pens.blueDotted);
      break;
    }
    case StyleRuledBox: {
      DrawRectangle(surface, {0, 0, w, h}, black, QBrush(colour));
      const int32_t step = h / 10;
      for (int32_t line = rect.top + h / 8; line < rect.bottom; line += step) {
        DrawLine(surface, rect.left + 2, line, rect.right - 2, line, pens.grey);
        if (step <= 0) break;  // a box too low for a ruling step gets its first line only
      }
      break;
    }
    case StyleBox:
      DrawRectangle(surface, {0, 0, w, h}, black, QBrush(colour));
      break;
  }
  TextOut(surface, x, y, text, font, Qt::black);
  surface.restore();
}

namespace {

// The picture with its key-coloured pixels made fully transparent and all others
// opaque: drawn over the destination it gives what the mask combination gives.
QImage KeyedCopy(const QImage& source, QRgb key) {
  static qint64 cachedKey = 0;
  static QRgb cachedColour = 0;
  static QImage cached;
  if (!cached.isNull() && cachedKey == source.cacheKey() && cachedColour == key) return cached;

  QImage keyed = source.convertToFormat(QImage::Format_ARGB32);
  const QRgb wanted = key & 0x00FFFFFFu;
  for (int row = 0; row < keyed.height(); ++row) {
    auto* line = reinterpret_cast<QRgb*>(keyed.scanLine(row));
    for (int col = 0; col < keyed.width(); ++col) {
      const QRgb rgb = line[col] & 0x00FFFFFFu;
      line[col] = rgb == wanted ? 0u : (rgb | 0xFF000000u);
    }
  }
  cached = keyed;
  cachedKey = source.cacheKey();
  cachedColour = key;
  return keyed;
}

}  // namespace

void TransparentStretchBlt(QPainter& dest, int x, int y, int w, int h, const QImage& source,
                           QRgb key) {
  if (source.isNull() || w <= 0 || h <= 0) return;
  const QImage keyed = KeyedCopy(source, key);
  dest.save();
  dest.setCompositionMode(QPainter::CompositionMode_SourceOver);
  dest.setRenderHint(QPainter::SmoothPixmapTransform, false);
  dest.drawImage(QRect(x, y, w, h), keyed);
  dest.restore();
}

}  // namespace qb
