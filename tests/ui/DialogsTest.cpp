// The reward choice, reward won and tip dialogs: layout, the reward a click or the keys return, the tip on its board.
#include <QApplication>
#include <QKeyEvent>
#include <QPainter>
#include <QPushButton>
#include <QTimer>
#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "platform/BitmapButton.h"
#include "platform/Resources.h"
#include "platform/Screen.h"
#include "tests/support/Keyboard.h"
#include "ui/GameDlg.h"
#include "ui/RewardChoiceDlg.h"
#include "ui/RewardWonDlg.h"
#include "ui/TipDlg.h"

namespace {

using namespace qb;

// Rect holds its right and bottom edges one past the last pixel, while QRect takes a width and a
// height: {72, 60, 232, 228} becomes 160 x 168 at (72, 60).
QRect Q(Rect r) { return QRect(r.left, r.top, r.width(), r.height()); }

// The screen size is fixed so the pixel figures below hold on whatever display runs the tests. The
// empty size afterwards takes the setting back, since it would otherwise outlive the test.
class DialogTest : public ::testing::Test {
 protected:
  void SetUp() override { SetScreenSizeForTesting(QSize(1024, 768)); }
  void TearDown() override { SetScreenSizeForTesting({}); }
};

TEST_F(DialogTest, RewardChoiceLayoutAt1024x768) {
  // The button lies 24 pixels inside its cell on each side (48 + 24 = 72, 256 - 24 = 232), and the
  // face is 24 smaller than the button each way: 160 - 24 = 136, 168 - 24 = 144.
  const ChoiceLayout l = ChoiceLayoutFor(0, 1024, 768);
  EXPECT_EQ(l.cell, (Rect{48, 36, 256, 252}));
  EXPECT_EQ(l.button, (Rect{72, 60, 232, 228}));
  EXPECT_EQ(l.face.width(), 136);
  EXPECT_EQ(l.face.height(), 144);
  EXPECT_EQ(l.description, (Rect{24, 240, 280, 456}));
  // Place 11 is row 2, column 3 of a grid four wide with a step of 240 pixels: left 48 + 3 * 240 =
  // 768, top 36 + 2 * 240 = 516.
  EXPECT_EQ(ChoiceLayoutFor(11, 1024, 768).cell, (Rect{768, 516, 976, 732}));
}

// The game window with settings whose offers and descriptions `change` sets.
template <class Change>
void ChangeSettings(CGameDlg& game, Change change) {
  // The records are changed in a copy and handed back whole, so whatever `change` leaves alone
  // stays as the game had it.
  GameRecords records = game.records();
  change(records.settings);
  game.SetRecords(records);
}

TEST_F(DialogTest, OfferedRewardsFillTheTopRowAndAClickReturnsTheRewardIndex) {
  CGameDlg game;
  ChangeSettings(game, [](SettingsRecord& s) {
    for (int i = 0; i < RewardCount; ++i) s.offerReward[i] = (i == 2 || i == 5 || i == 9);
  });
  CRewardChoiceDlg dialog(&game);
  ASSERT_EQ(dialog.offeredCount(), 3);
  for (int k = 0; k < 3; ++k) {
    // Buttons and command ids count the places on the page, not the rewards: places 0, 1 and 2
    // hold rewards 2, 5 and 9.
    EXPECT_EQ(dialog.choiceButton(k)->commandId(), ChoiceIdBase + k);
    EXPECT_EQ(dialog.choiceButton(k)->geometry(), Q(ChoiceLayoutFor(k, 1024, 768).button));
    EXPECT_EQ(dialog.choiceButton(k)->face().size(), QSize(136, 144));
  }
  // With three pictures shown the places end at 2, so 3 is refused.
  EXPECT_FALSE(dialog.OnChoice(3));
  // exec() blocks in its own event loop, so the click is queued beforehand and runs once that loop
  // turns. Place 1 must come back as reward 5.
  QTimer::singleShot(0, &dialog, [&] { dialog.choiceButton(1)->click(); });
  EXPECT_EQ(dialog.exec(), 5);
}

TEST_F(DialogTest, RewardChoiceIgnoresEscapeAndEnterAndOffersAllWhenNoneIsOffered) {
  CGameDlg game;
  ChangeSettings(game, [](SettingsRecord& s) {
    for (int& offer : s.offerReward) offer = 0;
  });
  CRewardChoiceDlg dialog(&game);
  EXPECT_EQ(dialog.offeredCount(), RewardCount);
  EXPECT_EQ(dialog.choiceButton(11)->geometry(), Q(ChoiceLayoutFor(11, 1024, 768).button));
  QTimer::singleShot(0, &dialog, [&] {
    // Four ways out that a plain dialog would take. The keys are sent to the dialog itself, not to
    // a button holding the focus. Had one of them ended the page, exec() would not return 11.
    dialog.reject();
    QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
    QApplication::sendEvent(&dialog, &escape);
    QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
    QApplication::sendEvent(&dialog, &enter);
    dialog.close();
    // A second queued call lets the event loop turn once more, so that anything the attempts left
    // pending is handled before the page is checked.
    QTimer::singleShot(0, &dialog, [&] {
      EXPECT_TRUE(dialog.isVisible());
      dialog.choiceButton(11)->click();
    });
  });
  EXPECT_EQ(dialog.exec(), 11);
}

// The arrows move the frame on the page's grid, four to a row, and stop at its edges;
// Enter or Space chooses the picture it is on.
TEST_F(DialogTest, ArrowsMoveTheFocusFrameAndEnterOrSpaceChooses) {
  CGameDlg game;
  // Rewards 0 and 2 to 7 are shown: four in the top row, three below. From place 1 on, place and
  // reward differ by one, so place 5 is reward 6.
  ChangeSettings(game, [](SettingsRecord& s) {
    for (int i = 0; i < RewardCount; ++i) s.offerReward[i] = i != 1 && i < 8;
  });
  struct Case {
    std::vector<int> keys;
    int framed;  // the picture chosen, counted among those shown
  };
  // The frame starts at place 0. Down and Right go 0, 4, 5. Three Rights reach 3, and Down stays
  // there because place 7 is empty. In the last case the third Right stops at 6, the end of the
  // short row, and Up leads to 2.
  const Case cases[] = {
      {{Qt::Key_Return}, 0},
      {{Qt::Key_Right, Qt::Key_Right, Qt::Key_Enter}, 2},
      {{Qt::Key_Left, Qt::Key_Up, Qt::Key_Space}, 0},
      {{Qt::Key_Down, Qt::Key_Right, Qt::Key_Return}, 5},
      {{Qt::Key_Right, Qt::Key_Right, Qt::Key_Right, Qt::Key_Down, Qt::Key_Space}, 3},
      {{Qt::Key_Down, Qt::Key_Right, Qt::Key_Right, Qt::Key_Right, Qt::Key_Up, Qt::Key_Return}, 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.framed);
    CRewardChoiceDlg dialog(&game);
    ASSERT_EQ(dialog.offeredCount(), 7);
    QTimer::singleShot(0, &dialog, [&] {
      ASSERT_TRUE(QTest::qWaitForWindowActive(&dialog));
      EXPECT_TRUE(dialog.choiceButton(0)->showsFocusFrame());  // Enter's choice is framed
      // The last key makes the choice and may close the page, so the frame is checked after the
      // moves and before that key.
      for (size_t i = 0; i + 1 < c.keys.size(); ++i) qbtest::PressKey(&dialog, c.keys[i]);
      for (int k = 0; k < dialog.offeredCount(); ++k)
        EXPECT_EQ(dialog.choiceButton(k)->showsFocusFrame(), k == c.framed) << k;
      qbtest::PressKey(&dialog, c.keys.back());
      // A key that chose nothing would leave exec() waiting for good. Ending with -1, which is no
      // reward, makes the comparison below fail instead.
      if (dialog.isVisible()) dialog.done(-1);
    });
    EXPECT_EQ(dialog.exec(), dialog.shownRewards()[c.framed]);
  }
}

TEST_F(DialogTest, RewardWonEndsWithDoneOnEnterOrSpace) {
  CGameDlg game;
  for (const int key : {Qt::Key_Return, Qt::Key_Enter, Qt::Key_Space}) {
    SCOPED_TRACE(key);
    CRewardWonDlg dialog(&game);
    QTimer::singleShot(0, &dialog, [&] {
      ASSERT_TRUE(QTest::qWaitForWindowActive(&dialog));
      qbtest::PressKey(&dialog, key);
      if (dialog.isVisible()) dialog.done(-1);
    });
    EXPECT_EQ(dialog.exec(), QDialog::Accepted);
  }
}

// Columns and rows of dark (text) pixels inside r of the image.
QRect InkIn(const QImage& image, QRect r) {
  // Uniting with a null rectangle gives the other one, so the first dark pixel starts the box, and
  // the result stays null when there is no ink.
  QRect ink;
  for (int y = r.top(); y <= r.bottom(); ++y)
    for (int x = r.left(); x <= r.right(); ++x)
      if (qGray(image.pixel(x, y)) < 60) ink |= QRect(x, y, 1, 1);
  return ink;
}

TEST_F(DialogTest, RewardChoicePromptAndALongDescriptionOnOneLine) {
  CGameDlg game;
  ChangeSettings(game, [](SettingsRecord& s) {
    // The defaults go in first, as they would otherwise overwrite the offer and the description
    // set here.
    SetDefaults(s);
    for (int i = 0; i < RewardCount; ++i) s.offerReward[i] = (i == 0);
    std::strcpy(s.rewardDescription[0],
                "a description far too long for its cell, which is cut off and never wrapped");
  });
  CRewardChoiceDlg dialog(&game);
  QImage page(1024, 768, QImage::Format_RGB32);
  dialog.render(&page);
  // The prompt, in a 36-pixel font, starts at (32, 12).
  const QRect prompt = InkIn(page, QRect(0, 0, 1024, 58));
  // The edges of a null rectangle say nothing about the text, so ink must be found before they are
  // compared.
  ASSERT_FALSE(prompt.isNull());
  EXPECT_NEAR(prompt.left(), 32, 4);
  EXPECT_GE(prompt.top(), 12);
  EXPECT_LE(prompt.bottom(), 12 + 36);
  // The description: one 24-pixel line from y 240, cut off at x 24 and 280.
  const QRect line = InkIn(page, QRect(0, 232, 1024, 536));
  ASSERT_FALSE(line.isNull());
  EXPECT_GE(line.left(), 24);
  EXPECT_LE(line.left(), 27);
  // 279 is the last pixel before the edge at 280. Ink from 276 on shows that the text runs up to
  // the cut, and the limit on the bottom rules out a second line.
  EXPECT_LE(line.right(), 279);
  EXPECT_GE(line.right(), 276);
  EXPECT_GE(line.top(), 240);
  EXPECT_LE(line.bottom(), 240 + 24);
}

TEST(RewardWonLayout, PictureTextAndDoneOnTwoScreens) {
  const RewardWonLayout big = RewardWonLayoutFor(1024, 768);
  EXPECT_EQ(big.picture, (Rect{368, 252, 656, 540}));
  EXPECT_EQ(big.text, (Rect{240, 564, 784, 612}));
  EXPECT_EQ(big.done, (Rect{688, 668, 816, 716}));
  const RewardWonLayout small = RewardWonLayoutFor(800, 600);
  EXPECT_EQ(small.picture, (Rect{286, 196, 513, 423}));
  EXPECT_EQ(small.text, (Rect{186, 440, 613, 479}));
  // Done's edges are those of the big screen times 800 / 1024, rounded outwards: 688 gives 537.5
  // and so 537, 816 gives 637.5 and so 638.
  EXPECT_EQ(small.done, (Rect{537, 521, 638, 560}));
}

TEST_F(DialogTest, RewardWonPlacesDoneAndPaintsTheRewardOfTheRound) {
  CGameDlg game;
  GameRecords records;
  SetDefaults(records.settings);
  records.player.roundIndex = 0;
  // The reward id is also the number of its picture, loaded below under the same 304.
  records.player.rounds[0].rewardId = 304;
  game.SetRecords(records);
  CRewardWonDlg dialog(&game);
  EXPECT_EQ(dialog.doneButton()->geometry(), QRect(688, 668, 128, 48));
  EXPECT_EQ(dialog.geometry(), QRect(0, 0, 1024, 768));
  QImage page(1024, 768, QImage::Format_RGB32);
  page.fill(qRgb(1, 2, 3));
  {
    // The painter must be finished with the page before its pixels are read, hence the block.
    QPainter painter(&page);
    PaintRewardWon(painter, game, 1024, 768);
  }
  const QImage reward = LoadBitmap(304);
  if (!reward.isNull()) {
    // (512, 396) is the middle of the picture's rectangle, 368 to 656 across and 252 to 540 down.
    // A build without pictures skips this check.
    EXPECT_NE(page.pixel(512, 396), qRgb(1, 2, 3));
  }
  // The sentence stands on white inside its rectangle.
  int white = 0, black = 0;
  for (int y = 564; y < 612; ++y)
    for (int x = 240; x < 784; ++x) {
      white += page.pixel(x, y) == qRgb(255, 255, 255);
      black += qGray(page.pixel(x, y)) < 60;
    }
  EXPECT_GT(white, 0);
  EXPECT_GT(black, 0);
}

TEST(TipDialog, LongestTipWrapsInsideTheBoard) {
  const char* tip =
      "An easy way to multiply by 6 is to multiply by 2 and then multiply by 3. "
      "(5 times 6 is 5 times 3 then the answer times 2)";
  const QImage board = LoadBitmap(138);
  if (board.isNull()) GTEST_SKIP() << "blackboard picture not built in";
  // Both copies of the board get the same pixel format, so a pixel that differs between them was
  // drawn as text.
  QImage image = board.convertToFormat(QImage::Format_RGB32);
  {
    QPainter painter(&image);
    PaintTip(painter, tip);
  }
  // White text pixels appear on several lines, all inside the text rectangle.
  const QImage plain = board.convertToFormat(QImage::Format_RGB32);
  int lines = 0;
  bool previous = false;
  for (int y = 0; y < image.height(); ++y) {
    bool any = false;
    for (int x = 0; x < image.width(); ++x) {
      if (image.pixel(x, y) == plain.pixel(x, y)) continue;
      any = true;
      ASSERT_GE(x, 30);
      ASSERT_LT(x, board.width() - 30);
      ASSERT_GE(y, 30);
    }
    // A line is counted where a row with text follows one without: rows blank, text, text, blank,
    // text make two.
    lines += any && !previous;
    previous = any;
  }
  EXPECT_GE(lines, 3);
  // A repaint draws board and text again exactly.
  QImage again = plain;
  {
    QPainter painter(&again);
    PaintTip(painter, tip);
  }
  EXPECT_EQ(again, image);
}

TEST(TipDialog, RaisedFrameAroundTheBoardAndOk) {
  CTipDlg dialog;
  dialog.tipText = "";
  QImage image(dialog.size(), QImage::Format_RGB32);
  dialog.render(&image);
  const int w = image.width(), h = image.height();
  EXPECT_EQ(image.pixel(0, 0), qRgb(223, 223, 223));
  EXPECT_EQ(image.pixel(1, 1), qRgb(255, 255, 255));
  EXPECT_EQ(image.pixel(w - 1, h - 1), qRgb(64, 64, 64));
  EXPECT_EQ(image.pixel(w - 2, h - 2), qRgb(128, 128, 128));
  // The frame is two pixels wide on each side, which takes four off the width and the height.
  const QRect inside(2, 2, w - 4, h - 4);
  EXPECT_TRUE(inside.contains(dialog.okButton()->geometry()));
  const QImage board = LoadBitmap(138).convertToFormat(QImage::Format_RGB32);
  if (board.isNull()) return;
  // The board starts right inside the frame, at (2, 2), and OK must lie wholly below it.
  EXPECT_EQ(image.copy(2, 2, board.width(), board.height()), board);
  EXPECT_GE(dialog.okButton()->geometry().top(), 2 + board.height());
}

}  // namespace
