// The core's texts as the player reads them: a card's question and whole fact, the tips, and the rewards' default descriptions.
#pragma once
#include <QString>

#include "core/CardTable.h"
#include "core/SettingsRecord.h"

namespace qb {

// A card's question, "7 x 8 =", in the player's language with its two numbers as they are
// ("7 · 8 =" in German). The card table keeps its own text, which the game logic and the
// player file rely on; a text that is no card question is shown as it is.
QString QuestionText(const char* question);
// The question and its answer, "7 x 8 = 56".
QString FactText(const FlashCard& card);
// A sentence of the tip table in the player's language.
QString TipText(const char* tip);

// Puts the default description of reward i into the settings in the player's language,
// where DefaultRewardDescription puts the English one. The value keeps single-byte text:
// a character outside Latin-1 is stored as "?", as the settings dialog stores a typed one.
void SetTranslatedRewardDescription(SettingsRecord& settings, int i);
// Every reward's, for a settings value about to be made.
void SetTranslatedRewardDescriptions(SettingsRecord& settings);

}  // namespace qb
