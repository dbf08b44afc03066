// The program-wide palette: every window and control on silver with black text.
#include "platform/DialogLook.h"

#include <QApplication>
#include <QPalette>

namespace qb {

void ApplyDialogColours(QApplication& app) {
  QPalette palette = app.palette();
  const QColor silver(DialogGrey, DialogGrey, DialogGrey);
  for (auto group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
    palette.setColor(group, QPalette::Window, silver);
    palette.setColor(group, QPalette::Button, silver);
    palette.setColor(group, QPalette::Base, Qt::white);
    palette.setColor(group, QPalette::AlternateBase, silver);
  }
  for (auto group : {QPalette::Active, QPalette::Inactive}) {
    palette.setColor(group, QPalette::WindowText, Qt::black);
    palette.setColor(group, QPalette::ButtonText, Qt::black);
    palette.setColor(group, QPalette::Text, Qt::black);
  }
  // Qt's own disabled text (190, 190, 190) vanishes on silver. Qt's Wayland title bars draw an
  // inactive window's title and buttons in it, so the settings showed no title and no close
  // button there. This grey keeps 3.5:1 on silver, and still looks unlike the black text.
  palette.setColor(QPalette::Disabled, QPalette::WindowText,
                   QColor(DisabledTextGrey, DisabledTextGrey, DisabledTextGrey));
  app.setPalette(palette);
}

}  // namespace qb
