// The tip dialog: blackboard picture, the sentence centred and word-wrapped in white, and OK.
#include "ui/TipDlg.h"

#include <QPainter>
#include <QPushButton>

#include "platform/DialogTemplate.h"
#include "platform/DialogWindow.h"
#include "platform/Drawing.h"
#include "platform/Fonts.h"
#include "platform/Pictures.h"
#include "platform/Resources.h"
#include "resources/ResourceNames.h"
#include "ui/CoreTexts.h"

namespace qb {

namespace {
constexpr int TextMargin = 30;
// The raised frame round the dialog; the board and OK keep their places inside it.
constexpr int FrameWidth = 2;

// The template's client size (its layout is for the dialog font's 6 x 13 base units).
QSize ClientSize() {
  if (const DialogTemplate* t = FindDialogTemplate(TipTemplate)) return DialogSizeInPixels(*t);
  return QSize(400, 287);
}

}  // namespace

QSize TipDialogSize() { return ClientSize() + QSize(2 * FrameWidth, 2 * FrameWidth); }

CTipDlg::CTipDlg(QWidget* parent) : QDialog(parent) {
  setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint);
  CentreOnScreen(*this);
  KeepFromMinimising(*this);
  ok_ = new QPushButton(tr("OK"), this);
  ok_->setDefault(true);
  ok_->setFont(CreateGameFont(QStringLiteral("MS Sans Serif"), 13));
  connect(ok_, &QPushButton::clicked, this, &QDialog::accept);
  QRect ok(67, 248, 263, 27);
  if (const DialogTemplate* t = FindDialogTemplate(TipTemplate)) {
    if (const DialogControl* c = t->control(1)) ok = ControlRectInPixels(*t, *c);
  }
  // A frameless window has no frame of its own; without one the dialog's silver would
  // run into the silver game window under it.
  setFixedSize(TipDialogSize());
  ok_->setGeometry(ok.translated(FrameWidth, FrameWidth));
}

void PaintTip(QPainter& painter, const char* tipText) {
  const QSize board = BitmapSize(TipBoardBitmap);
  if (board.isEmpty()) return;
  DrawBitmap(painter, {0, 0, board.width(), board.height()}, TipBoardBitmap);
  const Rect text{TextMargin, TextMargin, board.width() - TextMargin, board.height() - TextMargin};
  DrawTextInRect(painter, text, TipText(tipText),
                 CreateGameFont(QStringLiteral("Kidprint"), 28, 400), Qt::white, true, true);
}

void CTipDlg::showEvent(QShowEvent* event) {
  // The sentence is only painted: a screen reader takes it as the dialog's name.
  setAccessibleName(TipText(tipText));
  QDialog::showEvent(event);
}

void CTipDlg::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  PrepareExactPainter(painter);
  DrawRaisedEdge(painter, {0, 0, width(), height()});
  painter.translate(FrameWidth, FrameWidth);
  PaintTip(painter, tipText);
}

}  // namespace qb
