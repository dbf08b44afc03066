// A family's first start through the real game window: the first child's name asked for, the program settings kept the moment Done is pressed, and "Who is playing?" before the first round once a second child was added.
#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/SettingsStore.h"
#include "platform/BitmapButton.h"
#include "tests/dialogs/ProgramWindows.h"
#include "tests/profiles/ProfilesTestSupport.h"
#include "tests/support/QuietCompanion.h"
#include "ui/RewardChoiceDlg.h"
#include "ui/SettingsDlg.h"
#include "ui/StartScreenDlg.h"

namespace qb {
namespace {

// The companion as the game holds it, noting only its greetings.
class GreetingCompanion final : public qbtest::QuietCompanion {
 public:
  explicit GreetingCompanion(std::vector<std::string>& seen) : seen_(seen) {}
  void Greet(int, int) override { seen_.push_back("greeting"); }

 private:
  std::vector<std::string>& seen_;
};

// What the parent and then the second child do, and what they found on the way.
class Family : public QObject {
 public:
  explicit Family(CGameDlg& game, std::vector<std::string>& seen) : game_(game), seen_(seen) {
    connect(&timer_, &QTimer::timeout, this, [this] { Step(); });
    timer_.start(5);
  }
  QString hint, hintInNameBox, selectedForTyping;
  bool nameBoxHadFocus = false;
  std::optional<SettingsRecord> storedAtWhoIsPlaying;
  QStringList namesAsked;
  std::string playedName;

 private:
  void Step() {
    QWidget* top = QApplication::activeModalWidget();
    if (auto* settings = qobject_cast<CSettingsDlg*>(top)) {
      if (doneSettings_) return;
      doneSettings_ = true;
      hint = settings->playerMessage()->text();
      hintInNameBox = settings->nameEdit()->placeholderText();
      selectedForTyping = settings->nameEdit()->selectedText();
      nameBoxHadFocus = settings->focusWidget() == settings->nameEdit();
      // The first child is renamed, a second one is added, and candy is not offered.
      QTest::keyClicks(settings->nameEdit(), QStringLiteral("Anna"));
      settings->renameButton()->click();
      settings->nameEdit()->setText(QStringLiteral("Ben"));
      settings->addButton()->click();
      settings->rewardList()->setCurrentRow(1);
      settings->offerBox()->click();
      settings->doneButton()->click();
    } else if (auto* start = qobject_cast<CStartScreenDlg*>(top)) {
      if (!start->asksWhoIsPlaying()) {
        start->OnOK();  // the intro of the first start, cut short
        return;
      }
      if (!start->playerButtons().first()->isVisible()) return;
      SettingsRecord stored{};
      SetDefaults(stored);
      LoadSettings(SettingsStore::ForCurrentUser(), stored);
      storedAtWhoIsPlaying = stored;
      for (QPushButton* name : start->playerButtons()) namesAsked << name->text();
      start->playerButtons().at(1)->click();
    } else if (auto* choice = qobject_cast<CRewardChoiceDlg*>(top)) {
      seen_.push_back("reward choice");
      choice->choiceButton(0)->click();
    } else if (top == &game_ && AwaitsAnswer(game_.roundFlow().state().gameState)) {
      playedName = game_.records().player.playerName;
      timer_.stop();
      game_.done(1);
    }
  }

  CGameDlg& game_;
  std::vector<std::string>& seen_;
  QTimer timer_;
  bool doneSettings_ = false;
};

TEST(FamilysFirstStart, AsksTheChildsNameKeepsTheSettingsAtDoneAndAsksWhoIsPlaying) {
  qbtest::DataHome data;
  qputenv("XDG_CONFIG_HOME", QFile::encodeName(data.file("config")));
  ASSERT_TRUE(QDir::setCurrent(data.file("")));
  SetScreenSizeForTesting(QSize(1024, 768));
  std::vector<std::string> seen;
  GameSetup setup;
  setup.companionServicePath.clear();
  setup.sounds = std::make_unique<SilentSounds>();
  setup.music = std::make_unique<SilentMusic>();
  setup.companion = std::make_unique<GreetingCompanion>(seen);
  setup.keepCompanion = true;
  CGameDlg game(std::move(setup));
  Family family(game, seen);
  game.RunGame();

  EXPECT_EQ(family.hint, QStringLiteral("Type your child's name"));
  EXPECT_EQ(family.hintInNameBox, QStringLiteral("Type your child's name"));
  EXPECT_EQ(family.selectedForTyping, QStringLiteral("player"));
  EXPECT_TRUE(family.nameBoxHadFocus);
  // Kept before the game has ended: a game killed now would still have it.
  ASSERT_TRUE(family.storedAtWhoIsPlaying) << "\"Who is playing?\" was not asked";
  EXPECT_EQ(family.storedAtWhoIsPlaying->offerReward[1], 0);
  EXPECT_NE(family.storedAtWhoIsPlaying->offerReward[0], 0);
  EXPECT_EQ(family.namesAsked, QStringList({"Anna", "Ben"}));
  EXPECT_EQ(family.playedName, "Ben");
  // The only child there was at the start is greeted during the intro; Ben once the bee can
  // be seen again, not behind the reward choice.
  EXPECT_EQ(seen, (std::vector<std::string>{"greeting", "reward choice", "greeting"}));
  QStringList names;
  for (const Profile& p : data.store().list()) names << p.name;
  EXPECT_EQ(names, QStringList({"Anna", "Ben"}));
  SetScreenSizeForTesting({});
}

}  // namespace
}  // namespace qb
