// The names and spoken words, each through the translator so another language can replace them.
#include "ui/SpokenTexts.h"

#include <QCoreApplication>
#include <iterator>

#include "core/CardTable.h"

namespace qb {
namespace {

// Turns cards, numbers and report states into sentences for speech, each looked up in the
// translator when it is asked for. The longer fact sentences take their opening from QuestionName,
// so its wording carries into them, while the question read aloud goes through NumberWord instead.
// Nothing is kept between calls. The context here must equal the literal in each
// QT_TRANSLATE_NOOP, or lookups miss and the English text comes back.
const char* const Context = "Speech";

QString Tr(const char* text) { return QCoreApplication::translate(Context, text); }

// The factors run from 0 to 12; a translation gives each its own word.
QString NumberWord(int n) {
  static const char* const Words[] = {
      QT_TRANSLATE_NOOP("Speech", "zero"),   QT_TRANSLATE_NOOP("Speech", "one"),
      QT_TRANSLATE_NOOP("Speech", "two"),    QT_TRANSLATE_NOOP("Speech", "three"),
      QT_TRANSLATE_NOOP("Speech", "four"),   QT_TRANSLATE_NOOP("Speech", "five"),
      QT_TRANSLATE_NOOP("Speech", "six"),    QT_TRANSLATE_NOOP("Speech", "seven"),
      QT_TRANSLATE_NOOP("Speech", "eight"),  QT_TRANSLATE_NOOP("Speech", "nine"),
      QT_TRANSLATE_NOOP("Speech", "ten"),    QT_TRANSLATE_NOOP("Speech", "eleven"),
      QT_TRANSLATE_NOOP("Speech", "twelve"),
  };
  // A number outside the table is written in digits, so 13 gives "13" instead of reading past the
  // end.
  return n >= 0 && n < static_cast<int>(std::size(Words)) ? Tr(Words[n]) : QString::number(n);
}

}  // namespace

QString QuestionName(int card) {
  return Tr(QT_TRANSLATE_NOOP("Speech", "%1 times %2"))
      .arg(FirstFactor(card))
      .arg(SecondFactor(card));
}

QString SpokenQuestion(int card) {
  return Tr(QT_TRANSLATE_NOOP("Speech", "%1 times %2"))
      .arg(NumberWord(FirstFactor(card)), NumberWord(SecondFactor(card)));
}

QString ReportCellName(int card, const QString& state, int asked, int right) {
  // The two strings fill %1 and %2 together; each single arg then takes the lowest place left, so
  // asked must come before right.
  return Tr(QT_TRANSLATE_NOOP("Speech", "%1: %2, asked %3, right %4"))
      .arg(QuestionName(card), state)
      .arg(asked)
      .arg(right);
}

QString SpeedCellName(int card, const QString& state, const QString& time) {
  // Without a time the shorter template is used, which leaves no dangling comma.
  if (time.isEmpty()) return Tr(QT_TRANSLATE_NOOP("Speech", "%1: %2")).arg(QuestionName(card), state);
  return Tr(QT_TRANSLATE_NOOP("Speech", "%1: %2, %3")).arg(QuestionName(card), state, time);
}

QString ChoicesDescription(const QStringList& answers) {
  // The template always names four keys, so a shorter list is padded with empty texts to keep
  // four[3] in range; answers past the fourth are dropped.
  QStringList four = answers;
  while (four.size() < 4) four << QString();
  return Tr(QT_TRANSLATE_NOOP("Speech", "Press 1 for %1, 2 for %2, 3 for %3, 4 for %4"))
      .arg(four[0], four[1], four[2], four[3]);
}

QString WholeFactName(int card, const QString& answer) {
  return Tr(QT_TRANSLATE_NOOP("Speech", "%1 is %2")).arg(QuestionName(card), answer);
}

QString RightName() { return Tr(QT_TRANSLATE_NOOP("Speech", "Right!")); }

QString RecallChanceName(const QString& cellName, int percent) {
  //: %1 is a report cell's name ("7 times 8: asked 3, right 2"), %2 the predicted chance, in
  //: percent, that the child recalls the fact now.
  return Tr(QT_TRANSLATE_NOOP("Speech", "%1, chance of recall %2%")).arg(cellName).arg(percent);
}

QString QuitName() { return Tr(QT_TRANSLATE_NOOP("Speech", "Save and exit")); }
QString AnswerBoxName() { return Tr(QT_TRANSLATE_NOOP("Speech", "Your answer")); }

}  // namespace qb
