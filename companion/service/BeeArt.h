// Drawing the quill-bee: its body, face, wings and the props of its animations.
#pragma once
#include <QImage>
#include <QPainter>

#include "companion/service/Director.h"

namespace qb::service {

// Paints the character as `state` has it now into a square of `side` pixels at the
// painter's origin. Only the bee and its props are painted; the rest stays untouched.
void PaintBee(QPainter& painter, const CharacterState& state, double side);

// The frame as a picture with a transparent surround, from which its window takes both
// its pixels and its shape.
QImage RenderBee(const CharacterState& state, int side);

}  // namespace qb::service
