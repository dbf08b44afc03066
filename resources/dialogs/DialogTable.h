// The dialog layouts as plain data: each dialog's size, font, styles and controls in dialog units.
#pragma once
#include <span>

namespace qb {

inline constexpr int NoDialogControlId = -1;

struct DialogControlData {
  int id;            // NoDialogControlId for texts and frames that nothing addresses
  const char* kind;  // "button", "defbutton", "edit", "static", "checkbox", "listbox",
                     // "groupbox", "frame", "icon", "spinbox"
  const char* text;  // UTF-8 caption; for "icon" the icon's resource number
  int x, y, width, height;
  const char* styles;  // space-separated style words
};

struct DialogData {
  int id;
  const char* title;
  const char* fontFace;
  int fontPoints;
  int width, height;
  const char* styles;  // space-separated style words
  std::span<const DialogControlData> controls;
};

// Every dialog layout, in ascending id order.
std::span<const DialogData> DialogTable();

}  // namespace qb
