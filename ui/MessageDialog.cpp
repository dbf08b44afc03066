// The small message dialog: the text wrapped to a readable width, the buttons on the right, sized before it is placed.
#include "ui/MessageDialog.h"

#include <QBoxLayout>
#include <QLabel>
#include <QPushButton>

#include "platform/DialogTemplate.h"
#include "platform/DialogWindow.h"
#include "resources/ResourceNames.h"

namespace qb {
namespace {

inline constexpr int TextWidth = 300;  // pixels: a short sentence on one line, a longer on two

}  // namespace

QFont SmallDialogFont() {
  const DialogTemplate* about = FindDialogTemplate(AboutTemplate);
  return about ? DialogTemplateFont(*about) : QFont();
}

MessageDialog::MessageDialog(const QString& text, const QStringList& buttons, QWidget* parent)
    : QDialog(parent) {
  setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                 Qt::WindowCloseButtonHint);
  setWindowTitle(QStringLiteral("Quillbee"));
  setFont(SmallDialogFont());
  CentreOnScreen(*this);
  KeepFromMinimising(*this);

  text_ = new QLabel(text, this);
  text_->setTextFormat(Qt::PlainText);
  text_->setWordWrap(true);
  text_->setMinimumWidth(TextWidth);
  auto* row = new QHBoxLayout;
  row->addStretch();
  for (int i = 0; i < buttons.size(); ++i) {
    auto* b = new QPushButton(buttons[i], this);
    b->setDefault(i == 0);
    connect(b, &QPushButton::clicked, this, [this, i] {
      pressed_ = i;
      accept();
    });
    row->addWidget(b);
    buttons_.append(b);
  }
  auto* column = new QVBoxLayout(this);
  column->addWidget(text_);
  column->addLayout(row);
  // Sized now: the placement centres the size the dialog has when it shows.
  setFixedSize(sizeHint());
}

QPushButton* MessageDialog::button(int index) const {
  return index >= 0 && index < buttons_.size() ? buttons_[index] : nullptr;
}

int MessageDialog::Ask() {
  pressed_ = -1;
  exec();
  return pressed_;
}

void ShowMessage(const QString& text, QWidget* parent) {
  MessageDialog dialog(text, {MessageDialog::tr("OK")}, parent);
  dialog.Ask();
}

bool Confirm(const QString& text, const QString& yes, const QString& no, QWidget* parent) {
  MessageDialog dialog(text, {no, yes}, parent);
  dialog.button(0)->setFocus();
  return dialog.Ask() == 1;
}

}  // namespace qb
