// Drawing the quill-bee: its body, face, wings and the props of its animations.
#pragma once
#include <QImage>
#include <QPainter>

#include "companion/service/Director.h"

namespace qb::service {

// Paints the character as `state` has it now into a square of `side` pixels at the
// painter's origin. Only the bee and its props are painted; the rest stays untouched.
void PaintBee(QPainter& painter, const CharacterState& state, double side);

// At rest the bee hovers through a loop of RestFrames pictures, one for each RestFrameMs of
// its clock from 0: two bobs of its body, each with eight beats of its wings and one sway of
// its antennae, and a blink at the start of the first. Past the loop its clock draws the
// same pictures again.
inline constexpr int RestFrameMs = 64;
inline constexpr int RestBobMs = 1600;
inline constexpr int RestLoopMs = 2 * RestBobMs;
inline constexpr int RestFrames = RestLoopMs / RestFrameMs;

// Frames of that loop that are drawn alike: the one whose picture rest frame `frame` (0 to
// RestFrames - 1) shows, the earliest of them.
int RestPicture(int frame);

// The frame as a picture with a transparent surround, from which its window takes both
// its pixels and its shape.
QImage RenderBee(const CharacterState& state, int side);

}  // namespace qb::service
