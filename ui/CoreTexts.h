// The core's texts as the player reads them: a card's question and whole fact, the tips, and the rewards' default descriptions.
#pragma once
#include <QString>

#include "core/CardTable.h"
#include "core/SettingsRecord.h"
#include "platform/ProgramSettings.h"

namespace qb {

// A card's question, "7 x 8 =", in the player's language with its two numbers as they are
// ("7 · 8 =" in German). The card table keeps its own text, which the game logic and the
// player file rely on; a text that is no card question is shown as it is.
QString QuestionText(const char* question);
// The question and its answer, "7 x 8 = 56".
QString FactText(const FlashCard& card);
// A sentence of the tip table in the player's language.
QString TipText(const char* tip);

// The single-byte form a description takes in the settings value: each character Latin-1
// holds as itself, any other as "?", cut to the field.
QByteArray SingleByteDescription(const QString& text);

// Reward i's description as the player reads it. The settings value holds single-byte text;
// the whole text of one Latin-1 cannot hold is kept in Quillbee.conf and read while the
// value's description is still its single-byte form. Once the two differ (another program
// changed the value), the value's own words are shown.
QString RewardDescription(const SettingsRecord& settings, int i,
                          ProgramSettings program = ProgramSettings::ForCurrentUser());
// Puts `text` into the value in its single-byte form, and keeps the whole text beside it
// when that form loses any of it.
void SetRewardDescription(SettingsRecord& settings, int i, const QString& text,
                          ProgramSettings program = ProgramSettings::ForCurrentUser());

// The default description of reward i in the player's language ("einen Keks").
QString TranslatedRewardDescription(int i);
// Puts the default description of reward i into the settings value in the player's language,
// where DefaultRewardDescription puts the English one, in its single-byte form.
void SetTranslatedRewardDescription(SettingsRecord& settings, int i);
// Every reward's, for a settings value about to be made.
void SetTranslatedRewardDescriptions(SettingsRecord& settings);
// Keeps beside a value just made the whole texts of its translated defaults.
void KeepTranslatedRewardDescriptions(ProgramSettings program = ProgramSettings::ForCurrentUser());

}  // namespace qb
