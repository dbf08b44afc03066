// Full-screen pages: covering the screen, the start on first show, and the keys and close request a click-only page drops.
#include "ui/FullScreenPage.h"

#include <QCloseEvent>
#include <QHideEvent>
#include <QKeyEvent>
#include <QShowEvent>

#include "platform/DialogTemplate.h"
#include "platform/DialogWindow.h"
#include "platform/EmbeddedWindows.h"
#include "platform/Screen.h"
#include "ui/AboutDlg.h"

namespace qb {

FullScreenPage::FullScreenPage(QWidget* parent, const PageStyle& style)
    : QDialog(parent), style_(style) {
  setWindowFlags(style.windowType | Qt::FramelessWindowHint);
  // A page over the game window is modal: out of sight, the game under it looks frozen.
  if (style.windowType == Qt::Dialog) KeepFromMinimising(*this);
  if (style.templateId != 0) {
    if (const DialogTemplate* t = FindDialogTemplate(style.templateId))
      controls_ = BuildTemplateControls(*this, *t);
  }
  const QSize screen = ScreenSize();
  screenWidth_ = screen.width();
  screenHeight_ = screen.height();
  // Set explicitly, and over any size the template fixed: without a window manager a
  // bare full-screen request is not honoured. With one, the request keeps the desktop's
  // panels from covering the page.
  setMinimumSize(0, 0);
  setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
  setFixedSize(screen);
  move(0, 0);
  RequestFullScreen(*this);
}

void FullScreenPage::InitDialog() {
  if (initialised_) return;
  initialised_ = true;
  OnInitDialog();
}

void FullScreenPage::showEvent(QShowEvent* event) {
  if (style_.initOnFirstShow) InitDialog();
  QDialog::showEvent(event);
}

void FullScreenPage::hideEvent(QHideEvent* event) {
  // Closed, not minimised by the window manager: the companion may be drawn inside the
  // page, and Qt is about to destroy the page's native window, with every window in it.
  if (!event->spontaneous())
    HandOverEmbeddedWindows(*this, parentWidget() ? parentWidget()->window() : nullptr);
  QDialog::hideEvent(event);
}

void FullScreenPage::reject() {
  if (!style_.onlyClickEnds) QDialog::reject();
}

void FullScreenPage::keyPressEvent(QKeyEvent* event) {
  const int key = event->key();
  const Qt::KeyboardModifiers mods =
      event->modifiers() &
      (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier);
  if ((key == Qt::Key_Q && mods == Qt::ControlModifier) ||
      (key == Qt::Key_F4 && mods == Qt::AltModifier)) {
    event->accept();
    if (!event->isAutoRepeat() && !OnQuitRequest()) close();
    return;
  }
  // F1: the help there is, the About box with the keys.
  if (key == Qt::Key_F1 && mods == Qt::NoModifier) {
    event->accept();
    if (!event->isAutoRepeat()) {
      CAboutDlg about(this);
      about.exec();
    }
    return;
  }
  // QDialog ends its run on these; a click-only page takes them and does nothing.
  if (style_.onlyClickEnds &&
      (key == Qt::Key_Escape || key == Qt::Key_Return || key == Qt::Key_Enter)) {
    event->accept();
    return;
  }
  QDialog::keyPressEvent(event);
}

void FullScreenPage::closeEvent(QCloseEvent* event) {
  // The window manager's close request (Alt+F4 under most), not the program's own close().
  if (event->spontaneous() && OnQuitRequest()) {
    event->ignore();
    return;
  }
  if (style_.onlyClickEnds) {
    event->ignore();
    return;
  }
  QDialog::closeEvent(event);
}

}  // namespace qb
