// The base of the pages that cover the whole screen: their placement, their start on first show, and the pages only a click ends.
#pragma once
#include <QDialog>
#include <cstdint>

#include "ui/TemplateControls.h"

namespace qb {

// How a full-screen page is made and how it ends.
struct PageStyle {
  Qt::WindowType windowType = Qt::Dialog;  // Qt::Window: the game's own window, with a taskbar entry
  bool onlyClickEnds = false;              // Escape, Enter and the close request end nothing
  bool initOnFirstShow = true;             // otherwise its owner calls InitDialog before the run
  int templateId = 0;                      // the dialog template it is laid out by; 0 for none
};

// A modal page, frameless at (0, 0) with the size of the screen, read once when the page
// is made. A page laid out by a dialog template takes the template's font, title and
// controls, but not its size.
class FullScreenPage : public QDialog {
  Q_OBJECT

 public:
  // Runs the page's OnInitDialog unless it has run already.
  void InitDialog();

  int32_t screenWidth() const { return screenWidth_; }
  int32_t screenHeight() const { return screenHeight_; }

 public Q_SLOTS:
  void reject() override;

 protected:
  FullScreenPage(QWidget* parent, const PageStyle& style);

  // The template's controls by id; empty for a page without a template.
  const TemplateControls& templateControls() const { return controls_; }

  // What must wait until the page is about to be seen, such as its timers.
  virtual void OnInitDialog() {}

  // The desktop's ways to leave a program: Ctrl+Q, and Alt+F4 whether the window manager
  // makes it a close request or passes the key on. A page with a way out of the program
  // takes it and returns true; on the others Ctrl+Q and Alt+F4 do what a close request
  // does (nothing on a page only a click ends).
  virtual bool OnQuitRequest() { return false; }

  void showEvent(QShowEvent* event) override;
  void hideEvent(QHideEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void closeEvent(QCloseEvent* event) override;

 private:
  PageStyle style_;
  int32_t screenWidth_ = 0, screenHeight_ = 0;
  TemplateControls controls_;
  bool initialised_ = false;
};

}  // namespace qb
