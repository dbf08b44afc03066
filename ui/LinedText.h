// Text centred on writing lines or in a (ruled) box, and pictures stretched with a transparent key colour.
#pragma once
#include <QColor>
#include <QImage>
#include <QPainter>
#include <QPen>
#include <QString>

#include "core/Grid.h"

namespace qb {

enum LinedTextStyle {
  StyleBox = 0,           // a box filled with the colour, black frame
  StyleWritingLines = 1,  // two solid blue lines and a dotted blue middle line; nothing filled
  StyleRuledBox = 2,      // a box as StyleBox, ruled with grey lines like an index card
};

// The shared pens the writing lines and the ruling are drawn with.
struct LinedTextPens {
  QPen blue;        // solid, 1 pixel, 64,64,255
  QPen blueDotted;  // dotted, 1 pixel, 64,64,255
  QPen grey;        // solid, 1 pixel, 196,196,196
};

// The three pens as the game window makes them.
LinedTextPens MakeLinedTextPens();

// Writes `text` centred in `rect` in "Times New Roman" of height rect.height() / divisor
// (smaller when the text would be wider than the rectangle, as a long translation may be),
// over the background `style` asks for, filled with `colour` where the style fills.
// The box styles draw their box at the surface's origin with the rectangle's size.
void DrawLinedText(QPainter& surface, const QString& text, Rect rect, int divisor,
                   LinedTextStyle style, QColor colour, const LinedTextPens& pens);

// The band across the whole of `rect` that DrawLinedText writes its text and its writing
// lines in: one line of its font's height, centred from top to bottom.
Rect LinedTextBand(Rect rect, int divisor);

// Stretches the whole `source` onto (x, y, w, h) of the destination, leaving the
// destination unchanged wherever the source pixel equals `key` (alpha ignored).
// A null source draws nothing.
void TransparentStretchBlt(QPainter& dest, int x, int y, int w, int h, const QImage& source,
                           QRgb key);

}  // namespace qb
