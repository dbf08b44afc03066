// The quill-bee in vector form: a round yellow bee with big eyes, flapping wings, white
// gloves and a feather quill, posed for each animation by a few numbers.
#include "companion/service/BeeArt.h"

#include <QPainterPath>
#include <QRadialGradient>
#include <QLinearGradient>
#include <algorithm>
#include <cmath>

namespace qb::service {
namespace {

// Everything is laid out on a 200 x 200 board, scaled into the frame with a margin so
// the antennae and the overshoot of the showing animation are not cut off.
constexpr double Board = 200;
constexpr double Margin = 14;
const QColor Outline(45, 30, 15);
const QColor Stripe(62, 40, 18);
const QPointF ShoulderL(68, 128), ShoulderR(132, 128);
const QPointF RestHandL(56, 152), RestHandR(144, 152);

// The defaults are the bee at rest. Fields such as book, quill, question, swirl and sparkle are
// amounts from 0 (not drawn) to 1 (full size), so a scene only sets what it changes and fades it
// in and out by its held value.
struct Pose {
  double dx = 0, dy = 0, angle = 0, scale = 1;
  QPointF handL = RestHandL, handR = RestHandR;
  double eyesHappy = 0;   // 0 open eyes .. 1 happy closed arcs
  double blink = 0;
  double lookX = 0, lookY = 0;
  double mouthOpen = 0;
  double worried = 0;
  double blush = 0.35;
  double flapHz = 5;
  double antenna = 0;     // extra antenna wiggle
  // A page is drawn only for values strictly between -1 and 1, so the default of -1 means no page
  // is turning.
  double book = 0, pageTurn = -1;
  double quill = 0, ink = 0;
  double question = 0, questionTilt = 0;
  double swirl = 0;
  double sparkle = 0;
};

double Clamp01(double t) { return std::clamp(t, 0.0, 1.0); }
// Slope is zero at both ends, so movements start and stop gently: 0.25 gives about 0.16, 0.5 gives
// 0.5.
double Smooth(double t) { t = Clamp01(t); return t * t * (3 - 2 * t); }
// 0 -> 1 over [a, b] of t, smoothly.
double Ramp(double t, double a, double b) { return Smooth((t - a) / (b - a)); }
QPointF Mix(QPointF a, QPointF b, double t) { return a + (b - a) * t; }
// With a whole or half number of cycles this is back at 0 when t reaches 1. The scenes rely on
// that to finish their lively part without a jump into the return.
double Wave(double t, double cycles) { return std::sin(t * 2 * M_PI * cycles); }

// Once in each loop of the hovering at rest, at its start, for about a seventh of a second.
bool Blinking(double clockMs) { return std::fmod(clockMs, RestLoopMs) < 140; }

// The pose at time t (0..1) of an animation; a return animation runs its scene back to rest.
void PoseAnimation(Pose& pose, const std::string& name, double t, double clock) {
  // The length test keeps the subtraction from wrapping round on short names, and a name that is
  // just "Return" is not taken for a return. "GreetReturn" plays the scene "Greet" backwards.
  const bool back = name.size() > 6 && name.compare(name.size() - 6, 6, "Return") == 0;
  const std::string scene = back ? name.substr(0, name.size() - 6) : name;
  // How far into the scene's held pose: rises at the start, falls through the return.
  const double held = back ? 1 - Smooth(t) : Ramp(t, 0, 0.2);
  // A return starts with held at 1, the value the forward scene ended on, and the waves have died
  // out by then. Dropping the lively part therefore leaves no visible step. A name that matches no
  // scene changes nothing in the pose.
  const double live = back ? 0 : 1;  // the lively part plays only forwards

  if (scene == "Greet") {
    const QPointF up(158, 66);
    pose.handR = Mix(RestHandR, up + QPointF(10 * Wave(t, 3) * live, 0), held);
    pose.angle = -6 * held;
    // Half a sine over the first 0.3 of the scene: deepest, 6 units down, at t = 0.15 and zero
    // from 0.3 on. It is added to dy so the hovering underneath carries on.
    pose.dy += 6 * std::sin(Clamp01(t / 0.3) * M_PI) * live;  // a little bow
    pose.eyesHappy = 0.3 * held;
    pose.antenna = held;
    pose.mouthOpen = 0.4 * held;
  } else if (scene == "Wave") {
    const QPointF up(162, 58);
    pose.handR = Mix(RestHandR, up + QPointF(16 * Wave(t, 4) * live, 4 * Wave(t, 8) * live), held);
    pose.handL = Mix(RestHandL, QPointF(48, 138), held);
    pose.dx += 6 * Wave(t, 2) * live;
    pose.angle = -5 * Wave(t, 2) * live;
    pose.eyesHappy = held;
    pose.mouthOpen = 0.3 * held;
  } else if (scene == "Congratulate") {
    // Hooray arms, then a loop-the-loop with sparkles everywhere.
    pose.handL = Mix(RestHandL, QPointF(52, 92), held);
    pose.handR = Mix(RestHandR, QPointF(148, 92), held);
    // The loop runs while t goes from 0.15 to 0.85. Halfway round, theta is pi, so the bee is 44
    // units up (y grows downwards) and its scale is down to 0.67. It ends at -360 degrees, which
    // looks the same as the 0 the return starts from.
    const double loop = Smooth(Ramp(t, 0.15, 0.85)) * live;
    const double theta = 2 * M_PI * loop;
    pose.dx += 22 * std::sin(theta);
    pose.dy += -22 * (1 - std::cos(theta));
    pose.angle = -360 * loop;
    pose.scale = 1 - 0.33 * std::sin(M_PI * loop);
    pose.sparkle = back ? held : Ramp(t, 0.05, 0.3);
    pose.eyesHappy = held;
    pose.mouthOpen = 0.6 * held;
    pose.flapHz = 5 + 6 * live;
  } else if (scene == "Pleased") {
    // One and a half cycles, made positive, are three hops of 12 units, the last of which lands
    // exactly at t = 1.
    pose.dy += -12 * std::fabs(Wave(t, 1.5)) * live;
    pose.handL = Mix(RestHandL, QPointF(70, 120), held);
    pose.handR = Mix(RestHandR, QPointF(130, 120), held);
    pose.eyesHappy = held;
    pose.blush = 0.35 + 0.65 * held;
    pose.antenna = held;
  } else if (scene == "Read") {
    pose.book = held;
    pose.handL = Mix(RestHandL, QPointF(72, 152), held);
    pose.handR = Mix(RestHandR, QPointF(128, 152), held);
    pose.lookY = 5 * held;
    pose.lookX = 3 * Wave(t, 2) * live * held;
    // Maps the ramp's 0..1 to -1..1, so a single page turns between t = 0.45 and 0.75. On the way
    // back no page moves.
    pose.pageTurn = back ? -1 : Ramp(t, 0.45, 0.75) * 2 - 1;
    pose.angle = 4 * held;
  } else if (scene == "Uncertain") {
    pose.angle = 14 * held;
    pose.handR = Mix(RestHandR, QPointF(116, 114), held);
    pose.lookX = 4 * held, pose.lookY = -5 * held;
    pose.worried = held;
    pose.question = back ? held : Ramp(t, 0.15, 0.35);
    pose.questionTilt = 10 * Wave(t, 2) * live;
  } else if (scene == "Confused") {
    pose.handR = Mix(RestHandR, QPointF(138 + 7 * Wave(t, 5) * live, 44), held);
    pose.handL = Mix(RestHandL, QPointF(50, 140), held);
    pose.angle = -8 * held;
    pose.lookX = 5 * Wave(t, 1.5) * live * held;
    pose.lookY = -3 * held;
    pose.worried = held;
    pose.swirl = back ? held : Ramp(t, 0.1, 0.3);
    pose.antenna = held;
  } else if (scene == "Write") {
    pose.quill = held;
    // On the return the ink stays complete while the sheet shrinks away with the quill amount, so
    // the writing does not undo itself. Forwards, the hand's x runs from 78 to 130 along with it.
    pose.ink = back ? 1 : Ramp(t, 0.2, 0.95);
    // The quill's nib follows the ink line across the sheet.
    const double x = 78 + 52 * pose.ink;
    pose.handR = Mix(RestHandR, QPointF(x, 146 + 4 * Wave(t, 7) * live), held);
    pose.handL = Mix(RestHandL, QPointF(66, 176), held);
    // The gaze goes from 4 units left to 4 units right as the ink advances, keeping to the writing
    // hand.
    pose.lookY = 7 * held, pose.lookX = (-4 + 8 * pose.ink) * held;
    pose.angle = 3 * held;
  }
  (void)clock;
}

// The order matters: hovering sets dy first, the animation adds to it or overrides other fields,
// and heading and speech then act on the result. Presence comes last because it multiplies the
// scale and adds to the angle of whatever pose the bee has.
Pose PoseFor(const CharacterState& state) {
  Pose pose;
  const double clock = state.clockMs / 1000.0;
  pose.dy = 3 * std::sin(clock * 2 * M_PI * 1000 / RestBobMs);  // hovering
  if (!state.animation.empty()) PoseAnimation(pose, state.animation, state.animationTime, clock);
  if (state.heading != 0) {
    // Flying tilts the bee by 12 degrees per unit of heading, on top of the scene's own tilt, but
    // replaces the scene's wing rate.
    pose.angle += 12 * state.heading;
    pose.flapHz = 10;
  }
  // The larger value wins, so talking never closes a mouth the scene holds open. Taking the
  // absolute sine gives 6.4 openings a second, twice the 3.2 cycles.
  if (state.speaking) pose.mouthOpen = std::max(pose.mouthOpen, std::fabs(std::sin(clock * 2 * M_PI * 3.2)));
  // A blink now and then, unless the eyes are already closed with joy.
  if (Blinking(state.clockMs)) pose.blink = 1;
  // Coming and going: the bee spins in from a dot and spins back to one.
  const double p = Clamp01(state.presence);
  // At p = 0 the growth is 0, and at p = 1 it would be 1 with no turn, so skipping the block there
  // causes no jump. At p = 0.5 grow is about 1.09, the spin factor 0.7 and the turn -135 degrees,
  // which leaves a scale of about 0.76.
  if (p < 1) {
    const double c = 1.70158;
    const double grow = 1 + (c + 1) * std::pow(p - 1, 3) + c * std::pow(p - 1, 2);  // overshoots a little
    // Turned on its side the bee is wider than it is upright: it spins smaller, so
    // the antennae stay inside the frame its window is cut to.
    const double spinning = std::sin(M_PI * (1 - p));
    // The max stops rounding near p = 0 from producing a negative scale, which would mirror the
    // bee.
    pose.scale *= std::max(0.0, grow) * (1 - 0.3 * spinning);
    pose.angle += -270 * (1 - p);
  }
  return pose;
}

QPainterPath Circle(QPointF c, double r) {
  QPainterPath path;
  path.addEllipse(c, r, r);
  return path;
}

// The wing is drawn upright with its root at the origin, so the rotation swings it about the root.
// The two wings get opposite base angles and opposite flaps, which makes them mirror each other.
void PaintWing(QPainter& p, QPointF root, double baseAngle, double flap) {
  p.save();
  p.translate(root);
  p.rotate(baseAngle + flap);
  QPainterPath wing;
  wing.addEllipse(QPointF(0, -30), 19, 33);
  QLinearGradient shine(QPointF(-19, -60), QPointF(19, 0));
  shine.setColorAt(0, QColor(250, 254, 255));
  shine.setColorAt(1, QColor(185, 225, 250));
  p.setPen(QPen(Outline, 3));
  p.setBrush(shine);
  p.drawPath(wing);
  p.setPen(QPen(QColor(120, 170, 210), 2, Qt::SolidLine, Qt::RoundCap));
  p.drawLine(QPointF(0, -6), QPointF(0, -50));
  p.drawLine(QPointF(0, -30), QPointF(-10, -46));
  p.restore();
}

// side is -1 for the left arm and 1 for the right, and bows the elbow outwards. The same curve is
// stroked 9 wide and then 5 wide, leaving a dark rim of 2 on each edge.
void PaintArm(QPainter& p, QPointF shoulder, QPointF hand, double side) {
  const QPointF mid = (shoulder + hand) / 2 + QPointF(6 * side, 6);
  QPainterPath arm(shoulder);
  arm.quadTo(mid, hand);
  p.setBrush(Qt::NoBrush);
  p.setPen(QPen(Outline, 9, Qt::SolidLine, Qt::RoundCap));
  p.drawPath(arm);
  p.setPen(QPen(Stripe, 5, Qt::SolidLine, Qt::RoundCap));
  p.drawPath(arm);
}

void PaintHand(QPainter& p, QPointF hand) {
  p.setPen(QPen(Outline, 2.5));
  p.setBrush(QColor(255, 255, 255));
  p.drawEllipse(hand, 8, 8);
}

void PaintBody(QPainter& p) {
  QPainterPath body;
  body.addEllipse(QPointF(100, 140), 40, 38);
  QRadialGradient fur(QPointF(88, 126), 58);
  fur.setColorAt(0, QColor(255, 236, 120));
  fur.setColorAt(1, QColor(246, 180, 20));
  // The sting first, so the body's outline overlaps its root.
  QPainterPath sting(QPointF(92, 174));
  sting.lineTo(100, 192);
  sting.lineTo(108, 174);
  sting.closeSubpath();
  p.setPen(QPen(Outline, 3, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  p.setBrush(Stripe);
  p.drawPath(sting);
  p.setBrush(fur);
  p.drawPath(body);
  p.save();
  // The stripes are plain rectangles wider than the body, and the clip gives them its curve. They
  // also cover the inner half of the outline, which is why the body is stroked again after the
  // restore has dropped the clip.
  p.setClipPath(body);
  p.setPen(Qt::NoPen);
  p.setBrush(Stripe);
  for (double y : {128.0, 150.0, 171.0}) p.drawRect(QRectF(50, y, 100, 11));
  p.restore();
  p.setPen(QPen(Outline, 3));
  p.setBrush(Qt::NoBrush);
  p.drawPath(body);
}

void PaintAntenna(QPainter& p, QPointF root, QPointF tip) {
  QPainterPath stalk(root);
  // The control point sits almost at the tip's height, so the stalk climbs first and then bends
  // outwards to its knob.
  stalk.quadTo(QPointF((root.x() + tip.x()) / 2, tip.y() + 4), tip);
  p.setBrush(Qt::NoBrush);
  p.setPen(QPen(Outline, 3.5, Qt::SolidLine, Qt::RoundCap));
  p.drawPath(stalk);
  p.setPen(QPen(Outline, 2.5));
  p.setBrush(Stripe);
  p.drawEllipse(tip, 6.5, 6.5);
}

void PaintHead(QPainter& p, const Pose& pose, double clock) {
  // At rest the antennae sway once in each bob, so the hovering repeats; lively, twice a second.
  const double restSway = 1000.0 / RestBobMs;
  // With antenna at 0 the sway is 2 units at 0.625 times a second, once per 1600 ms bob. With
  // antenna at 1 it is 6 units at twice a second. The tips take it with opposite signs, so they
  // move together and apart.
  const double wiggle =
      (2 + 4 * pose.antenna) * std::sin(clock * 2 * M_PI * (restSway + (2 - restSway) * pose.antenna));
  PaintAntenna(p, QPointF(86, 40), QPointF(68 + wiggle, 10));
  PaintAntenna(p, QPointF(114, 40), QPointF(132 - wiggle, 10));

  QRadialGradient fur(QPointF(86, 62), 62);
  fur.setColorAt(0, QColor(255, 240, 140));
  fur.setColorAt(1, QColor(248, 190, 30));
  p.setPen(QPen(Outline, 3));
  p.setBrush(fur);
  p.drawPath(Circle(QPointF(100, 78), 46));

  // Cheeks.
  QColor cheek(255, 120, 130);
  cheek.setAlphaF(std::clamp(pose.blush, 0.0, 1.0));
  p.setPen(Qt::NoPen);
  p.setBrush(cheek);
  p.drawEllipse(QPointF(68, 98), 9, 5.5);
  p.drawEllipse(QPointF(132, 98), 9, 5.5);

  // Eyes: big and round, or closed in joy, or shut for a blink.
  for (double ex : {81.0, 119.0}) {
    const QPointF eye(ex, 78);
    // The eyes switch at 0.5 instead of blending: the greeting's 0.3 leaves them open. Joy is
    // tested before the blink, so a blink never shows on eyes already closed in an arc.
    if (pose.eyesHappy > 0.5) {
      QPainterPath arc(eye + QPointF(-10, 4));
      arc.quadTo(eye + QPointF(0, -12), eye + QPointF(10, 4));
      p.setBrush(Qt::NoBrush);
      p.setPen(QPen(Outline, 4, Qt::SolidLine, Qt::RoundCap));
      p.drawPath(arc);
    } else if (pose.blink > 0.5) {
      QPainterPath lid(eye + QPointF(-11, 0));
      lid.quadTo(eye + QPointF(0, 7), eye + QPointF(11, 0));
      p.setBrush(Qt::NoBrush);
      p.setPen(QPen(Outline, 4, Qt::SolidLine, Qt::RoundCap));
      p.drawPath(lid);
    } else {
      p.setPen(QPen(Outline, 2.5));
      p.setBrush(Qt::white);
      p.drawEllipse(eye, 13, 16);
      const QPointF pupil = eye + QPointF(pose.lookX, 2 + pose.lookY * 0.8);
      p.setPen(Qt::NoPen);
      p.setBrush(QColor(40, 28, 60));
      p.drawEllipse(pupil, 8.5, 10);
      p.setBrush(Qt::white);
      p.drawEllipse(pupil + QPointF(-3, -4), 3.2, 3.2);
      p.drawEllipse(pupil + QPointF(3, 4), 1.4, 1.4);
    }
    if (pose.worried > 0.1) {  // brows up in the middle
      p.setPen(QPen(Outline, 3, Qt::SolidLine, Qt::RoundCap));
      const double lift = 5 * pose.worried;
      // The sign flips between the eyes so that the end nearer the middle of the face is the one
      // raised, by up to 5 units.
      const double inner = ex < 100 ? 8 : -8;
      p.drawLine(eye + QPointF(-inner, -22), eye + QPointF(inner, -22 - lift));
    }
  }

  // Mouth: a smile, a wobbly line when unsure, open while talking.
  const QPointF mouth(100, 104);
  p.setPen(QPen(Outline, 3, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  // An open mouth comes before the worried one, so an unsure bee still moves its lips when it
  // speaks. The value is capped at 1, so the opening h stays at 12 or less.
  if (pose.mouthOpen > 0.08) {
    const double h = 3 + 9 * std::min(1.0, pose.mouthOpen);
    QPainterPath open(mouth + QPointF(-10, -2));
    open.cubicTo(mouth + QPointF(-8, h + 2), mouth + QPointF(8, h + 2), mouth + QPointF(10, -2));
    open.closeSubpath();
    p.setBrush(QColor(150, 40, 50));
    p.drawPath(open);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(240, 110, 120));
    p.drawEllipse(mouth + QPointF(0, h * 0.62), 5, h * 0.28);
  } else if (pose.worried > 0.5) {
    QPainterPath wobble(mouth + QPointF(-9, 2));
    wobble.cubicTo(mouth + QPointF(-4, -3), mouth + QPointF(2, 6), mouth + QPointF(9, 0));
    p.setBrush(Qt::NoBrush);
    p.drawPath(wobble);
  } else {
    QPainterPath smile(mouth + QPointF(-12, -3));
    smile.quadTo(mouth + QPointF(0, 10), mouth + QPointF(12, -3));
    p.setBrush(Qt::NoBrush);
    p.drawPath(smile);
  }
}

void PaintBook(QPainter& p, double amount, double pageTurn) {
  // Below this amount the prop would be too small to see, and the scaling would nearly collapse
  // the drawing to a point. The other props use the same limit.
  if (amount <= 0.01) return;
  p.save();
  p.translate(100, 150);
  p.scale(amount, amount);
  p.setPen(QPen(Outline, 2.5, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  p.setBrush(QColor(205, 55, 60));
  p.drawRoundedRect(QRectF(-34, -22, 68, 42), 4, 4);
  p.setBrush(QColor(255, 250, 235));
  QPainterPath left(QPointF(0, -17));
  left.quadTo(-15, -22, -30, -18);
  left.lineTo(-30, 15);
  left.quadTo(-15, 11, 0, 16);
  left.closeSubpath();
  // The right page is the left one mirrored about the spine at x = 0, so a change to the left
  // page's shape carries over.
  QPainterPath right = QTransform().scale(-1, 1).map(left);
  p.drawPath(left);
  p.drawPath(right);
  p.setPen(QPen(QColor(150, 150, 170), 1.5));
  for (int i = 0; i < 4; ++i) {
    const double y = -10 + 7 * i;
    p.drawLine(QPointF(-26, y), QPointF(-5, y + 1));
    p.drawLine(QPointF(5, y + 1), QPointF(26, y));
  }
  if (pageTurn > -1 && pageTurn < 1) {  // a page turning over from right to left
    p.setPen(QPen(Outline, 2));
    p.setBrush(QColor(250, 244, 222));
    p.save();
    // The turning page is the right page squeezed towards the spine. At -0.5 it has half its width
    // on the right, at 0 it is edge on, and at 0.5 the scale is negative and lays it over the left
    // page.
    p.scale(-pageTurn, 1);
    p.drawPath(right);
    p.restore();
  }
  p.restore();
}

void PaintPaper(QPainter& p, double amount, double ink) {
  if (amount <= 0.01) return;
  p.save();
  p.translate(100, 168);
  p.rotate(-4);
  p.scale(amount * 1.25, amount * 1.25);
  p.setPen(QPen(Outline, 2.5, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  p.setBrush(QColor(255, 248, 225));
  QPainterPath sheet(QPointF(-30, -14));
  sheet.lineTo(30, -14);
  sheet.quadTo(36, 0, 30, 14);
  sheet.lineTo(-30, 14);
  sheet.quadTo(-36, 0, -30, -14);
  p.drawPath(sheet);
  // The ink line the quill leaves behind: a little row of loops.
  QPainterPath line(QPointF(-22, 2));
  // One step is one unit along the sheet from -22 to 22: ink of 0.5 makes 22 steps and ends in the
  // middle. With no steps the path holds only its starting point and is not drawn.
  const int steps = static_cast<int>(44 * std::clamp(ink, 0.0, 1.0));
  for (int i = 1; i <= steps; ++i) line.lineTo(-22 + i, 2 - 4 * std::fabs(std::sin(i * 0.45)));
  p.setBrush(Qt::NoBrush);
  p.setPen(QPen(QColor(30, 40, 140), 2.6, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  if (steps > 0) p.drawPath(line);
  p.restore();
}

void PaintQuill(QPainter& p, QPointF hand, double amount) {
  if (amount <= 0.01) return;
  p.save();
  p.translate(hand);
  p.scale(amount * 1.4, amount * 1.4);
  // The quill is built upright around the hand at the origin; turning it clockwise brings the nib
  // to the lower left and the feather to the upper right.
  p.rotate(35);
  // Nib at the bottom (0, 18), feather rising above the hand.
  QPainterPath feather(QPointF(0, 10));
  feather.cubicTo(QPointF(-16, -10), QPointF(-10, -40), QPointF(4, -52));
  feather.cubicTo(QPointF(12, -36), QPointF(12, -10), QPointF(0, 10));
  QLinearGradient plume(QPointF(0, -52), QPointF(0, 10));
  plume.setColorAt(0, QColor(120, 200, 255));
  plume.setColorAt(1, QColor(250, 250, 255));
  p.setPen(QPen(Outline, 2.2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  p.setBrush(plume);
  p.drawPath(feather);
  p.drawLine(QPointF(0, 18), QPointF(2, -44));
  p.setBrush(QColor(30, 30, 40));
  QPainterPath nib(QPointF(-2.5, 10));
  nib.lineTo(0, 20);
  nib.lineTo(2.5, 10);
  nib.closeSubpath();
  p.drawPath(nib);
  p.restore();
}

void PaintQuestionMark(QPainter& p, double amount, double tilt) {
  if (amount <= 0.01) return;
  p.save();
  p.translate(164, 40);
  p.rotate(tilt);
  // Grows ahead of the amount and meets it at 1: an amount of 0.5 already shows the mark at 0.65
  // of its size.
  const double pop = amount < 1 ? amount * (1 + 0.3 * std::sin(amount * M_PI)) : 1;
  p.scale(pop, pop);
  QFont font("DejaVu Sans");
  font.setBold(true);
  font.setPixelSize(54);
  QPainterPath mark;
  // The glyph is added as a path so that it can be outlined and filled like the other props.
  mark.addText(-16, 20, font, "?");
  p.setPen(QPen(Outline, 3, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  p.setBrush(QColor(150, 90, 230));
  p.drawPath(mark);
  p.restore();
}

void PaintSwirl(QPainter& p, double amount, double clock) {
  if (amount <= 0.01) return;
  p.save();
  p.translate(44, 30);
  // 240 degrees a second, so a full turn takes one and a half seconds.
  p.rotate(clock * 240);
  p.scale(amount, amount);
  QPainterPath spiral(QPointF(0, 0));
  // Angle and radius grow together: after 60 steps the spiral has made nearly two turns and
  // reached a radius of 18.
  for (int i = 1; i <= 60; ++i) {
    const double a = i * 0.2, r = i * 0.3;
    spiral.lineTo(r * std::cos(a), r * std::sin(a));
  }
  p.setBrush(Qt::NoBrush);
  p.setPen(QPen(Outline, 6, Qt::SolidLine, Qt::RoundCap));
  p.drawPath(spiral);
  p.setPen(QPen(QColor(90, 170, 255), 3, Qt::SolidLine, Qt::RoundCap));
  p.drawPath(spiral);
  p.restore();
}

void PaintSparkles(QPainter& p, double amount, double clock) {
  if (amount <= 0.01) return;
  const QPointF spots[] = {{28, 40}, {172, 32}, {18, 130}, {182, 122}, {100, 14}, {40, 184}, {164, 180}};
  int i = 0;
  for (QPointF spot : spots) {
    // Runs between 0.1 and 1, so a star never vanishes completely. The offset by index keeps the
    // seven from twinkling in step.
    const double twinkle = 0.55 + 0.45 * std::sin(clock * 9 + i * 1.7);
    const double r = 11 * amount * twinkle;
    QPainterPath star;
    // Eight corners, alternately at the full radius and at 0.32 of it, make a star with four
    // points that slowly turns with the clock.
    for (int k = 0; k < 8; ++k) {
      const double a = k * M_PI / 4 + clock * 2;
      const double radius = k % 2 == 0 ? r : r * 0.32;
      const QPointF at = spot + QPointF(radius * std::cos(a), radius * std::sin(a));
      if (k == 0) star.moveTo(at); else star.lineTo(at);
    }
    star.closeSubpath();
    p.setPen(QPen(Outline, 2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(i % 2 ? QColor(255, 225, 60) : QColor(255, 150, 210));
    p.drawPath(star);
    ++i;
  }
}

}  // namespace

// Nothing is painted while the character is off the screen or not yet present. The outer save and
// restore give the caller its transform, pens and hints back.
void PaintBee(QPainter& painter, const CharacterState& state, double side) {
  if (!state.onScreen || state.presence <= 0) return;
  const Pose pose = PoseFor(state);
  if (pose.scale <= 0.01) return;
  const double clock = state.clockMs / 1000.0;
  painter.save();
  painter.setRenderHint(QPainter::Antialiasing);
  painter.scale(side / (Board + 2 * Margin), side / (Board + 2 * Margin));
  // The frame spans 228 units, the board of 200 plus both margins. The board starts 19.6 units
  // down instead of 14, which leaves more room above for the antennae and 8.4 below.
  painter.translate(Margin, Margin * 1.4);

  // Sparkles and swirls stay put while the bee loops and tilts.
  PaintSparkles(painter, pose.sparkle * std::min(1.0, pose.scale), clock);

  painter.save();
  // Transforms apply to the drawing last to first: the point (100, 112) goes to the origin, the
  // bee is scaled and turned there, and is then put back with its offset. It thus spins about its
  // own middle and not the frame's corner.
  painter.translate(100 + pose.dx, 112 + pose.dy);
  painter.rotate(pose.angle);
  painter.scale(pose.scale, pose.scale);
  painter.translate(-100, -112);

  const double flap = 22 * std::sin(clock * 2 * M_PI * pose.flapHz);
  // Painted from back to front. Wings go behind the body, the sheet over the body but under the
  // arms, and the book over head and arms. The hands come after the book so they hold it, and the
  // right one after the quill so it grips the shaft.
  PaintWing(painter, QPointF(84, 104), -38, -flap);
  PaintWing(painter, QPointF(116, 104), 38, flap);
  PaintBody(painter);
  PaintPaper(painter, pose.quill, pose.ink);
  PaintArm(painter, ShoulderL, pose.handL, -1);
  PaintArm(painter, ShoulderR, pose.handR, 1);
  PaintHead(painter, pose, clock);
  PaintBook(painter, pose.book, pose.pageTurn);
  PaintHand(painter, pose.handL);
  PaintQuill(painter, pose.handR, pose.quill);
  PaintHand(painter, pose.handR);
  painter.restore();

  // Drawn after the restore, so the mark and the swirl keep their place above the bee however it
  // tilts.
  PaintQuestionMark(painter, pose.question, pose.questionTilt);
  PaintSwirl(painter, pose.swirl, clock);
  painter.restore();
}

int RestPicture(int frame) {
  // The second bob of the loop is the first one again, but for the blink at the start of the first.
  constexpr int bob = RestBobMs / RestFrameMs;
  const int earlier = frame - bob;
  // Frame 28 maps to 3, whose time of 192 ms is past the blink. Frames 25 to 27 keep their own
  // pictures, since frames 0 to 2 have the eyes shut. Frames below 25 have nothing earlier and
  // return themselves.
  return earlier >= 0 && !Blinking(earlier * RestFrameMs) ? earlier : frame;
}

QImage RenderBee(const CharacterState& state, int side) {
  QImage image(side, side, QImage::Format_ARGB32_Premultiplied);
  // A new QImage holds undefined pixels, and PaintBee leaves everything around the bee untouched,
  // so the fill is what makes the surround transparent.
  image.fill(Qt::transparent);
  QPainter painter(&image);
  PaintBee(painter, state, side);
  painter.end();
  return image;
}

}  // namespace qb::service
