// Looks up the core's texts in the translation the application has installed.
#include "ui/CoreTexts.h"

#include <QCoreApplication>
#include <cstdio>
#include <cstring>

#include "core/Strings.h"

namespace qb {

QString QuestionText(const char* question) {
  if (!question) return {};
  int a = 0, b = 0, end = -1;
  if (std::sscanf(question, "%d x %d =%n", &a, &b, &end) != 2 ||
      end != static_cast<int>(std::strlen(question)))
    return QString::fromLatin1(question);
  //: A flash card's question: %1 times %2. Write the sign of multiplication as children learn
  //: it at school ("x", "×" or "·"); the digits stay.
  return QCoreApplication::translate("Card", "%1 x %2 =").arg(a).arg(b);
}

QString FactText(const FlashCard& card) {
  return QuestionText(card.question) + QLatin1Char(' ') + QString::fromLatin1(card.answer);
}

QString TipText(const char* tip) {
  return tip ? QCoreApplication::translate("Tips", tip) : QString();
}

void SetTranslatedRewardDescription(SettingsRecord& settings, int i) {
  DefaultRewardDescription(settings, i);
  const char* english = FindString(FirstRewardString + i);
  if (!english || i < 0 || i >= RewardCount) return;
  const QByteArray text =
      QCoreApplication::translate("Rewards", english).toLatin1().left(RewardDescriptionLimit);
  char* field = settings.rewardDescription[i];
  std::memcpy(field, text.constData(), static_cast<size_t>(text.size()));
  field[text.size()] = '\0';
}

void SetTranslatedRewardDescriptions(SettingsRecord& settings) {
  for (int i = 0; i < RewardCount; ++i) SetTranslatedRewardDescription(settings, i);
}

}  // namespace qb
