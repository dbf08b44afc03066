// Looks up the core's texts in the translation the application has installed.
#include "ui/CoreTexts.h"

#include <QCoreApplication>
#include <cstdio>
#include <cstring>

#include "core/Strings.h"
#include "ui/Translations.h"

namespace qb {

// The scan must read both numbers and reach the end of the text. `%n` isn't counted in the result,
// so "7 x 8 =" gives 2 with `end` 7, its full length. Without the "=", the result is still 2 but
// `end` stays -1, and with words after it `end` falls short; both return the text unchanged.
QString QuestionText(const char* question) {
  if (!question) return {};
  int a = 0, b = 0, end = -1;
  if (std::sscanf(question, "%d x %d =%n", &a, &b, &end) != 2 ||
      end != static_cast<int>(std::strlen(question)))
    return QString::fromLatin1(question);
  //: A flash card's question: %1 times %2. Write the sign of multiplication as children learn
  //: it at school ("x", "×" or "·"); the digits stay.
  return ShownDigits(QCoreApplication::translate("Card", "%1 x %2 =").arg(a).arg(b));
}

QString FactText(const FlashCard& card) {
  return QuestionText(card.question) + QLatin1Char(' ') + ShownDigits(QString::fromLatin1(card.answer));
}

QString TipText(const char* tip) {
  return tip ? QCoreApplication::translate("Tips", tip) : QString();
}

// Works on UTF-16 units, so a character outside the basic plane, such as an emoji, becomes two
// "?".
QByteArray SingleByteDescription(const QString& text) {
  QByteArray bytes;
  for (QChar c : text.left(RewardDescriptionLimit))
    bytes += c.unicode() <= 0xFF ? static_cast<char>(c.unicode()) : '?';
  return bytes;
}

namespace {

// Checks neither index nor length: callers pass a valid reward and bytes already cut to
// RewardDescriptionLimit, which leaves the terminator to fit after them.
void PutSingleByte(SettingsRecord& settings, int i, const QByteArray& bytes) {
  char* field = settings.rewardDescription[i];
  std::memcpy(field, bytes.constData(), static_cast<size_t>(bytes.size()));
  field[bytes.size()] = '\0';
}

// Compares only the part that is kept, so cutting a long text is no loss. "Käse" comes back equal;
// "żaba" comes back as "?aba" and is not.
bool LosesNothing(const QString& text) {
  const QString kept = text.left(RewardDescriptionLimit);
  return QString::fromLatin1(SingleByteDescription(kept)) == kept;
}

}  // namespace

QString RewardDescription(const SettingsRecord& settings, int i, ProgramSettings program) {
  const std::string bytes = RewardDescriptionText(settings, i);
  const QString value = QString::fromLatin1(bytes.data(), static_cast<qsizetype>(bytes.size()));
  if (i < 0 || i >= RewardCount) return value;
  const QString whole = program.rewardDescription(i);
  // With "żaba" kept, a value of "?aba" shows "żaba", while a value of "cake" shows "cake".
  if (whole.isEmpty() || SingleByteDescription(whole) != QByteArray::fromStdString(bytes))
    return value;
  return whole.left(RewardDescriptionLimit);
}

void SetRewardDescription(SettingsRecord& settings, int i, const QString& text,
                          ProgramSettings program) {
  if (i < 0 || i >= RewardCount) return;
  PutSingleByte(settings, i, SingleByteDescription(text));
  // The empty text matters: if "?aba" replaced "żaba" and the old whole text stayed, the two would
  // still match and "żaba" would be shown.
  program.setRewardDescription(i, LosesNothing(text) ? QString() : text.left(RewardDescriptionLimit));
}

QString TranslatedRewardDescription(int i) {
  const char* english = i >= 0 && i < RewardCount ? FindString(FirstRewardString + i) : nullptr;
  return english ? QCoreApplication::translate("Rewards", english) : QString();
}

void SetTranslatedRewardDescription(SettingsRecord& settings, int i) {
  // The English default goes in first and stays when the lookup gives no text.
  DefaultRewardDescription(settings, i);
  const QString text = TranslatedRewardDescription(i);
  if (!text.isEmpty()) PutSingleByte(settings, i, SingleByteDescription(text));
}

void SetTranslatedRewardDescriptions(SettingsRecord& settings) {
  for (int i = 0; i < RewardCount; ++i) SetTranslatedRewardDescription(settings, i);
}

// Relies on the same language being installed as when the value was filled, or the forms won't
// match in RewardDescription.
void KeepTranslatedRewardDescriptions(ProgramSettings program) {
  for (int i = 0; i < RewardCount; ++i) {
    const QString text = TranslatedRewardDescription(i);
    if (!text.isEmpty() && !LosesNothing(text)) program.setRewardDescription(i, text.left(RewardDescriptionLimit));
  }
}

}  // namespace qb
