// The program-wide palette: every window and control on silver with black text.
#include "platform/DialogLook.h"

#include <QApplication>
#include <QPalette>

namespace qb {

// Recolours a copy of the application's current palette and sets it back, so colour roles not
// named here keep their values.
void ApplyDialogColours(QApplication& app) {
  QPalette palette = app.palette();
  const QColor silver(DialogGrey, DialogGrey, DialogGrey);
  for (auto group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
    palette.setColor(group, QPalette::Window, silver);
    palette.setColor(group, QPalette::Button, silver);
    palette.setColor(group, QPalette::Base, Qt::white);
    palette.setColor(group, QPalette::AlternateBase, silver);
  }
  // The disabled group is left out, so disabled controls keep the text colours the palette already
  // had instead of turning black like the enabled ones.
  for (auto group : {QPalette::Active, QPalette::Inactive}) {
    palette.setColor(group, QPalette::WindowText, Qt::black);
    palette.setColor(group, QPalette::ButtonText, Qt::black);
    palette.setColor(group, QPalette::Text, Qt::black);
  }
  app.setPalette(palette);
}

}  // namespace qb
