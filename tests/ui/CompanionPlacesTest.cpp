// The companion on each of the game's screens at four sizes: at every stand of its scenes its frame covers nothing the screen paints or places there, and its balloon's room none of what is read.
#include <QImage>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <utility>
#include <vector>

#include "companion/CompanionScenes.h"
#include "companion/Protocol.h"
#include "core/FreePlace.h"
#include "core/RoundFlow.h"
#include "platform/Resources.h"
#include "platform/Screen.h"
#include "ui/CommandButtons.h"
#include "ui/CompanionScreens.h"
#include "ui/GameDlg.h"
#include "ui/MainPainter.h"
#include "ui/RewardWonDlg.h"
#include "ui/StartIntro.h"
#include "ui/TipDlg.h"

namespace {

using namespace qb;

struct Size {
  int32_t width, height;
};

void PrintTo(const Size& s, std::ostream* os) { *os << s.width << "x" << s.height; }

Rect FromQRect(const QRect& r) { return {r.left(), r.top(), r.left() + r.width(), r.top() + r.height()}; }

// Every stand the scenes ask for, in percentages: each praise roll's, the mistake's two,
// and where the service first shows the bee.
std::vector<std::pair<int32_t, int32_t>> SceneStands() {
  std::vector<std::pair<int32_t, int32_t>> stands{
      {MistakeStandX, MistakeStandY}, {MistakeRestX, MistakeRestY}, {5, 10}};
  for (int roll = 1; roll <= 100; ++roll) {
    const PraiseScene scene = ChoosePraiseScene(roll);
    const std::pair<int32_t, int32_t> stand{scene.xPercent, scene.yPercent};
    if (std::find(stands.begin(), stands.end(), stand) == stands.end()) stands.push_back(stand);
  }
  return stands;
}

// Where the bee stands for one stand, and its balloon's room.
struct Standing {
  Rect frame, room;
};

// Every stand on `screen`: the free place the service takes for the scene's point.
std::vector<Standing> StandingsOn(const CompanionScreen& screen) {
  std::vector<Standing> standings;
  for (const auto& [x, y] : SceneStands()) {
    const ScreenPoint wanted = PercentOfScreen({0, 0, screen.width, screen.height}, x, y);
    const std::optional<Rect> place = FreePlace(screen, protocol::FrameSide, wanted.x, wanted.y);
    EXPECT_TRUE(place) << "no place for the stand " << x << "%, " << y << "%";
    if (place) standings.push_back({*place, BalloonRoom(screen, *place)});
  }
  return standings;
}

// A colour no screen paints: every pixel not of it was painted.
const QRgb Unpainted = qRgb(1, 2, 3);

bool PaintedIn(const QImage& picture, Rect r) {
  for (int32_t y = std::max(r.top, 0); y < std::min(r.bottom, picture.height()); ++y)
    for (int32_t x = std::max(r.left, 0); x < std::min(r.right, picture.width()); ++x)
      if (picture.pixel(x, y) != Unpainted) return true;
  return false;
}

bool OnScreen(Rect r, Size s) { return r.left >= 0 && r.top >= 0 && r.right <= s.width && r.bottom <= s.height; }

bool OverlapsAny(Rect r, const std::vector<Rect>& others) {
  for (const Rect& o : others)
    if (Overlaps(r, o)) return true;
  return false;
}

class CompanionOnScreens : public ::testing::TestWithParam<Size> {
 protected:
  CompanionOnScreens() {
    SetScreenSizeForTesting(QSize(GetParam().width, GetParam().height));
    game = std::make_unique<CGameDlg>();
    game->CreateCommandButtons();
    GameRecords records;
    BuildCardTable(records.cards, records.tips);
    SetDefaults(records.settings);
    ResetPlayerRecord(records.player);
    // The longest description there is runs past the screen's edge.
    std::memset(records.settings.rewardDescription[4], 'W', RewardDescriptionSize - 1);
    records.settings.rewardDescription[4][RewardDescriptionSize - 1] = '\0';
    records.player.rounds[0].rewardId = FirstRewardBitmap + 4;
    records.player.rounds[0].factCount = 25;
    game->SetRecords(records);
  }
  ~CompanionOnScreens() override { SetScreenSizeForTesting({}); }

  // The board painted in `state` (the widest fact, the review banner as asked).
  QImage Painted(GameState state, bool review) const {
    const Size s = GetParam();
    RoundState round;
    round.gameState = state;
    round.isReview = review;
    round.pulseOn = true;
    for (int i = 0; i < game->records().cards.cardCount; ++i)
      if (std::strcmp(game->records().cards.cards[i].question, "12 x 12 =") == 0) round.currentCard = i;
    QImage picture(s.width, s.height, QImage::Format_RGB32);
    picture.fill(Unpainted);
    QPainter painter(&picture);
    const GameRecords& r = game->records();
    PaintMain(painter, BoardState{r.player, r.settings, r.cards, round, s.width, s.height,
                                  game->brushLightGrey(), game->linedTextPens()});
    return picture;
  }

  // The controls of the board: every command button and the answer box as the window
  // places them, and the tip's box as the tip dialog opens, centred.
  std::vector<Rect> BoardControls() const {
    std::vector<Rect> controls;
    for (int i = 0; i < CommandButtonCount; ++i) controls.push_back(FromQRect(game->commandButton(i)->geometry()));
    controls.push_back(FromQRect(game->answerBox()->geometry()));
    const CTipDlg tip;
    const Size s = GetParam();
    const QPoint at((s.width - tip.width()) / 2, (s.height - tip.height()) / 2);
    controls.push_back(FromQRect(QRect(at, tip.size())));
    return controls;
  }

