// The PIN dialogs: digits only, never shown, checked with the slow hash, in the small dialogs' look.
#include "ui/PinDialogs.h"

#include <QBoxLayout>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpressionValidator>

#include "platform/DialogWindow.h"
#include "ui/MessageDialog.h"

namespace qb {
namespace {

// Width of the message line and of the explanation in the new PIN dialog. Both wrap their words,
// so this fixed width decides how many lines they need.
inline constexpr int MessageWidth = 260;  // pixels

// Runs before a dialog creates its children: they take over its font, and the field width and
// message height below are measured with that font.
void SetUpSmallDialog(QDialog& dialog, const QString& title) {
  dialog.setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                        Qt::WindowCloseButtonHint);
  dialog.setWindowTitle(title);
  dialog.setFont(SmallDialogFont());
  CentreOnScreen(dialog);
  KeepFromMinimising(dialog);
}

QLineEdit* MakePinEdit(QWidget* parent, const QString& accessibleName) {
  auto* edit = new QLineEdit(parent);
  edit->setEchoMode(QLineEdit::Password);
  edit->setMaxLength(4);
  // The pattern also accepts fewer than four digits, so a half-typed PIN can stand in the field
  // and the length has to be judged when OK is pressed.
  edit->setValidator(
      new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]{0,4}")), edit));
  edit->setInputMethodHints(Qt::ImhDigitsOnly | Qt::ImhHiddenText | Qt::ImhSensitiveData);
  edit->setAccessibleName(accessibleName);
  // Room for eight zeros, twice the longest PIN, in the field's own font.
  edit->setFixedWidth(edit->fontMetrics().horizontalAdvance(QStringLiteral("00000000")));
  return edit;
}

QLabel* MakeMessage(QWidget* parent) {
  auto* message = new QLabel(parent);
  message->setTextFormat(Qt::PlainText);
  message->setWordWrap(true);
  message->setFixedWidth(MessageWidth);
  // Two lines always, so the dialog keeps its size and its place when a message comes.
  message->setMinimumHeight(2 * message->fontMetrics().lineSpacing());
  message->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  return message;
}

// OK (the default) and Cancel, on the right.
QHBoxLayout* ButtonRow(QDialog& dialog, QPushButton*& ok, QPushButton*& cancel) {
  // Both buttons are handed back through the references. Cancel is wired here to reject the
  // dialog; OK is left for the caller to connect.
  ok = new QPushButton(PinPrompt::tr("OK"), &dialog);
  cancel = new QPushButton(PinPrompt::tr("Cancel"), &dialog);
  ok->setDefault(true);
  QObject::connect(cancel, &QPushButton::clicked, &dialog, &QDialog::reject);
  auto* row = new QHBoxLayout;
  row->addStretch();
  row->addWidget(ok);
  row->addWidget(cancel);
  return row;
}

}  // namespace

PinPrompt::PinPrompt(const ParentPin& pin, QWidget* parent) : QDialog(parent), pin_(pin) {
  SetUpSmallDialog(*this, tr("Parent's PIN"));
  auto* ask = new QLabel(tr("Please type the parent's PIN."), this);
  edit_ = MakePinEdit(this, tr("Parent's PIN"));
  ask->setBuddy(edit_);
  message_ = MakeMessage(this);
  auto* column = new QVBoxLayout(this);
  column->addWidget(ask);
  column->addWidget(edit_);
  column->addWidget(message_);
  column->addLayout(ButtonRow(*this, ok_, cancel_));
  connect(ok_, &QPushButton::clicked, this, &PinPrompt::OnOk);
  // Fixed only after everything is laid out; the still empty message already counts with its two
  // lines.
  setFixedSize(sizeHint());
}

// Ends the prompt in one of two ways: accepted with passed_ set, or rejected with passed_
// untouched once the tries are used up. Otherwise it stays open for another try.
void PinPrompt::OnOk() {
  if (pin_.check(edit_->text()) != ParentPin::Check::Wrong) {
    passed_ = true;
    accept();
    return;
  }
  // Only a wrong PIN costs a try. With 2 left, a miss leaves 1 and shows the "One more try" text;
  // the next miss leaves 0 and closes the prompt without a message.
  --triesLeft_;
  edit_->clear();
  if (triesLeft_ <= 0) {
    reject();
    return;
  }
  message_->setText(triesLeft_ == 1 ? tr("That PIN is not right. One more try.")
                                    : tr("That PIN is not right. %1 more tries.").arg(triesLeft_));
  edit_->setFocus();
}

// Without a PIN set, the answer is yes and no dialog appears. Otherwise this blocks until the
// prompt closes, and cancelling it counts as no.
bool AskParentPin(const ParentPin& pin, QWidget* parent) {
  if (!pin.isSet()) return true;
  PinPrompt prompt(pin, parent);
  prompt.exec();
  return prompt.passed();
}

NewPinDialog::NewPinDialog(ParentPin& pin, QWidget* parent) : QDialog(parent), pin_(pin) {
  SetUpSmallDialog(*this, tr("Set the parent's PIN"));
  auto* about = new QLabel(tr("Four digits. The PIN is then asked for before the program "
                              "settings open and before a player is removed."),
                           this);
  about->setWordWrap(true);
  about->setFixedWidth(MessageWidth);
  first_ = MakePinEdit(this, tr("New PIN"));
  second_ = MakePinEdit(this, tr("New PIN again"));
  auto* form = new QFormLayout;
  form->addRow(tr("New PIN:"), first_);
  form->addRow(tr("Again:"), second_);
  message_ = MakeMessage(this);
  QPushButton* cancel = nullptr;
  auto* column = new QVBoxLayout(this);
  column->addWidget(about);
  column->addLayout(form);
  column->addWidget(message_);
  column->addLayout(ButtonRow(*this, ok_, cancel));
  connect(ok_, &QPushButton::clicked, this, &NewPinDialog::OnOk);
  setFixedSize(sizeHint());
}

// Checks run from cheap to final: the form of the first entry, then the repeat, and only then is
// set() called. Its result becomes text too, and an empty text means success and closes the
// dialog.
void NewPinDialog::OnOk() {
  const QString pin = first_->text();
  QString problem;
  if (!ParentPin::IsWellFormed(pin)) problem = ProfileText::ForPinError(PinError::NotFourDigits);
  else if (second_->text() != pin) problem = tr("The two PINs are not the same.");
  else problem = ProfileText::ForPinError(pin_.set(pin));
  if (problem.isEmpty()) {
    accept();
    return;
  }
  message_->setText(problem);
  // The first entry is kept, so after 1234 and 1243 only the repeat has to be typed again; a
  // malformed first entry gets the focus instead.
  second_->clear();
  (ParentPin::IsWellFormed(pin) ? second_ : first_)->setFocus();
}

}  // namespace qb
