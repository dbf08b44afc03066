// Keys as the keyboard gives them: to the focused widget of the window they are pressed in.
#pragma once
#include <QApplication>
#include <QTest>
#include <QWidget>

namespace qbtest {

// Presses and releases `key` in `window`: at its focused widget, or at the window itself
// when nothing in it has the focus, and from there up to the parents that take it.
inline void PressKey(QWidget* window, int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
  QWidget* target = QApplication::focusWidget();
  if (!target || target->window() != window) target = window;
  QTest::keyClick(target, static_cast<Qt::Key>(key), modifiers);
}

}  // namespace qbtest
