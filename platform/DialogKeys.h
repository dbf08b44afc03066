// The keys a dialog turns into accept or reject, for the pages that only a click may end.
#pragma once
#include <QKeyEvent>

namespace qb {

// Escape, Return and Enter: QDialog would end its run on them.
inline bool IsDialogEndingKey(const QKeyEvent& event) {
  const int key = event.key();
  return key == Qt::Key_Escape || key == Qt::Key_Return || key == Qt::Key_Enter;
}

}  // namespace qb
