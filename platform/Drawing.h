// Drawing operations on QPainter with exact pixel results: rectangles, lines, stretched pictures, text by its metrics.
#pragma once
#include <QBrush>
#include <QColor>
#include <QFont>
#include <QImage>
#include <QPainter>
#include <QPen>
#include <QRect>
#include <QString>

#include "core/Grid.h"

namespace qb {

// Solid and dotted 1-pixel pens. A dotted line is 3 pixels on, 3 off, from its start.
QPen MakeSolidPen(QColor colour);
QPen MakeDottedPen(QColor colour);

// Lines and rectangles without antialiasing, so every pixel lands where it is meant to;
// text keeps its antialiasing.
void PrepareExactPainter(QPainter& painter);

// Our rectangles exclude right and bottom; Qt's QRect keeps both.
inline QRect ToQRect(Rect r) { return QRect(r.left, r.top, r.width(), r.height()); }

// The outline in the pen's colour on the outermost pixels of r, the inside filled
// with the brush; right and bottom are excluded. Qt::NoPen or Qt::NoBrush skip a part.
void DrawRectangle(QPainter& painter, Rect r, const QPen& outline, const QBrush& fill);

// Fills r (right and bottom excluded).
void FillRect(QPainter& painter, Rect r, const QBrush& brush);

// A line from (x1, y1) towards (x2, y2); the end pixel is not drawn.
void DrawLine(QPainter& painter, int x1, int y1, int x2, int y2, const QPen& pen);

// The whole picture (or the `source` part of it) stretched onto dest, pixel for
// pixel without smoothing. A null picture draws nothing.
void StretchBlt(QPainter& painter, Rect dest, const QImage& picture);
void StretchBlt(QPainter& painter, Rect dest, const QImage& picture, QRect source);

// Text with its cell's top-left at (x, y).
void TextOut(QPainter& painter, int x, int y, const QString& text, const QFont& font,
             QColor colour = Qt::black);

// Text in r: centred horizontally (else left-aligned), broken at word boundaries
// when asked, from the top, and cut off at r's sides and bottom.
// An opaque `background` fills behind each line of text; Qt::transparent leaves it.
void DrawTextInRect(QPainter& painter, Rect r, const QString& text, const QFont& font,
                    QColor colour, bool centre, bool wordBreak,
                    QColor background = Qt::transparent);

// A sunken two-pixel edge just inside r: dark above and left, light below and right.
void DrawSunkenEdge(QPainter& painter, Rect r);
// The same edge raised: light above and left, dark below and right.
void DrawRaisedEdge(QPainter& painter, Rect r);

}  // namespace qb
