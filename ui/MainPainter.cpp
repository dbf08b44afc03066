// The game window's painting: board, puzzle pieces growing with mastery, pulse, banner and whole fact.
#include "ui/MainPainter.h"

#include <algorithm>

#include "core/RoundFlow.h"
#include "platform/Drawing.h"
#include "platform/Fonts.h"
#include "platform/Pictures.h"
#include "platform/Resources.h"
#include "resources/ResourceNames.h"
#include "ui/CoreTexts.h"

namespace qb {

namespace {

constexpr int WholeFactDivisor = 5;  // the fact's font is a fifth of the screen's height

QFont DescriptionFont(Rect panel) {
  return CreateGameFont(QStringLiteral("Kidprint"), DescriptionFontHeight(panel), 400);
}

// Lines from the top-left corner round to the top-left again: every pixel of the
// rectangle's border with right and bottom included.
void DrawOutline(QPainter& painter, Rect q, const QPen& pen) {
  DrawLine(painter, q.left, q.top, q.right, q.top, pen);
  DrawLine(painter, q.right, q.top, q.right, q.bottom, pen);
  DrawLine(painter, q.right, q.bottom, q.left, q.bottom, pen);
  DrawLine(painter, q.left, q.bottom, q.left, q.top, pen);
}

// Copies one piece of the picture so that it covers q with its right and bottom
// included: neighbouring pieces overlap by a pixel and leave no seams. The picture
// is rendered five pieces of exactly that size across and down, so the piece is
// copied one device pixel for one, as sharp as the art, whatever size it grows to.
// Every piece at one growth level has the same size, so the round's picture is
// rendered at a few sizes only.
void CopyPiece(QPainter& painter, int bitmap, int piece, Rect q) {
  const Rect dest{q.left, q.top, q.right + 1, q.bottom + 1};
  const QSize d = DevicePixels(QSize(dest.width(), dest.height()), DeviceScale(painter));
  const QImage picture = LoadBitmap(bitmap, d * PuzzleSide);
  const int c = piece % PuzzleSide, r = piece / PuzzleSide;
  StretchBlt(painter, dest, picture, QRect(QPoint(c * d.width(), r * d.height()), d));
}

}  // namespace

Rect TitleRect(int32_t width, int32_t height) {
  return {width * 10 / 640, height * 2 / 480, width * 190 / 640, height * 32 / 480};
}

Rect PieceRect(Rect panel, int piece) {
  const int32_t w1 = panel.right - panel.left + 1;
  const int32_t h1 = panel.bottom - panel.top + 1;
  const int r = piece / PuzzleSide, c = piece % PuzzleSide;
  Rect p;
  p.left = panel.left + w1 * c / PuzzleSide;
  p.top = panel.top + h1 * r / PuzzleSide;
  p.right = p.left + w1 / PuzzleSide;
  p.bottom = p.top + h1 / PuzzleSide;
  return p;
}

Rect ShrinkByQuarters(Rect r, int n) {
  for (int i = 0; i < n; ++i) {
    const int32_t dx = (r.right - r.left + 1) / 4;
    const int32_t dy = (r.bottom - r.top + 1) / 4;
    r = {r.left + dx, r.top + dy, r.right - dx, r.bottom - dy};
  }
  return r;
}

Rect ReviewBannerRect(Rect panel) {
  const int32_t side = panel.right - panel.left;
  const int32_t dx = side * 7 / 128;
  const int32_t dy = side * 32 / 128;
  return {panel.left + dx, panel.top + dy, panel.right - dx, panel.bottom - dy};
}

int DescriptionFontHeight(Rect panel) { return (panel.bottom - panel.top + 1) / 8; }

Rect DescriptionRect(int32_t screenWidth) {
  const Rect panel = RewardPanelRect(screenWidth);
  const int32_t line = MetricsOf(DescriptionFont(panel)).height;
  return {panel.left, panel.bottom + line, std::max(screenWidth, panel.left), panel.bottom + 2 * line};
}

Rect WholeFactRect(int32_t screenWidth, int32_t screenHeight) {
  return LinedTextBand({0, 0, screenWidth, screenHeight}, WholeFactDivisor);
}

void PaintBoard(QPainter& painter, const BoardState& s) {
  const Rect title = TitleRect(s.screenWidth, s.screenHeight);
  TransparentStretchBlt(painter, title.left, title.top, title.width(), title.height(),
                        BitmapFor(painter, TitleBannerBitmap, title), qRgb(255, 255, 255));

  const Rect panel = RewardPanelRect(s.screenWidth);
  DrawSunkenEdge(painter, Inflate(panel, 4));

  const PuzzleView puzzle = s.puzzle ? *s.puzzle : RoundPuzzle(s.player);
  const int32_t rewardId = puzzle.rewardId;
  const bool knownReward = rewardId >= FirstRewardBitmap && rewardId < FirstRewardBitmap + RewardCount;
  if (knownReward && !BitmapSize(rewardId).isEmpty()) {
    const QPen black = MakeSolidPen(Qt::black);
    for (int i = 0; i < RoundFactLimit; ++i) {
      const Rect p = PieceRect(panel, i);
      if (i >= puzzle.pieces) {
        CopyPiece(painter, rewardId, i, p);
        continue;
      }
      const int32_t k = puzzle.pieceFact[i];
      const int32_t level = std::clamp(puzzle.pieceLevel[i], 0, MasteryMastered);
      if (k == s.round.currentCard && !s.round.isReview) {
        Rect q = ShrinkByQuarters(p, 3 - level);
        if (s.round.pulseOn) {
          CopyPiece(painter, rewardId, i, q);
        } else {
          FillRect(painter, q, s.brushLightGrey);
        }
        --q.right;
        --q.bottom;
        DrawOutline(painter, q, black);
      } else if (level <= 1 && k != s.round.currentCard) {
        continue;  // a piece still hidden
      } else {
        CopyPiece(painter, rewardId, i, ShrinkByQuarters(p, 4 - level));
      }
    }
  }
  if (knownReward) {
    const QString description = QString::fromLatin1(
        RewardDescriptionText(s.settings, rewardId - FirstRewardBitmap).c_str());
    const Rect line = DescriptionRect(s.screenWidth);
    TextOut(painter, line.left, line.top, description, DescriptionFont(panel));
  }
}

void PaintMain(QPainter& painter, const BoardState& s) {
  PrepareExactPainter(painter);
  switch (s.round.gameState) {
    case StateChoosing:
    case StateTyping:
      PaintBoard(painter, s);
      if (s.round.isReview)
        DrawBitmap(painter, ReviewBannerRect(RewardPanelRect(s.screenWidth)), ReviewBitmap);
      break;
    case StateShowingAnswer: {
      const FlashCard& card = s.cards.cards[s.round.currentCard];
      DrawLinedText(painter, FactText(card), {0, 0, s.screenWidth, s.screenHeight},
                    WholeFactDivisor, StyleWritingLines, Qt::white, s.pens);
      break;
    }
    case StateCelebrating:
    case StateStartingRound:
      break;
  }
}

}  // namespace qb
