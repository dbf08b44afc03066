// Loading the built-in resources by kind and number: bitmaps rendered at the size asked and cached, the icon, strings, raw sounds and songs.
#include "platform/Resources.h"

#include <QFile>
#include <QPainter>
#include <QPixmap>
#include <QSvgRenderer>
#include <algorithm>
#include <cstdint>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "core/Strings.h"
#include "platform/Lettering.h"
#include "resources/ResourceTable.h"
#include "resources/dialogs/DialogTable.h"

namespace qb {
namespace {

// Draws on transparent, then keys: what is mostly transparent becomes pure white and
// everything else becomes fully opaque in its own colour, so a white key leaves no
// light fringe around the subject.
QImage RenderKeyed(QSvgRenderer& svg, int width, int height) {
  QImage art(width, height, QImage::Format_ARGB32_Premultiplied);
  art.fill(Qt::transparent);
  {
    QPainter p(&art);
    p.setRenderHint(QPainter::Antialiasing);
    svg.render(&p, QRectF(0, 0, width, height));
  }
  art = art.convertToFormat(QImage::Format_ARGB32);  // un-premultiplied colours
  QImage out(width, height, QImage::Format_RGB32);
  for (int y = 0; y < height; ++y) {
    const QRgb* src = reinterpret_cast<const QRgb*>(art.constScanLine(y));
    QRgb* dst = reinterpret_cast<QRgb*>(out.scanLine(y));
    for (int x = 0; x < width; ++x) {
      const QRgb c = src[x];
      dst[x] = qAlpha(c) < 128 ? qRgb(255, 255, 255) : qRgb(qRed(c), qGreen(c), qBlue(c));
    }
  }
  return out;
}

QImage RenderOnWhite(QSvgRenderer& svg, int width, int height) {
  QImage out(width, height, QImage::Format_RGB32);
  out.fill(Qt::white);
  QPainter p(&out);
  p.setRenderHint(QPainter::Antialiasing);
  svg.render(&p, QRectF(0, 0, width, height));
  return out;
}

QImage Decode(const AssetEntry& entry, QSize pixels) {
  QFile file(QString::fromLatin1(entry.file));
  if (!file.open(QIODevice::ReadOnly)) return {};
  // The words in the art are the player's language's.
  return RenderSvgBitmap(TranslateLettering(entry.id, file.readAll()), pixels.width(),
                         pixels.height(), entry.whiteIsKey);
}

// The renders drawn most recently; the clock counts the loads. A screen draws its
// handful of pictures on every paint, each at one or a few sizes, so a short list
// searched in order is enough. A picture with words is kept with the words it was drawn with,
// so a render in one language is never shown in another.
class RenderCache {
 public:
  const QImage* find(int id, QSize pixels, const QString& words) {
    ++clock_;
    dropUnused();
    for (Render& r : renders_)
      if (r.id == id && r.pixels == pixels && r.words == words) {
        r.lastUse = clock_;
        return &r.image;
      }
    return nullptr;
  }

  void keep(int id, QSize pixels, const QString& words, const QImage& image) {
    const qsizetype bytes = image.sizeInBytes();
    if (bytes >= BitmapCacheBudget / 2) return;
    while (bytes_ + bytes > BitmapCacheBudget && !renders_.empty()) {
      const auto oldest = std::min_element(
          renders_.begin(), renders_.end(),
          [](const Render& a, const Render& b) { return a.lastUse < b.lastUse; });
      bytes_ -= oldest->image.sizeInBytes();
      renders_.erase(oldest);
    }
    renders_.push_back({id, pixels, words, image, clock_});
    bytes_ += bytes;
  }

  qsizetype bytes() const { return bytes_; }

 private:
  struct Render {
    int id;
    QSize pixels;
    QString words;
    QImage image;
    std::uint64_t lastUse;
  };
  void dropUnused() {
    std::erase_if(renders_, [this](const Render& r) {
      if (clock_ - r.lastUse <= BitmapCacheAge) return false;
      bytes_ -= r.image.sizeInBytes();
      return true;
    });
  }

