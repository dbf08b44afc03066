// The words the game has for what it only paints: names for a screen reader, and the question read aloud.
#pragma once
#include <QString>
#include <QStringList>

namespace qb {

// Every text is translatable (context "Speech"); the game's own language is English.

// The question card of card `card`: "7 times 8".
QString QuestionName(int card);
// The question read aloud in the companion's voice, in words: "seven times eight".
QString SpokenQuestion(int card);
// A cell of the progress report's Mastery view: "7 times 8: mastered, asked 3, right 2".
QString ReportCellName(int card, const QString& state, int asked, int right);
// A cell of its Speed view: "7 times 8: fluent, 2.1 s", or without a time "7 times 8: not yet".
QString SpeedCellName(int card, const QString& state, const QString& time);
// The answers of a choice card with their keys, the answer of key 1 first: "Press 1 for 42,
// 2 for 56, 3 for 12, 4 for 30".
QString ChoicesDescription(const QStringList& answers);
// A fact shown whole: "7 times 8 is 56".
QString WholeFactName(int card, const QString& answer);
// A right answer: "Right!".
QString RightName();
// A report cell's name with the predicted chance of recalling its fact: "7 times 8: learning,
// asked 3, right 2, chance of recall 84%".
QString RecallChanceName(const QString& cellName, int percent);
// The Quit button: "Save and exit".
QString QuitName();
// The answer box: "Your answer".
QString AnswerBoxName();

}  // namespace qb