  std::unique_ptr<CGameDlg> game;
};

TEST_P(CompanionOnScreens, OnTheBoardTheBeeCoversNoneOfItAndItsBalloonNoControlNorTheTip) {
  const std::vector<Rect> controls = BoardControls();
  for (GameState state : {StateChoosing, StateTyping}) {
    const QImage plain = Painted(state, false), review = Painted(state, true);
    for (const Standing& at : StandingsOn(BoardScreen(state, GetParam().width, GetParam().height))) {
      SCOPED_TRACE(std::to_string(at.frame.left) + "," + std::to_string(at.frame.top));
      EXPECT_TRUE(OnScreen(at.frame, GetParam()));
      EXPECT_FALSE(PaintedIn(plain, at.frame));
      EXPECT_FALSE(PaintedIn(review, at.frame));
      EXPECT_FALSE(OverlapsAny(at.frame, controls));
      EXPECT_FALSE(OverlapsAny(at.room, controls));
    }
  }
}

TEST_P(CompanionOnScreens, WhileTheAnswerIsShownTheBeeAndItsBalloonKeepOffTheFact) {
  const QImage fact = Painted(StateShowingAnswer, false);
  for (const Standing& at : StandingsOn(BoardScreen(StateShowingAnswer, GetParam().width, GetParam().height))) {
    EXPECT_TRUE(OnScreen(at.frame, GetParam()));
    EXPECT_FALSE(PaintedIn(fact, at.frame));
    EXPECT_FALSE(PaintedIn(fact, at.room));
  }
}

TEST_P(CompanionOnScreens, WhileARightAnswerIsCelebratedTheBeeAndItsBalloonKeepOffTheQuestion) {
  const Rect question = FromQRect(game->commandButton(ButtonQuestion)->geometry());
  for (const Standing& at : StandingsOn(BoardScreen(StateCelebrating, GetParam().width, GetParam().height))) {
    EXPECT_TRUE(OnScreen(at.frame, GetParam()));
    EXPECT_FALSE(Overlaps(at.frame, question));
    EXPECT_FALSE(Overlaps(at.room, question));
  }
}

TEST_P(CompanionOnScreens, OnTheRewardWonPageTheBeeStandsInTheMargins) {
  const Size s = GetParam();
  const CRewardWonDlg page(game.get());
  const RewardWonLayout painted = RewardWonLayoutFor(s.width, s.height);
  const Rect done = FromQRect(page.doneButton()->geometry());
  const Rect title = RewardWonTitleRect(s.width, s.height);
  for (const Standing& at : StandingsOn(RewardWonScreen(s.width, s.height))) {
    EXPECT_TRUE(OnScreen(at.frame, s));
    EXPECT_FALSE(OverlapsAny(at.frame, {title, painted.picture, painted.text, done}));
    EXPECT_FALSE(OverlapsAny(at.room, {title, painted.text, done}));
  }
}

TEST_P(CompanionOnScreens, OnTheStartScreenTheBeeGreetsBesideTheBannerTheBoxAndTheButtons) {
  const Size s = GetParam();
  // Asking nobody, and asking who of eight children is playing.
  for (int asking : {0, 8}) {
    SCOPED_TRACE(asking);
    std::vector<Rect> read{IntroBannerRect(s.width, s.height), PlayGameButtonRect(s.width, s.height),
                           SettingsButtonRect(s.width, s.height)};
    if (asking > 0) read.push_back(WhoIsPlayingRect(s.width, s.height, asking));
    for (int i = 0; i < asking; ++i) read.push_back(PlayerButtonRect(s.width, s.height, i, asking));
    for (const Standing& at : StandingsOn(StartScreen(s.width, s.height, asking))) {
      EXPECT_TRUE(OnScreen(at.frame, s));
      EXPECT_FALSE(OverlapsAny(at.frame, read));
      EXPECT_FALSE(Overlaps(at.frame, IntroPrizeBoxRect(s.width, s.height)));
      EXPECT_FALSE(OverlapsAny(at.room, read));
    }
  }
}

// The band the bee keeps off on the reward won page holds all of the background's
// lettering: under it, down to a third of the picture, the middle is plain.
TEST(RewardWonTitle, HoldsAllOfTheBackgroundsLettering) {
  const QImage background = LoadBitmap(352);
  if (background.isNull()) GTEST_SKIP() << "pictures not built in";
  const Rect band = RewardWonTitleRect(background.width(), background.height());
  for (int y = band.bottom; y < background.height() / 3; ++y)
    for (int x = background.width() / 4; x < background.width() * 3 / 4; ++x)
      ASSERT_GE(qGray(background.pixel(x, y)), 90) << x << "," << y;
}

INSTANTIATE_TEST_SUITE_P(Screens, CompanionOnScreens,
                         ::testing::Values(Size{800, 600}, Size{1024, 768}, Size{1280, 1024},
                                           Size{1920, 1080}),
                         [](const ::testing::TestParamInfo<Size>& info) {
                           return std::to_string(info.param.width) + "x" + std::to_string(info.param.height);
                         });

}  // namespace
