// The longer translation, the recording paint device and the widget checks.
#include "tests/support/TextFit.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QFontMetricsF>
#include <QPainter>
#include <QPushButton>
#include <QRegularExpression>
#include <QTextBoundaryFinder>
#include <QSpinBox>
#include <QStyle>
#include <QStyleOption>
#include <QTextItem>
#include <cmath>

namespace qbtest {

// Two passes share out the extra letters: the first finds the words and gives each its share, the
// second inserts them. "Save all" has 8 characters, so it gains 4 letters (3.2 rounded up); its
// words of 4 and 3 letters get 2 and 1, the leftover goes to the first, and the result is "Saveéàü
// allé".
QString Lengthened(const QString& text) {
  if (text.isEmpty()) return text;
  static const QString filler = QStringLiteral("\u00E9\u00E0\u00FC\u00F1\u00E7\u00F6\u00EE");
  // The length counts spaces, digits and signs too, not just letters. Rounding up makes even a
  // one-character text grow.
  int extra = static_cast<int>(std::ceil(text.size() * 0.4));
  // The words: runs of letters, each to grow by its share of the extra letters.
  struct Run {
    // The index just past the word's last letter, which is where its extra letters go in.
    qsizetype end;
    qsizetype length;
  };
  std::vector<Run> runs;
  qsizetype letters = 0;
  for (qsizetype i = 0; i < text.size();) {
    if (!text[i].isLetter()) {
      ++i;
      continue;
    }
    qsizetype j = i;
    while (j < text.size() && text[j].isLetter()) ++j;
    runs.push_back({j, j - i});
    letters += j - i;
    i = j;
  }
  QString longer = text;
  // Returning here also keeps the division by `letters` below from dividing by zero. "12" gains
  // one letter.
  if (runs.empty()) return longer + filler.left(1).repeated(extra);
  std::vector<int> shares(runs.size());
  int given = 0;
  for (size_t k = 0; k < runs.size(); ++k) {
    // Whole-number division rounds down, so the shares add up to `extra` at most, never more.
    shares[k] = static_cast<int>(extra * runs[k].length / letters);
    given += shares[k];
  }
  // Rounding down loses less than one letter a word, so fewer letters are left than there are
  // words, and this hands them out one each from the first word on.
  for (size_t k = 0; given < extra; k = (k + 1) % runs.size(), ++given) ++shares[k];
  // From the last word back, so the places found stay right.
  for (size_t k = runs.size(); k-- > 0;) {
    QString added;
    // The filler starts afresh at each word and repeats when a share is longer than it is.
    for (int c = 0; c < shares[k]; ++c) added += filler[c % filler.size()];
    longer.insert(runs[k].end, added);
  }
  return longer;
}

namespace {

// Qt's own texts and the rewards' defaults stay as they are in every made-up translation.
bool LeftAlone(const char* context, const char* sourceText) {
  // A capital must follow the Q, so "QPushButton" matches and a context such as "Quiz" does not.
  static const QRegularExpression qtContext(QStringLiteral("^Q[A-Z]"));
  // The null checks come first because the match and the comparison after them read `context`.
  return !sourceText || !context || qtContext.match(QLatin1String(context)).hasMatch() ||
         qstrcmp(context, "Rewards") == 0;
}

}  // namespace

QString LongerTexts::translate(const char* context, const char* sourceText, const char*,
                               int) const {
  // A null string tells Qt that this translator has no translation, so the text falls back to
  // another translator or to its source.
  if (LeftAlone(context, sourceText)) return {};
  return Lengthened(QString::fromUtf8(sourceText));
}

// Walks the text once, copying what is not a letter and replacing each run of letters as a whole.
// In Chinese "Level %1" becomes three characters, the space and %1.
QString InScript(const QString& text, SampleScript script) {
  static const QString arabic = QStringLiteral(
      "\u0628\u062A\u062B\u062C\u062D\u062E\u0633\u0634\u0635\u0636\u0637\u0638"
      "\u0639\u063A\u0641\u0642\u0643\u0644\u0645\u0646\u0647\u064A");
  static const QString chinese = QStringLiteral(
      "\u5B66\u4E60\u6570\u5B66\u4E58\u6CD5\u53E3\u8BC0\u5956\u52B1\u5361\u7247"
      "\u719F\u7EC3\u638C\u63E1\u7B54\u6848");
  QString out;
  // Counts on across words, so neighbouring words get different characters instead of each
  // starting at the first one.
  int used = 0;
  for (qsizetype i = 0; i < text.size();) {
    // A placeholder stays as it is.
    if (text[i] == QLatin1Char('%') && i + 1 < text.size() && text[i + 1].isDigit()) {
      // Takes the sign and one digit; a second digit is no letter, so it is copied by the next
      // step.
      out += text.mid(i, 2);
      i += 2;
      continue;
    }
    if (!text[i].isLetter()) {
      out += text[i++];
      continue;
    }
    qsizetype j = i;
    while (j < text.size() && text[j].isLetter()) ++j;
    const qsizetype letters = j - i;
    // Three fifths rounded up, so no word vanishes: 1 letter gives 1 character, 3 give 2 and 5
    // give 3.
    const qsizetype count = script == SampleScript::Arabic ? letters : (letters * 3 + 4) / 5;
    const QString& alphabet = script == SampleScript::Arabic ? arabic : chinese;
    for (qsizetype k = 0; k < count; ++k) out += alphabet[used++ % alphabet.size()];
    i = j;
  }
  return out;
}

QString ScriptTexts::translate(const char* context, const char* sourceText, const char*,
                               int) const {
  if (LeftAlone(context, sourceText)) return {};
  return InScript(QString::fromUtf8(sourceText), script_);
}

// Tells whether the ink leaves the room on any side by more than the tolerance. With a room ending
// at 100, a box ending at 100.4 fits and one ending at 100.6 is cut.
bool DrawnText::cut() const {
  // A run of spaces between two runs of another direction has no ink to cut.
  if (text.trimmed().isEmpty()) return false;
  // Half a pixel for the rounding of fractional advances.
  return !room.adjusted(-0.5, -0.5, 0.5, 0.5).contains(box);
}

// Receives what a QPainter on a TextRecorder draws. Shapes and pictures are dropped; each text
// item is added to the recorder's list with its box and room. It claims all features so that the
// painter leaves the work to it instead of emulating parts.
class RecordingEngine : public QPaintEngine {
 public:
  explicit RecordingEngine(TextRecorder& device)
      : QPaintEngine(QPaintEngine::AllFeatures), device_(device) {}