  std::vector<Render> renders_;
  std::uint64_t clock_ = 0;
  qsizetype bytes_ = 0;
};

RenderCache& Renders() {
  static RenderCache cache;
  return cache;
}

// Bitmaps whose art is missing or does not render: not tried again on every paint.
std::unordered_set<int>& Unrenderable() {
  static std::unordered_set<int> ids;
  return ids;
}

bool AssetExists(const AssetEntry& entry) {
  return QFile::exists(QString::fromLatin1(entry.file));
}

std::optional<AssetKind> AssetKindOf(ResourceKind kind) {
  switch (kind) {
    case ResourceKind::Bitmap: return AssetKind::Bitmap;
    case ResourceKind::Icon: return AssetKind::Icon;
    case ResourceKind::Wave: return AssetKind::Wave;
    case ResourceKind::Midi: return AssetKind::Midi;
    default: return std::nullopt;
  }
}

}  // namespace

QImage RenderSvgBitmap(const QByteArray& data, int width, int height, bool whiteIsKey) {
  if (width <= 0 || height <= 0) return {};
  QSvgRenderer svg(data);
  if (!svg.isValid()) return {};
  return whiteIsKey ? RenderKeyed(svg, width, height) : RenderOnWhite(svg, width, height);
}

QImage LoadBitmap(int id) {
  const AssetEntry* entry = FindAsset(AssetKind::Bitmap, id);
  if (!entry) return {};
  return LoadBitmap(id, QSize(entry->width, entry->height));
}

QImage LoadBitmap(int id, QSize pixels) {
  if (pixels.isEmpty() || Unrenderable().count(id)) return {};
  const AssetEntry* entry = FindAsset(AssetKind::Bitmap, id);
  if (!entry) return {};
  const QString words = LetteringKey(id);
  if (const QImage* kept = Renders().find(id, pixels, words)) return *kept;
  QImage image = Decode(*entry, pixels);
  if (image.isNull()) {
    Unrenderable().insert(id);
    return {};
  }
  Renders().keep(id, pixels, words, image);
  return image;
}

QSize BitmapSize(int id) {
  const AssetEntry* entry = FindAsset(AssetKind::Bitmap, id);
  if (!entry || Unrenderable().count(id)) return {};
  if (!AssetExists(*entry)) {
    Unrenderable().insert(id);
    return {};
  }
  return QSize(entry->width, entry->height);
}

qsizetype BitmapCacheBytes() { return Renders().bytes(); }

QIcon LoadIcon(int id) {
  static std::unordered_map<int, QIcon> cache;
  if (auto it = cache.find(id); it != cache.end()) return it->second;
  const AssetEntry* entry = FindAsset(AssetKind::Icon, id);
  if (!entry) return {};
  QIcon icon;
  QSvgRenderer svg(QString::fromLatin1(entry->file));
  if (svg.isValid()) {
    // Rendered at the usual icon sizes here, so no SVG icon-engine plugin is needed.
    for (int size : {16, 22, 24, 32, 48, 64, 128, 256}) {
      QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
      image.fill(Qt::transparent);
      QPainter p(&image);
      p.setRenderHint(QPainter::Antialiasing);
      svg.render(&p, QRectF(0, 0, size, size));
      p.end();
      icon.addPixmap(QPixmap::fromImage(image));
    }
  }
  cache.emplace(id, icon);
  return icon;
}

std::optional<QByteArray> LoadRawResource(ResourceKind kind, int id) {
  if (kind != ResourceKind::Wave && kind != ResourceKind::Midi) return std::nullopt;
  const AssetEntry* entry = FindAsset(*AssetKindOf(kind), id);
  if (!entry) return std::nullopt;
  QFile file(QString::fromLatin1(entry->file));
  if (!file.open(QIODevice::ReadOnly)) return std::nullopt;
  return file.readAll();
}

std::vector<int> ResourceIds(ResourceKind kind) {
  std::vector<int> ids;
  if (auto asset = AssetKindOf(kind)) {
    for (const AssetEntry& e : AssetTable())
      if (e.kind == *asset && AssetExists(e)) ids.push_back(e.id);
  } else if (kind == ResourceKind::String) {
    for (int id : {101, 1010, 1011, 1012, 1013, 1014, 1015, 1016, 1017, 1018, 1019, 1020, 1021})
      if (FindString(id)) ids.push_back(id);
  } else if (kind == ResourceKind::Dialog) {
    for (const DialogData& d : DialogTable()) ids.push_back(d.id);
  }
  std::sort(ids.begin(), ids.end());
  return ids;
}

}  // namespace qb
