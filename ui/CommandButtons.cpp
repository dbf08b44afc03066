// Command button rectangles on the grid, and painting their faces and the answers' key numbers.
#include "ui/CommandButtons.h"

#include <QCoreApplication>
#include <QPainter>
#include <algorithm>

#include "platform/Drawing.h"
#include "platform/Fonts.h"
#include "platform/Pictures.h"

namespace qb {

namespace {

// Columns (of 5, along the width) and rows (cells along the height, shift 1).
struct Placement {
  // Columns and rows count from 0, and the last ones are included. Each button names its own
  // number of rows, so buttons of different heights can share the screen.
  int firstColumn, lastColumn, rows, firstRow, lastRow;
};
// The button index picks the entry, so the order matters. Entry 4, for example, takes the last
// column and rows 11 to 13 of 16. Entries 3 and 6 have the same place.
constexpr Placement kPlacements[CommandButtonCount] = {
    {0, 1, 4, 2, 2}, {2, 3, 4, 2, 2}, {0, 1, 4, 3, 3}, {2, 3, 4, 3, 3},
    {4, 4, 16, 11, 13}, {0, 3, 2, 0, 0}, {2, 3, 4, 3, 3},
};

Rect Place(int32_t width, int32_t height, int firstColumn, int lastColumn, int rows,
           int firstRow, int lastRow) {
  // The near edge comes from the first cell and the far edge from the last, so gaps between the
  // spanned cells belong to the rectangle. GridCell gives both edges of a cell, and unused takes
  // the one not wanted.
  Rect r;
  int32_t unused = 0;
  GridCell(width, 5, firstColumn, r.left, unused, 0);
  GridCell(width, 5, lastColumn, unused, r.right, 0);
  GridCell(height, rows, firstRow, r.top, unused, 1);
  GridCell(height, rows, lastRow, unused, r.bottom, 1);
  return r;
}

// The answer's font: "Times New Roman" of half the face's height.
// Half the face's height; a text wider than the face (a long translation) smaller, whole on
// its lines.
QFont FaceFont(QSize face, const QString& text) {
  // PaintButtonFace and KeyNumberRect both get their font here, so the key cap is measured against
  // the text as it is really drawn.
  return CreateGameFontToFit(QStringLiteral("Times New Roman"), face.height() / 2, 400, text,
                             QSize(face.width(), 0));
}

}  // namespace

Rect CommandButtonRect(int index, int32_t width, int32_t height) {
  // An index outside the table gives a default Rect instead of reading past kPlacements.
  if (index < 0 || index >= CommandButtonCount) return {};
  const Placement& p = kPlacements[index];
  return Place(width, height, p.firstColumn, p.lastColumn, p.rows, p.firstRow, p.lastRow);
}

QColor FaceColour(FaceRole role) {
  switch (role) {
    case FaceRole::Question:
      return FaceBlue;
    case FaceRole::Answer:
    case FaceRole::Blink:
      return FaceGreen;
    case FaceRole::RightAnswer:
      return FaceBrightGreen;
    case FaceRole::Plain:
      break;
  }
  return FaceGrey;
}

Rect AnswerBoxRect(int32_t width, int32_t height) { return Place(width, height, 0, 3, 4, 2, 2); }

// Multiplying before dividing keeps the precision: a box 80 high gives 70, whereas 7 / 8 alone
// would be 0 in whole numbers.
int AnswerFontHeight(Rect box) { return box.height() * 7 / 8; }

void PaintButtonFace(QImage& face, const QString& text, QColor colour, const LinedTextPens& pens) {
  if (face.isNull()) return;
  QPainter painter(&face);
  PaintButtonFace(painter, LogicalSize(face), text, colour, pens);
}

void PaintButtonFace(QPainter& painter, QSize size, const QString& text, QColor colour,
                     const LinedTextPens& pens) {
  const int32_t w = size.width();
  const int32_t h = size.height();
  const QFont font = FaceFont(size, text);
  const TextMetrics tm = MetricsOf(font);
  const int32_t textWidth = TextWidth(font, text);
  // The text's full height is centred, and the baseline follows from it. With h 100, a text height
  // of 50 and an ascent of 40, y is 25, base is 65 and middle is 45.
  const int32_t y = (h - tm.height) / 2;
  const int32_t base = y + tm.ascent;
  const int32_t middle = (y + base) / 2;
  const int32_t x = (w - textWidth) / 2;

  PrepareExactPainter(painter);
  DrawRectangle(painter, {0, 0, w, h}, MakeSolidPen(Qt::black), QBrush(colour));
  // The box is already drawn by now, so an empty text leaves a framed face without writing lines.
  if (text.isEmpty()) return;
  // The writing lines keep a tenth of the width free at each side: on a face 200 wide they run
  // from 20 to 180.
  const int32_t x1 = w / 10;
  const int32_t x2 = w - w / 10;
  const int32_t top = y + tm.internalLeading + tm.externalLeading;
  DrawLine(painter, x1, top, x2, top, pens.blue);
  DrawLine(painter, x1, base, x2, base, pens.blue);
  DrawLine(painter, x1, middle + tm.externalLeading, x2, middle + tm.externalLeading,
           pens.blueDotted);
  // The text comes after the lines so that its strokes lie over them.
  TextOut(painter, x, y, text, font, Qt::black);
}

QRect KeyNumberRect(QSize face, const QString& answerText) {
  const int h = face.height();
  const int margin = std::max(2, h / 16);
  const int textLeft = (face.width() - TextWidth(FaceFont(face, answerText), answerText)) / 2;
  // The glyphs' ink may reach a little past their advance: the gap allows for it.
  const int gap = std::max(4, h / 12);
  // On a face 96 high the margin is 6, the gap 8 and the largest side 24. Text starting at 50
  // leaves room for all 24, at 30 it cuts the side to 16, and at 20 only 6 would remain, so no cap
  // is given.
  const int side = std::min(h / 4, textLeft - gap - margin);
  // This also catches a negative side, which arises when the text starts too near the left edge.
  if (side < 10) return {};
  return QRect(margin, margin, side, side);
}

void PaintKeyNumber(QImage& face, int keyNumber, const QString& answerText) {
  if (face.isNull()) return;
  const QRect cap = KeyNumberRect(LogicalSize(face), answerText);
  if (cap.isEmpty()) return;
  QPainter painter(&face);
  painter.setRenderHint(QPainter::Antialiasing, true);
  painter.setPen(QPen(QColor(40, 40, 40), std::max(1, cap.height() / 14)));
  painter.setBrush(Qt::white);
  const qreal round = cap.height() / 5.0;
  // The half-pixel inset puts the middle of a one-pixel outline on pixel centres, keeping it crisp
  // and inside the cap.
  painter.drawRoundedRect(QRectF(cap).adjusted(0.5, 0.5, -0.5, -0.5), round, round);
  painter.setFont(CreateGameFont(QStringLiteral("MS Sans Serif"), cap.height() * 3 / 4, 700));
  painter.drawText(cap, Qt::AlignCenter, QString::number(keyNumber));
}

void PaintQuitFace(QImage& face, const QImage& picture, const LinedTextPens& pens) {
  if (face.isNull()) return;
  if (picture.isNull()) {
    // This runs before a painter is opened here, because PaintButtonFace opens its own and an
    // image takes only one active painter at a time.
    PaintButtonFace(face, QCoreApplication::translate("CommandButtons", "Quit"),
                    FaceColour(FaceRole::Plain), pens);
    return;
  }
  const QSize size = LogicalSize(face);
  QPainter painter(&face);
  StretchBlt(painter, {0, 0, size.width(), size.height()}, picture);
}

}  // namespace qb
