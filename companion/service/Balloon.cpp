// Lays out and draws the speech balloon: a rounded bubble with a tail towards the bee.
#include "companion/service/Balloon.h"

#include <QFontMetrics>
#include <QPainter>
#include <QPainterPath>
#include <algorithm>

namespace qb::service {
namespace {

constexpr int MaxTextWidth = 340;
constexpr int MinTextWidth = 60;
constexpr int Padding = 14;
constexpr int TailLength = 22;
constexpr int Margin = 4;  // room for the outline inside the window

}  // namespace

QFont BalloonFont(int pixelSize) {
  QFont font("Andika");
  font.setPixelSize(pixelSize);
  return font;
}

BalloonLayout LayOutBalloon(const QString& text, const QFont& font, const QRect& beeFrame,
                            const QRect& room) {
  const QFontMetrics metrics(font);
  const int widest = std::clamp(room.width() - 2 * (Padding + Margin), MinTextWidth, MaxTextWidth);
  const QRect textBox = metrics.boundingRect(QRect(0, 0, widest, 10000),
                                             Qt::TextWordWrap | Qt::AlignLeft, text);
  const int bubbleW = std::max(textBox.width(), MinTextWidth) + 2 * Padding;
  const int bubbleH = textBox.height() + 2 * Padding;
  const int windowW = bubbleW + 2 * Margin;
  const int windowH = bubbleH + TailLength + 2 * Margin;

  // Above the bee if it fits, otherwise below; centred on it, then pushed into the room.
  const bool below = beeFrame.top() - windowH < room.top();
  int x = beeFrame.center().x() - windowW / 2;
  int y = below ? beeFrame.bottom() - beeFrame.height() / 8 : beeFrame.top() + beeFrame.height() / 10 - windowH;
  x = std::clamp(x, room.left(), std::max(room.left(), room.right() + 1 - windowW));
  y = std::clamp(y, room.top(), std::max(room.top(), room.bottom() + 1 - windowH));

  BalloonLayout layout;
  layout.window = QRect(x, y, windowW, windowH);
  const double bubbleTop = Margin + (below ? TailLength : 0);
  layout.bubble = QRectF(Margin, bubbleTop, bubbleW, bubbleH);
  layout.textArea = layout.bubble.adjusted(Padding, Padding, -Padding, -Padding);
  // The tail points at the bee's head, as far as the bubble's rounded corners allow.
  const double beeX = std::clamp(double(beeFrame.center().x() - x), layout.bubble.left() + 24,
                                 layout.bubble.right() - 24);
  layout.tailTip = QPointF(beeX, below ? Margin : windowH - Margin);
  // Inside the room, and above or below the bee's face rather than over it.
  layout.fits = room.contains(layout.window) &&
                (layout.window.bottom() < beeFrame.top() + beeFrame.height() / 4 ||
                 layout.window.top() > beeFrame.bottom() - beeFrame.height() / 4);
  return layout;
}

QImage RenderBalloon(const QString& text, const QFont& font, const BalloonLayout& layout) {
  QImage image(layout.window.size(), QImage::Format_ARGB32_Premultiplied);
  image.fill(Qt::transparent);
  QPainter p(&image);
  p.setRenderHint(QPainter::Antialiasing);

  QPainterPath shape;
  shape.addRoundedRect(layout.bubble, 16, 16);
  // The layout does not store its side; a tip higher than the bubble means the balloon hangs below
  // the bee.
  const bool below = layout.tailTip.y() < layout.bubble.top();
  const double edge = below ? layout.bubble.top() + 1 : layout.bubble.bottom() - 1;
  // With the root 30 in from the side and the tail 12 wide each way, its base starts 18 in, clear
  // of the 16 pixel corners.
  const double root = std::clamp(layout.tailTip.x(), layout.bubble.left() + 30, layout.bubble.right() - 30);
  QPainterPath tail(QPointF(root - 12, edge));
  tail.lineTo(layout.tailTip);
  tail.lineTo(QPointF(root + 12, edge));
  tail.closeSubpath();
  // Uniting the two gives one outline, with no line across the tail's root. The base lies a pixel
  // inside the bubble so that they really overlap.
  shape = shape.united(tail);

  p.setPen(QPen(QColor(45, 30, 15), 3, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  p.setBrush(QColor(255, 253, 228));
  p.drawPath(shape);
  p.setPen(QColor(20, 20, 20));
  p.setFont(font);
  p.drawText(layout.textArea, Qt::TextWordWrap | Qt::AlignLeft | Qt::AlignTop, text);
  p.end();
  return image;
}

}  // namespace qb::service
