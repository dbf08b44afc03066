// The game board's buttons and answer box: made and given their faces, and shown, hidden and painted as the round flow asks.
#include "ui/BoardView.h"

#include <QCoreApplication>
#include <QLineEdit>
#include <QRegularExpressionValidator>
#include <QTimer>
#include <algorithm>

#include "companion/Companion.h"
#include "platform/BitmapButton.h"
#include "platform/Drawing.h"
#include "platform/Fonts.h"
#include "platform/Pictures.h"
#include "platform/Resources.h"
#include "resources/ResourceNames.h"
#include "ui/BoardSpeech.h"
#include "ui/CommandButtons.h"
#include "ui/CompanionScreens.h"
#include "ui/CoreTexts.h"
#include "ui/SpokenTexts.h"
#include "ui/TipDlg.h"

namespace qb {

BoardView::BoardView(FullScreenPage& window, const LinedTextPens& pens, const RoundFlow& round,
                     const std::unique_ptr<Companion>& companion,
                     std::function<void(const char*)> runTip, std::function<void(int)> clicked)
    : window_(window),
      pens_(pens),
      round_(round),
      companion_(companion),
      runTip_(std::move(runTip)),
      clicked_(std::move(clicked)) {}

BoardView::~BoardView() = default;

QPushButton* BoardView::commandButton(int index) const {
  return index >= 0 && index < CommandButtonCount ? buttons_[index] : nullptr;
}

const QImage& BoardView::faceImage(int index) const {
  static const QImage none;
  const BitmapButton* b = index >= 0 && index < CommandButtonCount ? buttons_[index] : nullptr;
  return b ? b->face() : none;
}

void BoardView::CreateCommandButtons() {
  MakeCommandButtons();
  FinishBoard();
}

void BoardView::MakeCommandButtons() {
  if (buttons_[0]) return;
  for (int i = 0; i < CommandButtonCount; ++i) {
    const Rect r = CommandButtonRect(i, window_.screenWidth(), window_.screenHeight());
    buttonRects_[i] = r;
    auto* button = new BitmapButton(CommandIdBase + i, &window_);
    button->setGeometry(ToQRect(r));
    // Tab reaches every button; a click leaves the focus where it was, in the answer box
    // or on the question card.
    button->setFocusPolicy(Qt::TabFocus);
    QObject::connect(button, &QPushButton::clicked, &window_, [this, i] { clicked_(i); });
    buttons_[i] = button;
  }
  buttons_[ButtonQuit]->setAccessibleName(QuitName());
  buttons_[ButtonOk]->setAccessibleName(QCoreApplication::translate("CommandButtons", "OK"));
  buttons_[ButtonOk]->hide();

  answerBox_ = new QLineEdit(&window_);
  answerBox_->setValidator(
      new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]*")), answerBox_));
  answerBox_->setGeometry(ToQRect(AnswerBoxRect(window_.screenWidth(), window_.screenHeight())));
  answerBox_->setAccessibleName(AnswerBoxName());
  answerBox_->installEventFilter(&window_);
  answerBox_->hide();

  BoardControls controls;
  std::copy(buttons_.begin(), buttons_.end(), controls.buttons.begin());
  controls.answerBox = answerBox_;
  speech_ = std::make_unique<BoardSpeech>(window_, controls);
}

// The window's icon, the buttons' faces with the Quit picture, and the answer box's font:
// some 30 ms of pictures and fonts that nothing shows before the start screen has closed,
// so they wait until its first frame is on the screen.
void BoardView::FinishBoard() {
  if (boardFinished_ || !buttons_[0]) return;
  boardFinished_ = true;
  window_.setWindowIcon(LoadIcon(AppIcon));
  for (int i = 0; i < CommandButtonCount; ++i) {
    const Rect r = buttonRects_[i];
    // Kept at the screen's device pixel ratio: the faces are drawn pixel for pixel.
    QImage face = MakeScaledImage(QSize(std::max(r.width(), 1), std::max(r.height(), 1)),
                                  window_.devicePixelRatioF());
    face.fill(Qt::black);
    if (i == ButtonQuit) {
      PaintQuitFace(face, LoadBitmap(QuitBitmap, face.size()), pens_);
    } else {
      PaintButtonFace(face, i == ButtonOk ? QCoreApplication::translate("CommandButtons", "OK")
                                          : QString(),
                      FaceColour(FaceRole::Plain), pens_);
    }
    buttons_[i]->setFace(face);
  }
  const Rect box = AnswerBoxRect(window_.screenWidth(), window_.screenHeight());
  answerBox_->setFont(CreateGameFont(QStringLiteral("Times New Roman"), AnswerFontHeight(box)));
}

void BoardView::KeepFocusFrom(QWidget* hiding) {
  // Cleared rather than given to the window: a screen reader would read the window's name
  // out between two cards.
  if (hiding && hiding->hasFocus()) hiding->clearFocus();
}

void BoardView::NameQuestion() {
  // Named while it has no focus (the focus comes back once the card is complete): the new
  // card reaches a reader as the focus coming to it, which it speaks, where the renaming of
  // the focused card is news it cannot speak.
  const QString name = QuestionName(round_.state().currentCard);
  KeepFocusFrom(buttons_[ButtonQuestion]);
  buttons_[ButtonQuestion]->setAccessibleName(name);
  if (answerBox_) {
    KeepFocusFrom(answerBox_);
    answerBox_->setAccessibleDescription(name);
  }
}

void BoardView::ScheduleSpeech() {
  if (speechDue_ || !speech_) return;
  speechDue_ = true;
  QTimer::singleShot(0, &window_, [this] {
    speechDue_ = false;
    speech_->Present(round_.state());
    if (afterPresent) afterPresent();
  });
}

void BoardView::ShowCommandButton(int index, bool show) {
  QPushButton* b = commandButton(index);
  if (!b) return;
  if (!show) KeepFocusFrom(b);
  b->setVisible(show);
  // A choice card's focus waits on its question card (BoardSpeech): a screen reader reads
  // each new question there, and no key the child presses by chance lands on an answer.
  ScheduleSpeech();
}

void BoardView::ShowAnswerBox(bool show) {
  if (!answerBox_) return;
  if (!show) KeepFocusFrom(answerBox_);
  answerBox_->setVisible(show);
  // Emptied as it goes: emptied as the next card comes, its caret would move before the
  // box has the focus, and a screen reader would take the focus in silence.
  if (!show) answerBox_->clear();
  ScheduleSpeech();
}

void BoardView::ClearAnswerBox() {
  if (!answerBox_) return;
  if (!answerBox_->text().isEmpty()) answerBox_->clear();
  if (answerBox_->hasSelectedText()) answerBox_->deselect();
  if (answerBox_->cursorPosition() != 0) answerBox_->setCursorPosition(0);
}

void BoardView::FocusAnswerBox() {
  if (answerBox_) answerBox_->setFocus(Qt::OtherFocusReason);
  ScheduleSpeech();
}

std::string BoardView::AnswerBoxText() const {
  return answerBox_ ? answerBox_->text().left(AnswerTextLimit).toStdString() : std::string();
}

void BoardView::DrawButtonFace(int index, const char* text, FaceRole role) {
  BitmapButton* b = index >= 0 && index < CommandButtonCount ? buttons_[index] : nullptr;
  if (!b) return;
  FinishBoard();
  QImage& face = b->faceForPainting();
  // Moved to a screen of another device pixel ratio: the face follows at the next card.
  if (face.devicePixelRatio() != window_.devicePixelRatioF())
    face = MakeScaledImage(LogicalSize(face), window_.devicePixelRatioF());
  // The question is shown in the player's language; the answers are digits.
  const bool question = role == FaceRole::Question || role == FaceRole::Blink;
  const QString shown = question ? QuestionText(text) : QString::fromLatin1(text ? text : "");
  PaintButtonFace(face, shown, FaceColour(role), pens_);
  if (index < AnswerChoiceCount) {
    if (role == FaceRole::Answer) PaintKeyNumber(face, index + 1, shown);
    if (b->accessibleName() != shown) {
      KeepFocusFrom(b);  // renamed without the focus, as the question card is
      b->setAccessibleName(shown);
    }
  } else if (index == ButtonQuestion && role == FaceRole::Question) {
    NameQuestion();
  }
  b->update();
}

// The window erases nothing before a repaint: every paint covers what it repaints.
void BoardView::RepaintRect(Rect rect) { window_.update(ToQRect(rect)); }

void BoardView::RepaintAll() {
  window_.update();
  // Every change of the round's state repaints the whole board.
  ShowBoardToCompanion();
  ScheduleSpeech();
}

void BoardView::ShowBoardToCompanion() {
  if (!companion_) return;
  const GameState state = round_.state().gameState;
  companion_->StandOnBoard(BoardScreen(state, window_.screenWidth(), window_.screenHeight()));
  // The answers come up in this pass of the event loop and are painted after it: the bee
  // is off them on the screen by then.
  if (AwaitsAnswer(state)) companion_->AwaitClear();
}

void BoardView::RunTipDialog(const char* tipText) {
  if (runTip_) {
    runTip_(tipText);
    return;
  }
  CTipDlg dialog(&window_);
  dialog.tipText = tipText;
  dialog.exec();
}

void BoardView::EndModalRun() { window_.done(1); }

}  // namespace qb
