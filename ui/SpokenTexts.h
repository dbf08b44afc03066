// The words the game has for what it only paints: names for a screen reader, and the question read aloud.
#pragma once
#include <QString>

namespace qb {

// Every text is translatable (context "Speech"); the game's own language is English.

// The question card of card `card`: "7 times 8".
QString QuestionName(int card);
// The question read aloud in the companion's voice, in words: "seven times eight".
QString SpokenQuestion(int card);
// A cell of the progress report: "7 times 8: asked 3, right 2".
QString ReportCellName(int card, int asked, int right);
// A report cell's name with the predicted chance of recalling its fact: "7 times 8: asked 3,
// right 2, chance of recall 84%".
QString RecallChanceName(const QString& cellName, int percent);
// The Quit button: "Save and exit".
QString QuitName();
// The answer box: "Your answer".
QString AnswerBoxName();

}  // namespace qb
