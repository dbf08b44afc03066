// The seven command buttons' places on the screen grid, the answer box's place, the face colours and the face painter.
#pragma once
#include <QColor>
#include <QImage>
#include <QString>

#include "core/Grid.h"
#include "core/Ports.h"
#include "ui/LinedText.h"

namespace qb {

// Command button `index` has the control id CommandIdBase + index.
inline constexpr int CommandIdBase = 5000;

// The colours a command button's face is filled with, and the role each one shows.
inline constexpr QRgb FaceGrey = qRgb(184, 184, 184);         // plain
inline constexpr QRgb FaceBlue = qRgb(184, 184, 255);         // the question
inline constexpr QRgb FaceGreen = qRgb(184, 255, 184);        // the answers; the blinking question
inline constexpr QRgb FaceBrightGreen = qRgb(0, 255, 0);      // the blinking right answer
QColor FaceColour(FaceRole role);

// Button `index` (0..6) on a screen of width x height.
Rect CommandButtonRect(int index, int32_t width, int32_t height);
// The answer box: over answer buttons 0 and 1 and the gap between them.
Rect AnswerBoxRect(int32_t width, int32_t height);
// The answer box's font height: seven eighths of the box.
int AnswerFontHeight(Rect box);

// Paints a whole face: a black-framed box of the colour and, unless the text is empty,
// the text centred on writing lines in "Times New Roman" of half the face's height (smaller
// when the text would be wider than the face, as a long translation may be).
// A face made with MakeScaledImage is laid out in its logical pixels and drawn at its
// device pixels, so lines and text stay sharp on a screen of any device pixel ratio.
void PaintButtonFace(QImage& face, const QString& text, QColor colour, const LinedTextPens& pens);
// The same face painted at the painter's origin, `size` in its logical pixels.
void PaintButtonFace(QPainter& painter, QSize size, const QString& text, QColor colour,
                     const LinedTextPens& pens);

// The key that answers with an answer face, 1 to 4, small in its top-left corner: a white
// key cap, as large as a quarter of the face's height where that leaves a gap before
// `answerText` as PaintButtonFace centres it, smaller where not, and left out when no cap
// of a readable size fits there.
void PaintKeyNumber(QImage& face, int keyNumber, const QString& answerText);
// Where the key cap lies on a face of that size, left of the answer's text; an
// empty rectangle when none fits.
QRect KeyNumberRect(QSize face, const QString& answerText);

// The Quit face: the whole picture drawn onto it (rendered at the face's pixel size, it
// lands pixel for pixel); without the picture, a grey face reading "Quit", so the way
// out is never blank.
void PaintQuitFace(QImage& face, const QImage& picture, const LinedTextPens& pens);

}  // namespace qb
