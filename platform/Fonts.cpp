// Fonts by the face names the screens ask for: installed stand-ins, sized by cell height, cached.
#include "platform/Fonts.h"

#include <QFontInfo>
#include <QFontMetrics>
#include <QFontMetricsF>
#include <QStringList>
#include <algorithm>
#include <cstdlib>
#include <map>
#include <tuple>

namespace qb {
namespace {

QFont::Weight WeightOf(int weight) {
  if (weight <= 0) return QFont::Normal;  // "any weight" means normal
  return static_cast<QFont::Weight>(std::clamp(weight, 100, 900));
}

QFont FontAtPixelSize(const QString& face, int pixelSize, int weight) {
  QFont font = WithScriptFallbacks(QFont(face));
  font.setPixelSize(pixelSize);
  font.setWeight(WeightOf(weight));
  // Fixed hinting and matching so the same request gives the same metrics every time.
  font.setHintingPreference(QFont::PreferNoHinting);
  font.setStyleStrategy(QFont::PreferAntialias);
  return font;
}

}  // namespace

QFont WithScriptFallbacks(QFont font) {
  // The screens' faces have Latin, Greek and Cyrillic; Arabic comes from DejaVu Sans, whose
  // letters keep to the line height the cells are sized by (a Naskh face's tall ones do not),
  // and Chinese from WenQuanYi Micro Hei, a Hei face clear at small sizes.
  // (The list takes the first family installed, so the stand-in comes first.)
  InstallFontSubstitutions();
  font.setFamilies({QFont::substitute(font.family()), QStringLiteral("DejaVu Sans"),
                    QStringLiteral("WenQuanYi Micro Hei")});
  return font;
}

void InstallFontSubstitutions() {
  static const bool installed = [] {
    QFont::insertSubstitution(QStringLiteral("Times New Roman"), QStringLiteral("Liberation Serif"));
    QFont::insertSubstitution(QStringLiteral("MS Sans Serif"), QStringLiteral("Liberation Sans"));
    QFont::insertSubstitution(QStringLiteral("Courier New"), QStringLiteral("Liberation Mono"));
    QFont::insertSubstitution(QStringLiteral("Kidprint"), QStringLiteral("Andika"));
    return true;
  }();
  (void)installed;
}

QFont CreateGameFont(const QString& face, int height, int weight) {
  InstallFontSubstitutions();
  // Painters make their fonts on every paint; the search below is not free.
  static std::map<std::tuple<QString, int, int>, QFont> cache;
  const auto key = std::make_tuple(face, height, weight);
  if (auto it = cache.find(key); it != cache.end()) return it->second;

  const int wanted = std::max(height, 1);
  // The cell height grows with the pixel size; find the pixel size whose cell is
  // closest to the one asked for (the smaller size on a tie, so text never overflows).
  int lo = 1, hi = wanted * 2 + 4;
  while (lo < hi) {  // first size whose cell is at least the wanted height
    const int mid = (lo + hi) / 2;
    if (QFontMetrics(FontAtPixelSize(face, mid, weight)).height() >= wanted) hi = mid;
    else lo = mid + 1;
  }
  int best = lo;
  const int above = QFontMetrics(FontAtPixelSize(face, lo, weight)).height();
  if (lo > 1) {
    const int below = QFontMetrics(FontAtPixelSize(face, lo - 1, weight)).height();
    if (std::abs(below - wanted) <= std::abs(above - wanted)) best = lo - 1;
  }
  QFont font = FontAtPixelSize(face, best, weight);
  cache.emplace(key, font);
  return font;
}

namespace {

bool FitsIn(const QFont& font, const QStringList& lines, QSize room) {
  const QFontMetricsF fm(font);
  if (room.height() > 0 && QFontMetrics(font).height() * lines.size() > room.height()) return false;
  // Half a pixel over is the rounding of an advance that ends inside the last pixel.
  for (const QString& line : lines)
    if (fm.horizontalAdvance(line) > room.width() + 0.5) return false;
  return true;
}

}  // namespace

QFont CreateGameFontToFit(const QString& face, int height, int weight, const QString& text,
                          QSize room) {
  const QFont asked = CreateGameFont(face, height, weight);
  const QStringList lines = text.split(QLatin1Char('\n'));
  if (FitsIn(asked, lines, room)) return asked;
  // The tallest cell below the one asked for in which the text fits.
  int lo = 1, hi = std::max(height - 1, 1);
  while (lo < hi) {
    const int mid = (lo + hi + 1) / 2;
    if (FitsIn(CreateGameFont(face, mid, weight), lines, room)) lo = mid;
    else hi = mid - 1;
  }
  return CreateGameFont(face, lo, weight);
}

TextMetrics MetricsOf(const QFont& font) {
  const QFontMetrics fm(font);
  TextMetrics m;
  m.ascent = fm.ascent();
  m.descent = fm.descent();
  m.height = m.ascent + m.descent;
  const int pixelSize = font.pixelSize() > 0 ? font.pixelSize() : QFontInfo(font).pixelSize();
  m.internalLeading = m.height - pixelSize;
  m.externalLeading = std::max(fm.leading(), 0);
  return m;
}

int TextWidth(const QFont& font, const QString& text) {
  return QFontMetrics(font).horizontalAdvance(text);
}

}  // namespace qb
