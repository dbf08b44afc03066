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
#include "companion/service/Director.h"
#include "companion/service/Request.h"
#include "companion/service/Stage.h"
#include "tests/companion/ListeningVoice.h"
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

// The bee as the service moves it, on this screen size with the real frame.
struct ServiceBee {
  ListeningVoice voice;
  service::Director director;
  explicit ServiceBee(Size s) : director(voice, s.width, s.height, protocol::FrameSide) {}
  void Feed(const std::string& line) { director.Receive(service::ParseRequest(line)); }
  Rect frame() const {
    const auto x = static_cast<int32_t>(director.state().x), y = static_cast<int32_t>(director.state().y);
    return {x, y, x + protocol::FrameSide, y + protocol::FrameSide};
  }
};

// Every screen the board shows before its answers take input again: the celebration, the
// whole fact, and the companion's pause over a card.
std::vector<std::pair<const char*, CompanionScreen>> ScreensBeforeAnswers(Size s) {
  return {{"celebrating", BoardScreen(StateCelebrating, s.width, s.height)},
          {"showing the answer", BoardScreen(StateShowingAnswer, s.width, s.height)},
          {"paused", PausedBoardScreen(s.width, s.height)}};
}

// From the moment the card takes answers again (its screen has reached the service) the bee
// is off every control, in flight as at rest: sampled every 5 ms of the service's clock.
TEST_P(CompanionOnScreens, FromTheMomentACardTakesAnswersTheBeeIsOffItsControlsInFlightToo) {
  const Size s = GetParam();
  const std::vector<Rect> controls = BoardControls();
  for (const auto& [name, before] : ScreensBeforeAnswers(s)) {
    for (GameState answering : {StateChoosing, StateTyping}) {
      for (const auto& [x, y] : SceneStands()) {
        SCOPED_TRACE(std::string(name) + " at " + std::to_string(x) + "%, " + std::to_string(y) + "%");
        ServiceBee bee(s);
        const ScreenPoint at = PercentOfScreen({0, 0, s.width, s.height}, x, y);
        bee.Feed("show 1");
        bee.Feed(protocol::ScreenRequest(before));
        bee.Feed(protocol::MoveRequest(at.x, at.y, 0));
        bee.director.Advance(3000);
        bee.Feed(protocol::ScreenRequest(BoardScreen(answering, s.width, s.height)));
        for (int ms = 0; ms <= 3000; ms += 5) {
          ASSERT_FALSE(OverlapsAny(bee.frame(), controls))
              << ms << " ms after the card took answers, at " << bee.frame().left << "," << bee.frame().top;
          bee.director.Advance(5);
        }
      }
    }
  }
}

// A glide asked for while a card takes answers (a reaction's last move, come late) goes
// nowhere over the controls on its way either.
TEST_P(CompanionOnScreens, AGlideWhileACardTakesAnswersPassesOverNoControl) {
  const Size s = GetParam();
  const std::vector<Rect> controls = BoardControls();
  const CompanionScreen board = BoardScreen(StateChoosing, s.width, s.height);
  for (const auto& [fromX, fromY] : SceneStands()) {
    for (const auto& [toX, toY] : SceneStands()) {
      SCOPED_TRACE(std::to_string(fromX) + "%," + std::to_string(fromY) + "% to " + std::to_string(toX) + "%," +
                   std::to_string(toY) + "%");
      ServiceBee bee(s);
      const ScreenPoint from = PercentOfScreen({0, 0, s.width, s.height}, fromX, fromY);
      const ScreenPoint to = PercentOfScreen({0, 0, s.width, s.height}, toX, toY);
      bee.Feed("show 1");
      bee.Feed(protocol::ScreenRequest(board));
      bee.Feed(protocol::MoveRequest(from.x, from.y, 0));
      bee.Feed(protocol::MoveRequest(to.x, to.y, CompanionMoveSpeed));
      for (int ms = 0; ms <= 3000; ms += 5) {
        ASSERT_FALSE(OverlapsAny(bee.frame(), controls)) << ms << " ms into the glide";
        bee.director.Advance(5);
      }
    }
  }
}

// On every screen of the board, at every stand, the balloon of the longest words the bee
// says covers nothing the screen has to be read (the question, the tip that opens over a
// card; every control while the card takes answers), the reward's picture nor its caption:
// it is laid out in a smaller type, or not shown, rather than spill over them.
TEST_P(CompanionOnScreens, NoBalloonCoversAControlTheTipTheRewardsPictureOrItsCaption) {
  const Size s = GetParam();
  const std::vector<Rect> controls = BoardControls();
  const std::vector<Rect> reward{Inflate(RewardPanelRect(s.width), 4), DescriptionRect(s.width)};
  const QString farewell = QString::fromLatin1(FarewellText);
  const QString texts[] = {QStringLiteral("Awesome!"), farewell, farewell + QLatin1Char(' ') + farewell};
  std::vector<std::pair<const char*, CompanionScreen>> screens = ScreensBeforeAnswers(s);
  screens.push_back({"choosing", BoardScreen(StateChoosing, s.width, s.height)});
  screens.push_back({"typing", BoardScreen(StateTyping, s.width, s.height)});
  const QRect screenRect(0, 0, s.width, s.height);
  for (const auto& [name, screen] : screens) {
    // Over the answers only while no input is taken.
    const bool live = std::string(name) == "choosing" || std::string(name) == "typing";
    for (const Standing& at : StandingsOn(screen)) {
      for (const QString& text : texts) {
        SCOPED_TRACE(std::string(name) + " at " + std::to_string(at.frame.left) + "," +
                     std::to_string(at.frame.top) + ": " + text.toStdString());
        const QRect frame(at.frame.left, at.frame.top, protocol::FrameSide, protocol::FrameSide);
        const QRect room(at.room.left, at.room.top, at.room.right - at.room.left, at.room.bottom - at.room.top);
        const auto fitted = service::FitBalloon(text, frame, room & screenRect);
        if (!fitted) continue;
        const Rect window = FromQRect(fitted->second.window);
        EXPECT_TRUE(OnScreen(window, s));
        EXPECT_FALSE(OverlapsAny(window, reward));
        EXPECT_FALSE(OverlapsAny(window, screen.read));
        EXPECT_FALSE(OverlapsAny(window, screen.seen));
        // Beside the bee, not over its face.
        const int32_t quarter = protocol::FrameSide / 4;
        EXPECT_TRUE(window.bottom <= at.frame.top + quarter || window.top >= at.frame.bottom - quarter);
        if (live) {
          EXPECT_FALSE(OverlapsAny(window, controls));
        }
      }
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
