// Dialog layouts kept as data: each dialog's size, font and controls in dialog units.
#pragma once
#include <QFont>
#include <QRect>
#include <QString>
#include <QStringList>
#include <vector>

namespace qb {

inline constexpr int NoControlId = -1;  // static texts and group boxes that nothing addresses

struct DialogControl {
  int id = NoControlId;
  QString kind;          // "button", "defbutton", "edit", "static", "checkbox", "listbox",
                         // "groupbox", "frame", "icon", "spinbox"
  QString text;          // caption, or the icon's resource number for "icon"
  int x = 0, y = 0, width = 0, height = 0;   // dialog units
  QStringList styles;    // e.g. "hidden", "border", "digits", "ownerdraw", "vscroll"
};

struct DialogTemplate {
  int id = 0;
  QString title;
  QString fontFace;      // e.g. "MS Sans Serif"
  int fontPoints = 8;
  int width = 0, height = 0;   // dialog units
  QStringList styles;    // e.g. "popup", "caption", "sysmenu", "modalframe"
  std::vector<DialogControl> controls;

  // The first control with that id, or nullptr.
  const DialogControl* control(int controlId) const;
};

// The template with that number (100, 102, 130, 131, 132, 139, 711, 1056), or nullptr.
const DialogTemplate* FindDialogTemplate(int id);

// The template's font as the dialog's widgets should use it: its face (through the
// installed stand-ins) at its point size on a 96 dpi screen. The base units below
// are measured from this font.
QFont DialogTemplateFont(const DialogTemplate& dialog);

// Dialog units to pixels, from the average character width and height of the
// template's font: x and width by the average width / 4, y and height by the height / 8.
QRect DialogUnitsToPixels(const DialogTemplate& dialog, int x, int y, int width, int height);
QRect ControlRectInPixels(const DialogTemplate& dialog, const DialogControl& control);
QSize DialogSizeInPixels(const DialogTemplate& dialog);

}  // namespace qb
