// Whether texts fit where they are shown: a translation that makes every text longer, a paint device that notes each painted text and its room, and the texts of widgets that do not fit them.
#pragma once
#include <QPaintDevice>
#include <QPaintEngine>
#include <QRectF>
#include <QString>
#include <QTranslator>
#include <memory>
#include <string>
#include <vector>

class QWidget;

namespace qbtest {

// `text` made 40 % longer: accented letters added to its words in proportion to their
// lengths, so placeholders (%1), digits, punctuation and line breaks stay as they are and
// the text breaks at the same places. A text without letters gets them at its end.
QString Lengthened(const QString& text);

// The game's texts, each lengthened; Qt's own texts (contexts "QSomething") are left alone,
// so key names and the like keep working, and so are the rewards' default descriptions: a
// description is the parent's to write, and one too long for its place is cut off there.
class LongerTexts : public QTranslator {
 public:
  bool isEmpty() const override { return false; }
  QString translate(const char* context, const char* sourceText, const char* disambiguation,
                    int n) const override;
};

// The text with its words in another script, as a translation into it may read: each word
// of Latin letters becomes as many Arabic letters (joined, so they are shaped), or three
// Chinese characters for every five letters; digits, placeholders, signs and lines stay.
enum class SampleScript { Arabic, Chinese };
QString InScript(const QString& text, SampleScript script);

// The game's texts in a sample script, left alone where LongerTexts leaves them.
class ScriptTexts : public QTranslator {
 public:
  explicit ScriptTexts(SampleScript script) : script_(script) {}
  bool isEmpty() const override { return false; }
  QString translate(const char* context, const char* sourceText, const char* disambiguation,
                    int n) const override;

 private:
  SampleScript script_;
};

// One text as it was painted: its box (the advance across, the ink down) and
// the room it had (the painter's clip, within the surface), in the surface's pixels.
struct DrawnText {
  QString text;
  QRectF box;
  QRectF room;
  bool cut() const;
};

// A paint device that draws nothing and notes every text painted on it.
class TextRecorder : public QPaintDevice {
 public:
  explicit TextRecorder(QSize size);
  ~TextRecorder() override;
  QPaintEngine* paintEngine() const override;
  const std::vector<DrawnText>& texts() const { return texts_; }
  void clear() { texts_.clear(); }

 protected:
  int metric(PaintDeviceMetric metric) const override;

 private:
  friend class RecordingEngine;
  QSize size_;
  std::unique_ptr<QPaintEngine> engine_;
  std::vector<DrawnText> texts_;
};

// Each painted text that runs out of its room, described for a failure message.
std::vector<std::string> CutTexts(const std::vector<DrawnText>& texts);

// Each text of `root` and its shown descendants that does not fit its widget: a button's or
// check box's text wider than its contents, a label's text that does not fit (or, wrapped,
// does not fit its height, or holds a word wider than it), a group box's title wider than the
// box, a spin box's widest value wider than its field.
std::vector<std::string> CutWidgetTexts(const QWidget& root);

}  // namespace qbtest
