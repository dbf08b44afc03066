// The board's news for a screen reader: where the focus goes in each state of the round, and the two stand-ins that speak for what is only painted.
#include "ui/BoardSpeech.h"

#include <QLineEdit>
#include <QStringList>

#include "core/CardTable.h"
#include "platform/BitmapButton.h"
#include "ui/SpokenTexts.h"

namespace qb {

BoardSpeech::BoardSpeech(QWidget& board, const BoardControls& controls)
    : board_(board), controls_(controls) {
  for (QWidget*& label : labels_) {
    label = new QWidget(&board);
    // A plain widget, whose name a reader says with no role after it. Nothing of it is seen
    // or clicked, and Tab never lands on it: it has the focus only while it speaks.
    label->setAttribute(Qt::WA_TransparentForMouseEvents);
    label->setFocusPolicy(Qt::NoFocus);
    if (BitmapButton* card = controls_.buttons[ButtonQuestion])
      label->setGeometry(card->geometry());
    label->hide();
  }
}

QWidget* BoardSpeech::announcement() const {
  return current_ >= 0 && labels_[current_]->isVisible() ? labels_[current_] : nullptr;
}

void BoardSpeech::Present(const RoundState& state) {
  switch (state.gameState) {
    case StateChoosing: {
      BitmapButton* question = controls_.buttons[ButtonQuestion];
      if (!question || question->isHidden()) return;
      QStringList answers;
      for (int k = 0; k < AnswerChoiceCount; ++k)
        answers << controls_.buttons[k]->accessibleName();
      const QString choices = ChoicesDescription(answers);
      // Described before it takes the focus: a change on the focused card would be news
      // the reader cannot speak.
      if (question->accessibleDescription() != choices) question->setAccessibleDescription(choices);
      // Unless the child has tabbed to one of the board's buttons, the focus waits on the
      // card, where each new question is read.
      QWidget* focused = board_.focusWidget();
      auto* button = qobject_cast<BitmapButton*>(focused);
      const bool tabbedToButton = button && button->parentWidget() == &board_ &&
                                  button->isVisible() && button->showsFocusFrame();
      if (!tabbedToButton && focused != question) question->setFocus(Qt::OtherFocusReason);
      HideAnnouncements();
      return;
    }
    case StateTyping: {
      // The round has put the focus in the box; it comes back there from a stand-in.
      QLineEdit* box = controls_.answerBox;
      if (box && box->isVisible() && !box->hasFocus() &&
          !qobject_cast<BitmapButton*>(board_.focusWidget()))
        box->setFocus(Qt::OtherFocusReason);
      HideAnnouncements();
      return;
    }
    case StateShowingAnswer:
      Announce(WholeFactName(state.currentCard, QString::number(FirstFactor(state.currentCard) *
                                                                SecondFactor(state.currentCard))));
      return;
    case StateCelebrating:
      Announce(RightName());  // said once: the card's blinking is no news
      return;
    default:
      return;  // the round dialogs speak for themselves
  }
}

void BoardSpeech::Announce(const QString& text) {
  if (QWidget* now = announcement(); now && now->accessibleName() == text) return;
  // The label that is not speaking now takes the text, then the focus.
  const int next = current_ == 0 ? 1 : 0;
  QWidget* label = labels_[next];
  label->setAccessibleName(text);
  if (BitmapButton* card = controls_.buttons[ButtonQuestion]) label->setGeometry(card->geometry());
  label->show();
  label->raise();
  label->setFocus(Qt::OtherFocusReason);
  if (current_ >= 0) labels_[current_]->hide();
  current_ = next;
}

void BoardSpeech::HideAnnouncements() {
  for (QWidget* label : labels_) {
    // The focus has moved on to the card; a label still holding it keeps it until then.
    if (!label->hasFocus()) label->hide();
  }
  if (current_ >= 0 && labels_[current_]->isHidden()) current_ = -1;
}

}  // namespace qb
