// The PIN dialogs: digits only, never shown, checked with the slow hash, in the small dialogs' look.
#include "ui/PinDialogs.h"

#include <QBoxLayout>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QThread>
#include <QTimer>

#include <memory>

#include "platform/DialogWindow.h"
#include "ui/MessageDialog.h"

namespace qb {
namespace {

inline constexpr int MessageWidth = 260;  // pixels

// Must run before a dialog's child widgets are made: MakePinEdit and MakeMessage measure their
// sizes with the font the children take from the dialog.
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
  // Zero to four digits pass, so an empty or half-typed box stays acceptable while typing;
  // NewPinDialog::OnOk demands the full four.
  edit->setValidator(
      new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]{0,4}")), edit));
  edit->setInputMethodHints(Qt::ImhDigitsOnly | Qt::ImhHiddenText | Qt::ImhSensitiveData);
  edit->setAccessibleName(accessibleName);
  // Twice the width of the longest entry, measured in digits of the dialog's font.
  edit->setFixedWidth(edit->fontMetrics().horizontalAdvance(QStringLiteral("00000000")));
  return edit;
}

QLabel* MakeMessage(QWidget* parent) {
  auto* message = new QLabel(parent);
  message->setTextFormat(Qt::PlainText);
  message->setWordWrap(true);
  message->setFixedWidth(MessageWidth);
  // Room for three lines always, so the dialog keeps its size and its place when a message
  // comes (the wait's, in a longer language, takes more than two).
  message->setMinimumHeight(3 * message->fontMetrics().lineSpacing());
  message->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  return message;
}

// OK (the default) and Cancel, on the right.
QHBoxLayout* ButtonRow(QDialog& dialog, QPushButton*& ok, QPushButton*& cancel) {
  ok = new QPushButton(PinPrompt::tr("OK"), &dialog);
  cancel = new QPushButton(PinPrompt::tr("Cancel"), &dialog);
  ok->setDefault(true);
  // Cancel is wired here for both dialogs; OK is left for each constructor to connect to its own
  // OnOk.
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
  waitTimer_ = new QTimer(this);
  waitTimer_->setInterval(1000);
  connect(waitTimer_, &QTimer::timeout, this, &PinPrompt::ShowWait);
  // Fixed while the message is still empty; MakeMessage has already reserved its three lines.
  setFixedSize(sizeHint());
  // Opens the prompt shut when a wait is already running; otherwise it changes nothing.
  ShowWait();
}

// A checker still set here means its finished handler has not run. That handler has this prompt as
// its context and is dropped with it, so the thread is waited for and deleted here instead.
// Closing the prompt in mid-check therefore blocks until the hash is done.
PinPrompt::~PinPrompt() {
  if (!checker_) return;
  checker_->wait();
  delete checker_;
}

// Cancel is never disabled, so it can take the focus while the box and OK are shut.
void PinPrompt::SetInputOpen(bool open) {
  edit_->setEnabled(open);
  ok_->setEnabled(open);
  if (open) edit_->setFocus();
  else cancel_->setFocus();
}

void PinPrompt::ShowWait() {
  // The check's own message stays, and input stays shut, until OnOk's handler has cleared
  // checker_.
  if (checker_) return;
  const qint64 left = pin_.secondsToWait();
  if (left <= 0) {
    // An active timer means a wait had shut the prompt, so only then is the input reopened;
    // otherwise an ordinary message would be wiped.
    if (waitTimer_->isActive()) {
      waitTimer_->stop();
      message_->clear();
      SetInputOpen(true);
    }
    return;
  }
  // Minutes and two-digit seconds: 125 seconds left gives 125 / 60 = 2 and 125 % 60 = 5, shown as
  // 2:05.
  message_->setText(tr("Too many wrong tries. Please wait %1.")
                        .arg(QStringLiteral("%1:%2").arg(left / 60).arg(left % 60, 2, 10, QLatin1Char('0'))));
  SetInputOpen(false);
  waitTimer_->start();
}

void PinPrompt::OnOk() {
  if (checker_ || !ok_->isEnabled()) return;
  SetInputOpen(false);
  message_->setText(tr("Checking the PIN…"));
  // The check takes a fifth of a second and 128 MB on purpose: the prompt stays live (and
  // the program can be ended) while it runs.
  auto result = std::make_shared<ParentPin::Check>(ParentPin::Check::Wrong);
  // The thread works on copies of the PIN object and the typed text and shares only the result, so
  // it touches no widget and no member of the prompt.
  checker_ = QThread::create([pin = pin_, typed = edit_->text(), result] {
    *result = pin.attempt(typed);
  });
  // With the prompt as context this runs on the prompt's thread, after the result was written.
  // checker_ is cleared before OnChecked, since ShowWait returns at once while it is set.
  connect(checker_, &QThread::finished, this, [this, result] {
    checker_->deleteLater();
    checker_ = nullptr;
    OnChecked(*result);
  });
  checker_->start();
}

void PinPrompt::OnChecked(ParentPin::Check result) {
  edit_->clear();
  // NotSet passes too, as AskParentPin lets everyone through when no PIN is set.
  if (result == ParentPin::Check::Right || result == ParentPin::Check::NotSet) {
    passed_ = true;
    accept();
    return;
  }
  if (result == ParentPin::Check::Waiting) {
    ShowWait();
    return;
  }
  // The third wrong try in a row starts a wait: the prompt closes.
  if (pin_.secondsToWait() > 0) {
    reject();
    return;
  }
  SetInputOpen(true);
  message_->setText(TriesLeftText(pin_.triesLeft()));
}

QString PinPrompt::TriesLeftText(int tries) {
  return tries == 1 ? tr("That PIN is not right. One more try.")
                    : tr("That PIN is not right. %n more tries.", nullptr, tries);
}

bool AskParentPin(const ParentPin& pin, QWidget* parent) {
  if (!pin.isSet()) return true;
  PinPrompt prompt(pin, parent);
  prompt.exec();
  return prompt.passed();
}

// Keeps a reference, not a copy as PinPrompt does, so the ParentPin must outlive the dialog.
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

// Checks run from shape to match to storing, so set() is reached only with four digits typed the
// same twice. An empty problem text means success.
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
  // The repeat is always retyped: after 1234 and 1235 the first box keeps 1234 and the focus goes
  // to the second; after 12 it goes to the first.
  second_->clear();
  (ParentPin::IsWellFormed(pin) ? second_ : first_)->setFocus();
}

}  // namespace qb
