// A small message centred on the screen with a row of buttons: the refused start and the confirmations.
#pragma once
#include <QDialog>
#include <QList>
#include <QStringList>

class QLabel;
class QPushButton;

namespace qb {

class MessageDialog : public QDialog {
  Q_OBJECT

 public:
  // `buttons` are the answers, the first the default one (Enter).
  MessageDialog(const QString& text, const QStringList& buttons, QWidget* parent = nullptr);

  // Runs the dialog: the index of the button pressed, or -1 when it was closed otherwise.
  int Ask();

  QLabel* textLabel() const { return text_; }
  QPushButton* button(int index) const;
  int buttonCount() const { return static_cast<int>(buttons_.size()); }

 private:
  QLabel* text_ = nullptr;
  QList<QPushButton*> buttons_;
  int pressed_ = -1;
};

// "OK" under the text.
void ShowMessage(const QString& text, QWidget* parent = nullptr);
// True when `yes` was pressed; `no` is the default, so Enter and Escape keep things as they are.
bool Confirm(const QString& text, const QString& yes, const QString& no, QWidget* parent = nullptr);

// The font of the program's small dialogs: the About box's.
QFont SmallDialogFont();

}  // namespace qb
