// The game board's buttons and answer box: the round flow's view of the game window.
#pragma once
#include <QImage>
#include <array>
#include <functional>
#include <memory>
#include <string>

#include "core/Grid.h"
#include "core/Ports.h"
#include "core/RoundFlow.h"
#include "ui/FullScreenPage.h"
#include "ui/LinedText.h"

class QLineEdit;
class QPushButton;
class QWidget;

namespace qb {

class BitmapButton;
class BoardSpeech;
class Companion;

// Makes the command buttons and the answer box on `window` and does what the round flow
// asks of them; the companion is told where to stand as the board changes. A click on a
// button goes to `clicked`, a tip to `runTip` when given (tests) or to the tip dialog.
class BoardView final : public RoundView {
 public:
  BoardView(FullScreenPage& window, const LinedTextPens& pens, const RoundFlow& round,
            const std::unique_ptr<Companion>& companion, std::function<void(const char*)> runTip,
            std::function<void(int)> clicked);
  ~BoardView() override;

  // Called each time a screen reader has been led to what the board shows (BoardSpeech),
  // once the round's step is over.
  std::function<void()> afterPresent;

  Rect buttonRect(int index) const { return buttonRects_[index]; }
  QPushButton* commandButton(int index) const;
  BitmapButton* button(int index) const {
    return index >= 0 && index < CommandButtonCount ? buttons_[index] : nullptr;
  }
  QLineEdit* answerBox() const { return answerBox_; }
  const QImage& faceImage(int index) const;
  // The buttons and the answer box alone, placed; FinishBoard draws them.
  void MakeCommandButtons();
  // The board's pictures: the icon, the faces and the answer box's font (done once).
  void FinishBoard();
  // The buttons and the answer box with their faces, icon and font, all at once.
  void CreateCommandButtons();
  // Tells the companion what the board shows in the round's state now.
  void ShowBoardToCompanion();

  void ShowCommandButton(int index, bool show) override;
  void ShowAnswerBox(bool show) override;
  void ClearAnswerBox() override;
  void FocusAnswerBox() override;
  std::string AnswerBoxText() const override;
  void DrawButtonFace(int index, const char* text, FaceRole role) override;
  void RepaintRect(Rect rect) override;
  void RepaintAll() override;
  void RunTipDialog(const char* tipText) override;
  void EndModalRun() override;

 private:
  // The keyboard focus leaves a widget about to be hidden, so Qt does not pass it on to the
  // next button as if Tab had been pressed.
  void KeepFocusFrom(QWidget* hiding);
  // A new question on the card: its name for a screen reader.
  void NameQuestion();
  // Leads a screen reader to what the board shows, once the round's present step is over.
  void ScheduleSpeech();

  FullScreenPage& window_;
  const LinedTextPens& pens_;
  const RoundFlow& round_;
  const std::unique_ptr<Companion>& companion_;
  std::function<void(const char*)> runTip_;
  std::function<void(int)> clicked_;
  std::array<Rect, CommandButtonCount> buttonRects_{};
  std::array<BitmapButton*, CommandButtonCount> buttons_{};
  QLineEdit* answerBox_ = nullptr;
  std::unique_ptr<BoardSpeech> speech_;
  bool speechDue_ = false;
  bool boardFinished_ = false;
};

}  // namespace qb
