// Each screen's rectangles, taken from the layout its painting and its controls use.
#include "ui/CompanionScreens.h"

#include <QSize>
#include <QWidget>

#include "core/RoundFlow.h"
#include "platform/DialogWindow.h"
#include "platform/EmbeddedWindows.h"
#include "ui/CommandButtons.h"
#include "ui/MainPainter.h"
#include "ui/RewardWonDlg.h"
#include "ui/StartIntro.h"
#include "ui/TipDlg.h"

namespace qb {

namespace {

// What the board paints in every state: the title, the reward's picture and its caption.
CompanionScreen PaintedBoard(int32_t width, int32_t height) {
  CompanionScreen screen{width, height, {}, {}};
  screen.seen.push_back(TitleRect(width, height));
  screen.seen.push_back(Inflate(RewardPanelRect(width), 4));  // with its sunken edge
  screen.seen.push_back(DescriptionRect(width));
  return screen;
}

}  // namespace

CompanionScreen BoardScreen(GameState state, int32_t width, int32_t height) {
  CompanionScreen screen = PaintedBoard(width, height);
  switch (state) {
    case StateShowingAnswer:
      screen.read.push_back(WholeFactRect(width, height));
      return screen;
    case StateCelebrating:
      screen.read.push_back(CommandButtonRect(ButtonQuestion, width, height));
      return screen;
    case StateChoosing:
    case StateTyping:
    case StateStartingRound:
      break;
  }
  for (int i = 0; i < CommandButtonCount; ++i) screen.read.push_back(CommandButtonRect(i, width, height));
  screen.read.push_back(AnswerBoxRect(width, height));
  screen.read.push_back(TipBoxRect(width, height));
  return screen;
}

CompanionScreen PausedBoardScreen(int32_t width, int32_t height) {
  CompanionScreen screen = PaintedBoard(width, height);
  screen.read.push_back(CommandButtonRect(ButtonQuestion, width, height));
  screen.read.push_back(TipBoxRect(width, height));
  return screen;
}

Rect TipBoxRect(int32_t width, int32_t height) {
  const QSize size = TipDialogSize();
  const QPoint at = CentredClientPosition(QSize(width, height), size);
  return {at.x(), at.y(), at.x() + size.width(), at.y() + size.height()};
}

CompanionScreen RewardWonScreen(int32_t width, int32_t height) {
  // Text, button and picture come from one layout result, so their rectangles belong to the same
  // screen size.
  const RewardWonLayout l = RewardWonLayoutFor(width, height);
  return {width, height, {RewardWonTitleRect(width, height), l.text, l.done}, {l.picture}};
}

CompanionScreen StartScreen(int32_t width, int32_t height, int asking) {
  // The greeting's balloon may lie over the prize box, never over the game's name.
  CompanionScreen screen{width,
                         height,
                         {IntroBannerRect(width, height), PlayGameButtonRect(width, height),
                          SettingsButtonRect(width, height)},
                         {IntroPrizeBoxRect(width, height)}};
  // With asking at 0 neither the question nor a name button is listed. Otherwise each button's
  // rectangle is worked out from its index and the total.
  if (asking > 0) screen.read.push_back(WhoIsPlayingRect(width, height, asking));
  for (int i = 0; i < asking; ++i) screen.read.push_back(PlayerButtonRect(width, height, i, asking));
  return screen;
}

CompanionScreenScope::CompanionScreenScope(Companion* companion, const CompanionScreen& screen,
                                           QWidget* page)
    : companion_(companion), page_(page) {
  // Without a companion both ends of the scope do nothing, so callers need no check of their own.
  // The page pointer is kept and used again in the destructor, so the page must outlive the scope.
  if (!companion_) return;
  companion_->EnterScreen(screen);
  if (page_) companion_->StandIn(EmbeddingWindowId(*page_));
}

CompanionScreenScope::~CompanionScreenScope() {
  if (!companion_) return;
  // The page has handed the companion's windows to the one under it as it closed.
  if (QWidget* under = page_ && page_->parentWidget() ? page_->parentWidget()->window() : nullptr)
    companion_->StandIn(EmbeddingWindowId(*under));
  // Each EnterScreen is matched by this one LeaveScreen. It comes after StandIn, the reverse of
  // the constructor's order; with no page, or a page without a parent, StandIn is skipped but the
  // screen is still left.
  companion_->LeaveScreen();
}

}  // namespace qb
