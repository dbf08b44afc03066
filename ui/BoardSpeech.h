// What a screen reader is told of the board: each new card and each timed state reach it as a move of the keyboard focus, the one event every reader speaks.
#pragma once
#include <QString>
#include <array>

#include "core/Ports.h"
#include "core/RoundState.h"

class QLineEdit;
class QWidget;

namespace qb {

class BitmapButton;

// The board's controls a reader is led to: the buttons by index and the answer box.
struct BoardControls {
  std::array<BitmapButton*, CommandButtonCount> buttons{};
  QLineEdit* answerBox = nullptr;
};

// A choice card is read from its question card, named by the question and described by its
// answers with their keys ("Press 1 for 42, 2 for 56, ..."); a typed card from the answer
// box, described by the question. What the board only paints (the whole fact, "Right!")
// is the name of one of two invisible widgets that take the focus while it shows. The two
// take turns, so a new text is always a new object receiving the focus: Qt's renaming of a
// focused object reaches the reader as an event it cannot speak.
class BoardSpeech {
 public:
  // The labels are children of `board`, over the question card.
  BoardSpeech(QWidget& board, const BoardControls& controls);

  // Leads the reader to what the board shows in `state`. Called once the round's step is
  // over, so every name and description is final before the focus moves.
  void Present(const RoundState& state);

  // The label that speaks for the board now, or null while a card waits for its answer.
  QWidget* announcement() const;

 private:
  void Announce(const QString& text);
  void HideAnnouncements();

  QWidget& board_;
  BoardControls controls_;
  std::array<QWidget*, 2> labels_{};
  int current_ = -1;  // the label that has the text now
};

}  // namespace qb
