// The contact sheet: draws every bitmap by number, the keyed ones also as the game shows them, and the icon, onto one PNG.
#include <QFont>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QIcon>
#include <QImage>
#include <QPainter>
#include <QString>
#include <algorithm>
#include <cstdio>
#include <vector>

#include "platform/Resources.h"

namespace {

// Mid-grey, so that white edges and white backgrounds stand out.
const QColor kSheetGrey(128, 128, 128);
// The dialogs' silver, which the start screen's keyed pictures are drawn over.
const QColor kSilver(192, 192, 192);
const QColor kMissingRed(200, 40, 40);

constexpr int kSheetWidth = 1720;
constexpr int kGap = 24;
constexpr int kLabelHeight = 22;

// Pictures the game draws with pure white as the transparent colour.
bool IsKeyed(int id) { return id == 144 || id == 351; }

struct Tile {
  QString label;
  QImage image;  // null: the picture could not be loaded
  QSize size;    // the space the tile takes on the sheet
};

// The keyed picture as the game shows it: white pixels leave the silver showing.
QImage OverSilver(const QImage& picture) {
  QImage out(picture.size(), QImage::Format_RGB32);
  out.fill(kSilver);
  const QImage src = picture.convertToFormat(QImage::Format_RGB32);
  for (int y = 0; y < src.height(); ++y) {
    const QRgb* s = reinterpret_cast<const QRgb*>(src.constScanLine(y));
    QRgb* d = reinterpret_cast<QRgb*>(out.scanLine(y));
    for (int x = 0; x < src.width(); ++x)
      if ((s[x] & 0xffffff) != 0xffffff) d[x] = s[x];
  }
  return out;
}

std::vector<Tile> CollectTiles(const QFontMetrics& labels) {
  std::vector<Tile> tiles;
  for (int id : qb::ResourceIds(qb::ResourceKind::Bitmap)) {
    const QImage image = qb::LoadBitmap(id);
    const QSize size = image.isNull() ? QSize(120, 80) : image.size();
    const QString dims = image.isNull() ? QStringLiteral("not loaded")
                                        : QStringLiteral("%1 x %2").arg(size.width()).arg(size.height());
    tiles.push_back({QStringLiteral("%1   %2").arg(id).arg(dims), image, size});
    if (IsKeyed(id) && !image.isNull())
      tiles.push_back({QStringLiteral("%1 over silver").arg(id), OverSilver(image), size});
  }
  const QIcon icon = qb::LoadIcon(128);
  for (int side : {256, 48, 16}) {
    QImage image;
    if (!icon.isNull()) image = icon.pixmap(side, side).toImage();
    const QString label = QStringLiteral("icon 128 at %1").arg(side);
    tiles.push_back({label, image, QSize(side, side)});
  }
  // A tile is at least as wide as its label, so labels of small pictures do not run together.
  for (Tile& t : tiles) t.size.setWidth(std::max(t.size.width(), labels.horizontalAdvance(t.label)));
  return tiles;
}

}  // namespace

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QGuiApplication app(argc, argv);
  if (argc != 2) {
    std::fprintf(stderr, "usage: quillbee-contact-sheet OUT.png\n");
    return 2;
  }

  QFont font(QStringLiteral("Liberation Sans"));
  font.setPixelSize(15);
  font.setBold(true);
  const std::vector<Tile> tiles = CollectTiles(QFontMetrics(font));

  // Flow the tiles left to right in rows, each row as tall as its tallest tile.
  std::vector<QPoint> origins;
  int x = kGap, y = kGap, rowHeight = 0;
  for (const Tile& t : tiles) {
    if (x > kGap && x + t.size.width() + kGap > kSheetWidth) {
      x = kGap;
      y += rowHeight + kLabelHeight + kGap;
      rowHeight = 0;
    }
    origins.push_back(QPoint(x, y));
    x += t.size.width() + kGap;
    rowHeight = std::max(rowHeight, t.size.height());
  }
  const int height = y + rowHeight + kLabelHeight + kGap;

  QImage sheet(kSheetWidth, height, QImage::Format_RGB32);
  sheet.fill(kSheetGrey);
  QPainter p(&sheet);
  p.setFont(font);
  int missing = 0;
  for (size_t i = 0; i < tiles.size(); ++i) {
    const Tile& t = tiles[i];
    const QPoint o = origins[i];
    if (t.image.isNull()) {
      ++missing;
      p.fillRect(QRect(o, t.size), kMissingRed);
    } else {
      p.drawImage(o, t.image);
    }
    p.setPen(Qt::black);
    p.drawText(QPoint(o.x(), o.y() + t.size.height() + 16), t.label);
  }
  p.end();

  if (!sheet.save(QString::fromLocal8Bit(argv[1]), "PNG")) {
    std::fprintf(stderr, "could not write %s\n", argv[1]);
    return 1;
  }
  // A picture that did not load is drawn as a red box and also fails the run, so scripts notice.
  return missing == 0 ? 0 : 3;
}
