// Builds a dialog's controls from its template: Qt widgets at the template's pixel places, found by id.
#pragma once
#include <QWidget>
#include <map>

#include "platform/DialogTemplate.h"

namespace qb {

// The controls made for a template, by id (controls without an id are made but not listed).
struct TemplateControls {
  std::map<int, QWidget*> byId;
  template <class T>
  T* get(int id) const {
    auto it = byId.find(id);
    return it == byId.end() ? nullptr : qobject_cast<T*>(it->second);
  }
  // The control with that id, or a new unplaced one on `parent` when the layout has
  // none, so the dialog's code always finds its controls.
  template <class T>
  T* getOrMake(int id, QWidget* parent) const {
    if (T* found = get<T>(id)) return found;
    return new T(parent);
  }
};

// Gives `dialog` the template's font and size and makes one child widget per
// control, in template order: push buttons, static texts (wrapping), edit boxes,
// check boxes, list boxes, spin boxes, group boxes, frames and icons. A "hidden" control starts hidden.
// A text that does not fit its control gets the room around it (FitControlText).
TemplateControls BuildTemplateControls(QWidget& dialog, const DialogTemplate& dialogTemplate);

}  // namespace qb
