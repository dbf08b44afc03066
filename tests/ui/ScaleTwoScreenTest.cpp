// On a screen of two device pixels per pixel: the windows keep their layout and draw every picture from a render at the screen's pixels.
#include <QApplication>
#include <QCoreApplication>
#include <QPushButton>
#include <QScreen>
#include <QTimerEvent>
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "platform/BitmapButton.h"
#include "platform/Drawing.h"
#include "platform/Resources.h"
#include "platform/Screen.h"
#include "ui/CommandButtons.h"
#include "ui/GameDlg.h"
#include "ui/MainPainter.h"
#include "ui/RewardChoiceDlg.h"
#include "ui/RewardWonDlg.h"
#include "ui/SettingsDlg.h"
#include "ui/StartIntro.h"
#include "ui/StartScreenDlg.h"
#include "ui/TipDlg.h"

namespace qb {
namespace {

constexpr int kScale = 2;
constexpr QRgb kWhite = 0xFFFFFFFF;

// The device pixels a logical rectangle covers in an image of the screen's pixels.
QImage DevicePart(const QImage& image, QRect logical) {
  QImage part = image.copy(QRect(logical.topLeft() * kScale, logical.size() * kScale));
  part.setDevicePixelRatio(1);
  return part.convertToFormat(QImage::Format_RGB32);
}

QImage Grab(QWidget& widget) {
  return widget.grab().toImage().convertToFormat(QImage::Format_RGB32);
}

QSize Twice(QRect r) { return r.size() * kScale; }

// A game window on the 1024 x 768 screen whose round's reward is 304, wholly shown.
struct Game {
  CGameDlg window;
  Game() {
    GameRecords records;
    BuildCardTable(records.cards, records.tips);
    SetDefaults(records.settings);
    for (int i = 0; i < RewardCount; ++i) records.settings.offerReward[i] = 1;
    ResetPlayerRecord(records.player);
    records.player.rounds[0].rewardId = 304;
    window.SetRecords(records);
    window.CreateCommandButtons();
    window.setGeometry(0, 0, 1024, 768);
  }
};

class ScaleTwoScreen : public testing::Test {
 protected:
  void SetUp() override {
    ASSERT_EQ(QGuiApplication::primaryScreen()->devicePixelRatio(), kScale);
    ASSERT_EQ(ScreenSize(), QSize(1024, 768));
    if (BitmapSize(304).isEmpty()) GTEST_SKIP() << "pictures not built in";
  }
};

TEST_F(ScaleTwoScreen, GameWindowKeepsItsLayoutAndItsFacesHaveTheScreensPixels) {
  Game game;
  for (int i = 0; i < CommandButtonCount; ++i) {
    const QRect r = ToQRect(CommandButtonRect(i, 1024, 768));
    EXPECT_EQ(game.window.commandButton(i)->geometry(), r) << i;
    EXPECT_EQ(game.window.faceImage(i).size(), Twice(r)) << i;
    EXPECT_EQ(game.window.faceImage(i).devicePixelRatio(), kScale) << i;
  }
  // A face's 1-pixel frame is two device pixels, crisp.
  const QImage& face = game.window.faceImage(0);
  EXPECT_EQ(face.pixel(50, 0), qRgb(0, 0, 0));
  EXPECT_EQ(face.pixel(50, 1), qRgb(0, 0, 0));
  EXPECT_EQ(face.pixel(50, 2), FaceColour(FaceRole::Plain).rgb());
}

// What a window shows of one picture, and the render at the screen's pixels it must be.
struct Shown {
  QImage shown;
  QImage expected;
  bool keyed = false;  // white in the render shows what lies under it
};

struct PictureCase {
  const char* what;
  std::function<Shown()> look;
};

void PrintTo(const PictureCase& c, std::ostream* os) { *os << c.what; }

class PictureOnScreen : public ScaleTwoScreen, public testing::WithParamInterface<PictureCase> {};

TEST_P(PictureOnScreen, IsTheRenderAtTheScreensPixels) {
  const Shown s = GetParam().look();
  ASSERT_FALSE(s.expected.isNull());
  ASSERT_EQ(s.shown.size(), s.expected.size());
  int wrong = 0;
  for (int y = 0; y < s.expected.height(); ++y)
    for (int x = 0; x < s.expected.width(); ++x) {
      const QRgb e = s.expected.pixel(x, y);
      if (s.keyed && e == kWhite) continue;
      wrong += s.shown.pixel(x, y) != e;
    }
  EXPECT_EQ(wrong, 0);
}

Shown RewardPiece() {
  Game game;
  const Rect p = PieceRect(RewardPanelRect(1024), 24);  // the last piece drawn: none covers it
  const QRect dest(p.left, p.top, p.width() + 1, p.height() + 1);
  const QSize d = Twice(dest);
  const QImage picture = LoadBitmap(304, d * 5);
  const QPoint corner(4 * d.width(), 4 * d.height());
  return {DevicePart(Grab(game.window), dest), picture.copy(QRect(corner, d))};
}

Shown QuitFace() {
  Game game;
  const QRect r = game.window.commandButton(ButtonQuit)->geometry();
  return {DevicePart(Grab(game.window), r), LoadBitmap(145, Twice(r))};
}

Shown TitleBanner() {
  Game game;
  const QRect r = ToQRect(TitleRect(1024, 768));
  return {DevicePart(Grab(game.window), r), LoadBitmap(144, Twice(r)), true};
}

Shown ChoiceFace() {
  Game game;
  CRewardChoiceDlg dialog(&game.window);
  const QImage& face = dialog.choiceButton(5)->face();
  const QRect r = ToQRect(ChoiceLayoutFor(5, 1024, 768).face);
  EXPECT_EQ(face.size(), Twice(r));
  return {face.convertToFormat(QImage::Format_RGB32), LoadBitmap(305, Twice(r))};
}

Shown RewardWonPicture() {
  Game game;  // in its first round, whose reward is 304
  CRewardWonDlg dialog(&game.window);
  const QRect r = ToQRect(RewardWonLayoutFor(1024, 768).picture);
  return {DevicePart(Grab(dialog), r), LoadBitmap(304, Twice(r))};
}

Shown RewardWonBackground() {
  Game game;
  CRewardWonDlg dialog(&game.window);
  const QRect corner(0, 0, 300, 200);  // clear of the picture, the sentence and Done
  const QImage page = LoadBitmap(352, QSize(1024, 768) * kScale);
  return {DevicePart(Grab(dialog), corner), DevicePart(page, corner)};
}

Shown Blackboard() {
  CTipDlg dialog;
  dialog.tipText = "";
  const QRect board(QPoint(2, 2), BitmapSize(138));  // inside the dialog's 2-pixel frame
  return {DevicePart(Grab(dialog), board), LoadBitmap(138, Twice(board))};
}

Shown SettingsPicture() {
  SettingsRecord record{};
  SetDefaults(record);
  CSettingsDlg dialog(record);
  const QRect r = dialog.pictureRect();
  const QRect inside = r.adjusted(1, 1, -1, -1);  // the frame's black border lies over it
  const QImage picture = LoadBitmap(300, Twice(r));
  return {DevicePart(Grab(dialog), inside),
          picture.copy(QRect(QPoint(kScale, kScale), Twice(inside)))};
}

Shown StartScreenBanner() {
  Game game;
  CStartScreenDlg dialog(game.window);
  dialog.setTickIntervalForTesting(3600 * 1000);  // only the ticks sent here
  dialog.show();
  QCoreApplication::processEvents();
  EXPECT_EQ(dialog.canvas().devicePixelRatio(), kScale);
  while (game.window.intro().step < IntroPauseBeforeBox) {
    QTimerEvent tick(dialog.timerId());
    QCoreApplication::sendEvent(&dialog, &tick);
  }
  const QRect r = ToQRect(IntroBannerRect(1024, 768));
  return {DevicePart(dialog.canvas(), r), LoadBitmap(144, Twice(r)), true};
}

INSTANTIATE_TEST_SUITE_P(
    Pictures, PictureOnScreen,
    testing::Values(PictureCase{"RewardPiece", RewardPiece}, PictureCase{"QuitFace", QuitFace},
                    PictureCase{"TitleBanner", TitleBanner}, PictureCase{"ChoiceFace", ChoiceFace},
                    PictureCase{"RewardWonPicture", RewardWonPicture},
                    PictureCase{"RewardWonBackground", RewardWonBackground},
                    PictureCase{"Blackboard", Blackboard},
                    PictureCase{"SettingsPicture", SettingsPicture},
                    PictureCase{"StartScreenBanner", StartScreenBanner}),
    [](const auto& info) { return std::string(info.param.what); });

}  // namespace
}  // namespace qb