  // The painter becomes active only if this succeeds; with false nothing would be recorded.
  bool begin(QPaintDevice*) override { return true; }
  bool end() override { return true; }
  // Nothing is stored here, because drawTextItem reads the transform and the clip from the painter
  // at the moment of each text.
  void updateState(const QPaintEngineState&) override {}
  Type type() const override { return QPaintEngine::User; }
  void drawPixmap(const QRectF&, const QPixmap&, const QRectF&) override {}
  void drawImage(const QRectF&, const QImage&, const QRectF&, Qt::ImageConversionFlags) override {}
  void drawTiledPixmap(const QRectF&, const QPixmap&, const QPointF&) override {}
  void drawPath(const QPainterPath&) override {}
  void drawPolygon(const QPointF*, int, PolygonDrawMode) override {}
  void drawPolygon(const QPoint*, int, PolygonDrawMode) override {}
  void drawRects(const QRectF*, int) override {}
  void drawRects(const QRect*, int) override {}
  void drawLines(const QLineF*, int) override {}
  void drawLines(const QLine*, int) override {}
  void drawEllipse(const QRectF&) override {}
  void drawPoints(const QPointF*, int) override {}

  // `at` lies on the baseline, and the ink's top is negative above it: with y at 20, a top of -9
  // and a height of 11, the box runs from 11 to 22.
  void drawTextItem(const QPointF& at, const QTextItem& item) override {
    const QPainter* p = painter();
    const QTransform toDevice = p->transform();
    const QRectF surface(QPointF(0, 0), QSizeF(device_.size_));
    // Across, the advance; down, the ink (a line box's leading and a fallback font's taller
    // line are room the text does not use).
    const QRectF ink = QFontMetricsF(item.font()).tightBoundingRect(item.text());
    // Under a rotation this is the upright rectangle around the turned text.
    const QRectF box = toDevice.mapRect(
        QRectF(at.x(), at.y() + ink.top(), item.width(), ink.height()));
    QRectF room = surface;
    // The clip comes in the painter's logical coordinates, so it goes through the same transform
    // as the box before the two are compared. A clip of another shape counts as its bounding
    // rectangle.
    if (p->hasClipping()) room &= toDevice.mapRect(p->clipBoundingRect());
    device_.texts_.push_back({item.text(), box, room});
  }

