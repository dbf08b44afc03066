// Builds a dialog's controls from its template: Qt widgets at the template's pixel places, found by id.
#pragma once
#include <QFont>
#include <QWidget>
#include <map>

#include "platform/DialogTemplate.h"

namespace qb {

// The template's font at its point size on a 96 dpi screen, the font the dialog
// units are measured in.
QFont TemplateFont(const DialogTemplate& dialog);

// The controls made for a template, by id (controls without an id are made but not listed).
struct TemplateControls {
  std::map<int, QWidget*> byId;
  template <class T>
  T* get(int id) const {
    auto it = byId.find(id);
    return it == byId.end() ? nullptr : qobject_cast<T*>(it->second);
  }
};

// Gives `dialog` the template's font and size and makes one child widget per
// control, in template order: push buttons, static texts (wrapping), edit boxes,
// check boxes, list boxes, group boxes, frames and icons. A "hidden" control starts hidden.
TemplateControls BuildTemplateControls(QWidget& dialog, const DialogTemplate& dialogTemplate);

}  // namespace qb
