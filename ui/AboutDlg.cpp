// The About box, built from its layout.
#include "ui/AboutDlg.h"

#include <QLabel>
#include <QPushButton>
#include <algorithm>

#include "platform/DialogTemplate.h"
#include "platform/DialogWindow.h"
#include "resources/ResourceNames.h"
#include "ui/TemplateControls.h"

namespace qb {


QString CAboutDlg::KeysText() {
  // Written out by hand, not taken from the key handling: a key changed there must be changed here
  // too.
  return tr("Keys: 1 to 4 choose an answer, Enter gives a typed one, Tab and the arrows move "
            "between the buttons. F1 opens this box. Ctrl+Q or Alt+F4 saves and exits the game, "
            "and on the start screen quits.");
}

CAboutDlg::CAboutDlg(QWidget* parent) : QDialog(parent) {
  setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                 Qt::WindowCloseButtonHint);
  KeepFromMinimising(*this);
  if (const DialogTemplate* t = FindDialogTemplate(AboutTemplate)) {
    const TemplateControls controls = BuildTemplateControls(*this, *t);
    // Without the layout or its button the box still opens with the keys, and Escape ends it.
    if (auto* ok = controls.get<QPushButton>(1))
      connect(ok, &QPushButton::clicked, this, &QDialog::accept);
  }
  // Below the layout's texts, as wide as they are: the box grows to hold it.
  const int margin = std::max(fontMetrics().averageCharWidth() * 2, 8);
  auto* keys = new QLabel(KeysText(), this);
  keys->setWordWrap(true);
  // A 400 pixel box with a margin of 12 gives 376; the floor of 100 keeps a narrow box from
  // wrapping the text into a sliver.
  const int width = std::max(this->width() - 2 * margin, 100);
  // Read before the box grows, since both the label's place and the final height build on it.
  const int top = this->height();
  keys->setGeometry(margin, top, width, keys->heightForWidth(width));
  setFixedSize(std::max(this->width(), width + 2 * margin), top + keys->height() + margin);
  // Centred last, once the size is final.
  CentreOnScreen(*this);
}

}  // namespace qb
