// Painting the game window: the title, the reward puzzle, its description, the review banner and the whole fact.
#pragma once
#include <QBrush>
#include <QPainter>

#include "core/CardTable.h"
#include "core/Grid.h"
#include "core/PlayerRecord.h"
#include "core/PracticePlan.h"
#include "core/RoundState.h"
#include "core/SettingsRecord.h"
#include "ui/LinedText.h"

namespace qb {

// Everything a paint reads; nothing of it is changed by painting.
struct BoardState {
  const PlayerRecord& player;
  const SettingsRecord& settings;
  const CardTable& cards;
  const RoundState& round;  // gameState, isReview, currentCard and pulseOn
  int32_t screenWidth, screenHeight;
  QBrush brushLightGrey;
  LinedTextPens pens;
  // The reward's puzzle as the practice plan shows it; none: the round block's (RoundPuzzle).
  const PuzzleView* puzzle = nullptr;
};

Rect TitleRect(int32_t width, int32_t height);
// Piece i (0..24) of the panel's 5 x 5 puzzle.
Rect PieceRect(Rect panel, int piece);
// n times, moves each edge inward by a quarter of the inclusive width or height.
Rect ShrinkByQuarters(Rect r, int n);
// Where the review banner lies over the panel.
Rect ReviewBannerRect(Rect panel);
// The description font's height for a panel.
int DescriptionFontHeight(Rect panel);
// Where the reward's description is written under the panel: one line of its font, from
// the panel's left edge to the screen's right edge, however long the text.
Rect DescriptionRect(int32_t screenWidth);
// The fact written whole while the answer is shown: its band across the screen.
Rect WholeFactRect(int32_t screenWidth, int32_t screenHeight);

// The game window's paint by state.
void PaintMain(QPainter& painter, const BoardState& state);
// Title, reward panel and description.
void PaintBoard(QPainter& painter, const BoardState& state);

}  // namespace qb
