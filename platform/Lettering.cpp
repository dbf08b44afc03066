// Puts the translation of each picture's words into its art, set in the art's own Andika Bold and kept within the art's room.
#include "platform/Lettering.h"

#include <QCoreApplication>
#include <QFont>
#include <QFontMetricsF>
#include <QRegularExpression>
#include <algorithm>
#include <cmath>
#include <iterator>
#include <vector>

#include "resources/ResourceNames.h"

namespace qb {
namespace {

// A picture's words: the English in its art, and how wide (in the art's own units) they may
// grow before they would run over a frame or off the picture.
struct Lettering {
  int bitmap;
  const char* text;
  double room;
};

constexpr Lettering kLettering[] = {
    //: On the Quit button's picture, over a floppy disk and an open door.
    {QuitBitmap, QT_TRANSLATE_NOOP("Pictures", "Save and Exit"), 226},
    //: The first line of the sign over the picture when a card from an earlier round is asked.
    {ReviewBitmap, QT_TRANSLATE_NOOP("Pictures", "Review"), 340},
    //: The second line of the sign over the picture when a card from an earlier round is asked.
    {ReviewBitmap, QT_TRANSLATE_NOOP("Pictures", "Question"), 340},
    //: The first line printed on a cinema ticket (the reward "movie of your choice").
    {CinemaTicketBitmap, QT_TRANSLATE_NOOP("Pictures", "ADMIT"), 96},
    //: The second line printed on a cinema ticket.
    {CinemaTicketBitmap, QT_TRANSLATE_NOOP("Pictures", "ONE"), 96},
    //: Across the top of the page that shows the reward a child has won, in big letters.
    {RewardWonBitmap, QT_TRANSLATE_NOOP("Pictures", "Congratulations!"), 908},
};

QString Translated(const char* text) { return QCoreApplication::translate("Pictures", text); }

QFont LetteringFont(double size) {
  QFont font(QStringLiteral("Andika"));
  font.setBold(true);
  font.setPixelSize(std::max(1, static_cast<int>(std::lround(size))));
  return font;
}

double Advance(const QString& text, double size) {
  // Measured at the base size and scaled: the art's sizes need not be whole pixels.
  const double measured = 100;
  return QFontMetricsF(LetteringFont(measured)).horizontalAdvance(text) * size / measured;
}

QByteArray Escaped(const QString& text) { return text.toHtmlEscaped().toUtf8(); }

QByteArray Number(double value) { return QByteArray::number(value, 'f', 1); }

QRegularExpression AttributePattern(const char* name) {
  return QRegularExpression(QStringLiteral("\\s%1=\"([^\"]*)\"").arg(QLatin1String(name)));
}

double Attribute(const QByteArray& tag, const char* name) {
  const QRegularExpressionMatch m = AttributePattern(name).match(QString::fromUtf8(tag));
  return m.hasMatch() ? m.captured(1).toDouble() : 0;
}

QByteArray WithAttribute(const QByteArray& tag, const char* name, double value) {
  QString text = QString::fromUtf8(tag);
  text.replace(AttributePattern(name), QStringLiteral(" %1=\"%2\"")
                                           .arg(QLatin1String(name),
                                                QString::fromLatin1(Number(value))));
  return text.toUtf8();
}

// One <text> element of the art whose whole content is a word of the table: where it lies,
// its font size, and what it becomes.
struct Word {
  qsizetype open = -1, end = -1;  // from "<text" to the end of "</text>"
  double size = 0;
  QString translated;
  double room = 0;
};

// The words of bitmap `id` as the art has them; every one is found in the art as it came,
// so a translation that reads like another English word cannot be taken for it.
std::vector<Word> FindWords(int id, const QByteArray& svg) {
  std::vector<Word> words;
  for (const Lettering& l : kLettering) {
    if (l.bitmap != id) continue;
    const QByteArray closing = QByteArray(">") + l.text + "</text>";
    const qsizetype at = svg.indexOf(closing);
    const qsizetype open = at < 0 ? -1 : svg.lastIndexOf("<text", at);
    if (open < 0) continue;
    words.push_back({open, at + closing.size(), Attribute(svg.mid(open, at - open), "font-size"),
                     Translated(l.text), l.room});
  }
  return words;
}

// The translations in the words' places. A word wider than its room is set smaller, its
// baseline raised by about half the height it lost; the lines of one size (the two of the
// review sign) stay of one size, as small as the widest of them needs.
void ReplaceWords(QByteArray& svg, std::vector<Word> words) {
  std::vector<double> scale(words.size(), 1.0);
  for (size_t i = 0; i < words.size(); ++i) {
    const double width = Advance(words[i].translated, words[i].size);
    if (words[i].size > 0 && width > words[i].room) scale[i] = words[i].room / width;
  }
  for (size_t i = 0; i < words.size(); ++i)
    for (size_t j = 0; j < words.size(); ++j)
      if (words[j].size == words[i].size) scale[i] = std::min(scale[i], scale[j]);
  // From the last in the art to the first, so the places found stay right.
  std::vector<size_t> order(words.size());
  for (size_t i = 0; i < order.size(); ++i) order[i] = i;
  std::sort(order.begin(), order.end(),
            [&](size_t a, size_t b) { return words[a].open > words[b].open; });
  for (size_t i : order) {
    const Word& w = words[i];
    const qsizetype tagEnd = svg.indexOf('>', w.open);
    QByteArray tag = svg.mid(w.open, tagEnd - w.open);
    if (scale[i] < 1.0) {
      const double smaller = std::floor(w.size * scale[i] * 10) / 10;
      tag = WithAttribute(tag, "font-size", smaller);
      tag = WithAttribute(tag, "y", Attribute(tag, "y") - (w.size - smaller) * 0.35);
    }
    svg.replace(w.open, w.end - w.open, tag + '>' + Escaped(w.translated) + "</text>");
  }
}

// The reward won page's big word, as its art lays out the English one: one letter after
// another across the page, each tipped a little and set a little higher or lower, in three
// layers (a shadow, a dark outline, the letters in turning colours), centred, and as big
// as the English unless the room asks for smaller.
QByteArray LetterByLetter(const QString& word, double room) {
  constexpr double BaseSize = 104, PageWidth = 1024, Middle = 120, Gap = 3;
  constexpr int Tilts[] = {-5, 4, -3, 5, -4, 3};
  constexpr double Drops[] = {30, 35, 29, 34, 30, 35};  // baselines below the middle line
  constexpr const char* Colours[] = {"#ff5a5f", "#ff9f1c", "#f7b81b", "#3ec46d",
                                     "#3a86ff", "#9b5de5", "#ff70a6", "#2ec4b6"};
  QStringList letters;
  for (char32_t c : word.toUcs4()) letters << QString::fromUcs4(&c, 1);
  double total = 0;
  for (const QString& letter : letters) total += Advance(letter, BaseSize) + Gap;
  total -= Gap;
  const double scale = total > room ? room / total : 1.0;
  const double size = BaseSize * scale;

  QByteArray layers[3];
  double x = (PageWidth - total * scale) / 2;
  int drawn = 0;
  for (const QString& letter : letters) {
    const double advance = Advance(letter, BaseSize) * scale;
    if (!letter.trimmed().isEmpty()) {
      const int step = drawn % int(std::size(Tilts));
      const double y = Middle + Drops[step] * scale;
      const QByteArray turn = " transform=\"rotate(" + QByteArray::number(Tilts[step]) + ' ' +
                              Number(x + advance / 2) + ' ' + Number(Middle) + ")\"";
      const QByteArray text = '>' + Escaped(letter) + "</text>\n";
      layers[0] += "    <text x=\"" + Number(x + 4 * scale) + "\" y=\"" + Number(y + 5 * scale) +
                   '"' + turn + text;
      layers[1] += "    <text x=\"" + Number(x) + "\" y=\"" + Number(y) + '"' + turn + text;
      layers[2] += "    <text x=\"" + Number(x) + "\" y=\"" + Number(y) + '"' + turn +
                   " fill=\"" + Colours[drawn % int(std::size(Colours))] + '"' + text;
      ++drawn;
    }
    x += advance + Gap * scale;
  }
  const QByteArray font =
      "font-family=\"Andika\" font-weight=\"bold\" font-size=\"" + Number(size) + '"';
  const QByteArray outline = " fill=\"#2b2d42\" stroke=\"#2b2d42\" stroke-linejoin=\"round\"";
  return "<g " + font + outline + " stroke-width=\"" + Number(12 * scale) + "\">\n" + layers[0] +
         "  </g>\n  <g " + font + outline + " stroke-width=\"" + Number(10 * scale) + "\">\n" +
         layers[1] + "  </g>\n  <g " + font + ">\n" + layers[2] + "  </g>\n  ";
}

void ReplaceLetterByLetter(QByteArray& svg, const QString& translated, double room) {
  const qsizetype start = svg.indexOf("<!-- lettering");
  const qsizetype end = svg.indexOf("<!-- /lettering -->");
  if (start < 0 || end < start) return;
  const qsizetype first = svg.indexOf('\n', start) + 1;
  const qsizetype indent = svg.indexOf('<', first);
  if (first <= 0 || indent < 0 || indent > end) return;
  svg.replace(indent, end - indent, LetterByLetter(translated, room));
}

}  // namespace

QByteArray TranslateLettering(int id, const QByteArray& svg) {
  bool translated = false;
  for (const Lettering& l : kLettering)
    if (l.bitmap == id && Translated(l.text) != QLatin1String(l.text)) translated = true;
  if (!translated) return svg;
  QByteArray art = svg;
  if (svg.contains("<!-- lettering")) {
    for (const Lettering& l : kLettering)
      if (l.bitmap == id) ReplaceLetterByLetter(art, Translated(l.text), l.room);
  } else {
    ReplaceWords(art, FindWords(id, svg));
  }
  return art;
}

QString LetteringKey(int id) {
  QString key;
  for (const Lettering& l : kLettering)
    if (l.bitmap == id) key += Translated(l.text) + QLatin1Char('\n');
  return key;
}

}  // namespace qb
