// The parent's PIN on screen: the prompt before the program settings and a removal, and setting a new PIN.
#pragma once
#include <QDialog>

#include "profiles/ParentPin.h"

class QLabel;
class QLineEdit;
class QPushButton;

namespace qb {

// Asks for the PIN: a wrong one clears the box and says how many tries are left; the third
// wrong one closes the prompt, as Cancel does.
class PinPrompt : public QDialog {
  Q_OBJECT

 public:
  static constexpr int Tries = 3;

  PinPrompt(const ParentPin& pin, QWidget* parent = nullptr);

  // Accepted exactly when the right PIN was typed.
  bool passed() const { return passed_; }
  int triesLeft() const { return triesLeft_; }

  QLineEdit* pinEdit() const { return edit_; }
  QLabel* messageLabel() const { return message_; }
  QPushButton* okButton() const { return ok_; }
  QPushButton* cancelButton() const { return cancel_; }

 private:
  void OnOk();

  const ParentPin& pin_;
  QLineEdit* edit_ = nullptr;
  QLabel* message_ = nullptr;
  QPushButton* ok_ = nullptr;
  QPushButton* cancel_ = nullptr;
  int triesLeft_ = Tries;
  bool passed_ = false;
};

// True when no PIN is set, or the parent typed it; false when the prompt closed without it.
bool AskParentPin(const ParentPin& pin, QWidget* parent = nullptr);

// A new PIN, typed twice; accepted once it is stored.
class NewPinDialog : public QDialog {
  Q_OBJECT

 public:
  NewPinDialog(ParentPin& pin, QWidget* parent = nullptr);

  QLineEdit* firstEdit() const { return first_; }
  QLineEdit* secondEdit() const { return second_; }
  QLabel* messageLabel() const { return message_; }
  QPushButton* okButton() const { return ok_; }

 private:
  void OnOk();

  ParentPin& pin_;
  QLineEdit* first_ = nullptr;
  QLineEdit* second_ = nullptr;
  QLabel* message_ = nullptr;
  QPushButton* ok_ = nullptr;
};

}  // namespace qb
