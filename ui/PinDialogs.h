// The parent's PIN on screen: the prompt before the program settings and a removal, and setting a new PIN.
#pragma once
#include <QDialog>

#include "profiles/ParentPin.h"

class QLabel;
class QThread;
class QTimer;
class QLineEdit;
class QPushButton;

namespace qb {

// Asks for the PIN: a wrong one clears the box and says how many tries are left; the third
// wrong one in a row closes the prompt, as Cancel does, and starts a wait (ParentPin) that
// the prompt counts down, OK and the box shut, whenever it is opened before the wait is over.
// The slow check runs on a thread of its own while the prompt says that it is checking.
class PinPrompt : public QDialog {
  Q_OBJECT

 public:
  static constexpr int Tries = ParentPin::TriesPerWait;

  PinPrompt(const ParentPin& pin, QWidget* parent = nullptr);
  ~PinPrompt() override;  // waits for a check under way

  // Accepted exactly when the right PIN was typed.
  bool passed() const { return passed_; }
  int triesLeft() const { return pin_.triesLeft(); }
  // A typed PIN is being checked.
  bool checking() const { return checker_ != nullptr; }
  // Reads the clock again and shows how long the wait has left (the prompt's own timer
  // does this every second).
  void ShowWait();
  // "That PIN is not right. 2 more tries." / "... One more try."
  static QString TriesLeftText(int tries);

  QLineEdit* pinEdit() const { return edit_; }
  QLabel* messageLabel() const { return message_; }
  QPushButton* okButton() const { return ok_; }
  QPushButton* cancelButton() const { return cancel_; }

 private:
  void OnOk();
  void OnChecked(ParentPin::Check result);
  void SetInputOpen(bool open);

  const ParentPin pin_;
  QLineEdit* edit_ = nullptr;
  QLabel* message_ = nullptr;
  QPushButton* ok_ = nullptr;
  QPushButton* cancel_ = nullptr;
  QTimer* waitTimer_ = nullptr;
  QThread* checker_ = nullptr;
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