 private:
  TextRecorder& device_;
};

TextRecorder::TextRecorder(QSize size)
    : size_(size), engine_(std::make_unique<RecordingEngine>(*this)) {}

TextRecorder::~TextRecorder() = default;

// Each painter gets the same engine, so the texts of one painting after another add up until
// clear().
QPaintEngine* TextRecorder::paintEngine() const { return engine_.get(); }

int TextRecorder::metric(PaintDeviceMetric metric) const {
  switch (metric) {
    case PdmWidth: return size_.width();
    case PdmHeight: return size_.height();
    // Keeps the millimetres in step with the 96 dots per inch below: 960 pixels are 10 inches, or
    // 254 mm.
    case PdmWidthMM: return size_.width() * 254 / 960;
    case PdmHeightMM: return size_.height() * 254 / 960;
    case PdmNumColors: return INT_MAX;
    case PdmDepth: return 32;
    case PdmDpiX:
    case PdmDpiY:
    case PdmPhysicalDpiX:
    case PdmPhysicalDpiY: return 96;
    case PdmDevicePixelRatio: return 1;
    // Qt reads the ratio from this metric as a fixed-point number, so a ratio of 1 is the scale
    // itself.
    case PdmDevicePixelRatioScaled: return static_cast<int>(devicePixelRatioFScale());
    default: return 0;
  }
}

namespace {

std::string Describe(const QString& text, const QRectF& need, const QRectF& room) {
  const auto r = [](const QRectF& q) {
    return QStringLiteral("(%1,%2 %3x%4)")
        .arg(q.x(), 0, 'f', 1)
        .arg(q.y(), 0, 'f', 1)
        .arg(q.width(), 0, 'f', 1)
        .arg(q.height(), 0, 'f', 1);
  };
  // One arg() call fills all three places at once, so a %1 inside the text itself is not taken for
  // a place to fill.
  return (QStringLiteral("\"%1\" needs %2, has %3").arg(text, r(need), r(room))).toStdString();
}

// A text's box from the top left of its room.
QRectF From(const QRect& room, qreal width, qreal height) {
  // Sharing the room's corner, the two rectangles in a message differ only in size.
  return QRectF(room.x(), room.y(), width, height);
}

// Gives a caption as it is drawn, without the marks for shortcut keys. The doubled sign is set
// aside first, or removing the single ones would take it too: "Save && &Quit" becomes "Save &
// Quit".
QString WithoutMnemonic(QString text) {
  text.replace(QStringLiteral("&&"), QStringLiteral("\x01"));
  text.remove(QLatin1Char('&'));
  return text.replace(QLatin1Char('\x01'), QLatin1Char('&'));
}

// Shown as the window shows it: it and every parent up to the root not hidden.
bool Shown(const QWidget* w, const QWidget& root) {
  // isHidden() rather than isVisible(), so the check also works on a root that has not been shown.
  // The root's own state is not looked at.
  for (; w && w != &root; w = w->parentWidget())
    if (w->isHidden()) return false;
  return true;
}

void CheckLabel(const QLabel& label, std::vector<std::string>& cut) {
  const QString text = label.text();
  // A label showing a picture has no text to measure.
  if (text.isEmpty() || !label.pixmap().isNull()) return;
  const QRect room = label.contentsRect();
  const QFontMetrics fm(label.font());
  if (label.wordWrap()) {
    // This height includes the label's margins, so it is compared with the whole label, and the
    // margins are taken off for the message: 56 needed in a label 40 high with contents of 32 is
    // reported as 48 against 32.
    const int height = label.heightForWidth(label.width());
    if (height > label.height())
      cut.push_back(Describe(
          text, From(room, room.width(), height - (label.height() - room.height())), room));
    // The pieces a line may not break inside: words, or in Chinese single characters.
    QStringList words;
    // Each piece runs from one allowed line break to the next. Its trailing space is trimmed,
    // since a space at a line's end needs no room.
    QTextBoundaryFinder breaks(QTextBoundaryFinder::Line, text);
    for (qsizetype start = 0; breaks.toNextBoundary() != -1;) {
      words << text.mid(start, breaks.position() - start).trimmed();
      start = breaks.position();
    }
    for (const QString& word : words)
      if (!word.isEmpty() && fm.horizontalAdvance(word) > room.width())
        cut.push_back(Describe(word, From(room, fm.horizontalAdvance(word), fm.height()), room));
    // One wrapped label can add several entries: its height and each word that is too wide.
    return;
  }
  // Respects line breaks: the width is that of the widest line, the height that of all lines.
  const QSize need = fm.size(0, text);
  if (need.width() > room.width() || need.height() > room.height())
    cut.push_back(Describe(text, From(room, need.width(), need.height()), room));
}

}  // namespace


std::vector<std::string> CutTexts(const std::vector<DrawnText>& texts) {
  std::vector<std::string> cut;
  for (const DrawnText& t : texts)
    if (t.cut()) cut.push_back(Describe(t.text, t.box, t.room));
  return cut;
}

std::vector<std::string> CutWidgetTexts(const QWidget& root) {
  std::vector<std::string> cut;
  // findChildren() goes through all levels below the root but leaves out the root itself.
  QList<const QWidget*> widgets{&root};
  for (const QWidget* w : root.findChildren<const QWidget*>()) widgets << w;
  for (const QWidget* w : widgets) {
    if (!Shown(w, root)) continue;
    const QFontMetrics fm(w->font());
    if (const auto* b = qobject_cast<const QPushButton*>(w)) {
      const QString text = WithoutMnemonic(b->text());
      if (text.isEmpty()) continue;
      QStyleOptionButton option;
      // initFrom() copies the widget's general state, such as size, font and direction, but not
      // its caption, so that is set separately here and for the other kinds below.
      option.initFrom(b);
      option.text = b->text();
      const QRect room = b->style()->subElementRect(QStyle::SE_PushButtonContents, &option, b);
      if (fm.horizontalAdvance(text) > room.width() || fm.height() > room.height())
        cut.push_back(Describe(text, From(room, fm.horizontalAdvance(text), fm.height()), room));
    } else if (const auto* c = qobject_cast<const QCheckBox*>(w)) {
      const QString text = WithoutMnemonic(c->text());
      QStyleOptionButton option;
      option.initFrom(c);
      option.text = c->text();
      // The style leaves the indicator out of this rectangle, so only the space for the caption
      // counts.
      const QRect room = c->style()->subElementRect(QStyle::SE_CheckBoxContents, &option, c);
      if (fm.horizontalAdvance(text) > room.width())
        cut.push_back(Describe(text, From(room, fm.horizontalAdvance(text), fm.height()), room));
    } else if (const auto* l = qobject_cast<const QLabel*>(w)) {
      CheckLabel(*l, cut);
    } else if (const auto* g = qobject_cast<const QGroupBox*>(w)) {
      const QString text = WithoutMnemonic(g->title()).trimmed();
      QStyleOptionGroupBox option;
      option.initFrom(g);
      option.text = g->title();
      option.subControls = QStyle::SC_GroupBoxLabel | QStyle::SC_GroupBoxFrame;
      const QRect label =
          g->style()->subControlRect(QStyle::CC_GroupBox, &option, QStyle::SC_GroupBoxLabel, g);
      const QRect room(0, label.top(), g->width(), label.height());
      const int width = fm.horizontalAdvance(text);
      // Cut in either of two ways: the label's rectangle passes the box's edge, or the title is
      // wider than that rectangle. In a box 200 wide the last pixel is 199, so a label ending at
      // 199 passes and one ending at 200 does not.
      if (!text.isEmpty() && (label.right() >= g->width() || width > label.width()))
        cut.push_back(Describe(text, From(label, width, label.height()), room));
    } else if (const auto* s = qobject_cast<const QSpinBox*>(w)) {
      QStyleOptionSpinBox option;
      option.initFrom(s);
      option.subControls = QStyle::SC_SpinBoxEditField;
      // A frame takes space from the edit field, so the style has to know whether there is one.
      option.frame = s->hasFrame();
      const QRect room =
          s->style()->subControlRect(QStyle::CC_SpinBox, &option, QStyle::SC_SpinBoxEditField, s);
      // Either end can be the wider one: from -100 to 99 it is the minimum. Both are reported if
      // both are too wide.
      for (int value : {s->minimum(), s->maximum()}) {
        const QString text = s->prefix() + QString::number(value) + s->suffix();
        if (fm.horizontalAdvance(text) > room.width())
          cut.push_back(Describe(text, From(room, fm.horizontalAdvance(text), fm.height()), room));
      }
    }
  }
  return cut;
}

}  // namespace qbtest
