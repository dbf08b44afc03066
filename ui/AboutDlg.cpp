// The About box, built from its layout.
#include "ui/AboutDlg.h"

#include <QPushButton>

#include "platform/DialogTemplate.h"
#include "platform/DialogWindow.h"
#include "resources/ResourceNames.h"
#include "ui/TemplateControls.h"

namespace qb {


CAboutDlg::CAboutDlg(QWidget* parent) : QDialog(parent) {
  setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                 Qt::WindowCloseButtonHint);
  CentreOnScreen(*this);
  KeepFromMinimising(*this);
  if (const DialogTemplate* t = FindDialogTemplate(AboutTemplate)) {
    const TemplateControls controls = BuildTemplateControls(*this, *t);
    if (auto* ok = controls.get<QPushButton>(1))
      connect(ok, &QPushButton::clicked, this, &QDialog::accept);
  }
}

}  // namespace qb
