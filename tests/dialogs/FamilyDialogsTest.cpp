// The family on screen: "Who is playing?" on the start screen, the settings' Players and PIN, the PIN prompt, fluency and reading aloud.
#include <QAccessible>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSpinBox>
#include <QTest>
#include <QTimer>
#include <QTimerEvent>
#include <functional>
#include <gtest/gtest.h>
#include <vector>

#include "platform/ProgramSettings.h"
#include "profiles/ParentPin.h"
#include "profiles/PlayerSettings.h"
#include "tests/dialogs/ProgramWindows.h"
#include "tests/support/FileBytes.h"
#include "tests/profiles/ProfilesTestSupport.h"
#include "ui/MessageDialog.h"
#include "ui/PinDialogs.h"
#include "ui/ProgressDlg.h"
#include "ui/SettingsDlg.h"
#include "ui/StartIntro.h"
#include "ui/StartScreenDlg.h"

namespace qb {
namespace {

// Once a modal window of type T is open, `act` runs on it from inside its loop.
template <class T>
void WhenOpen(std::function<void(T*)> act) {
  // A modal window's loop keeps its caller from returning, so the watcher has to be set up before
  // the click that opens the window. The timer then fires inside that loop and looks every 5 ms
  // for an active modal window of type T; other windows are left alone and the wait goes on.
  auto* poll = new QTimer(qApp);  // gone with the application if it never fires
  poll->setInterval(5);
  QObject::connect(poll, &QTimer::timeout, [poll, act] {
    if (auto* window = qobject_cast<T*>(QApplication::activeModalWidget())) {
      // Stopped before `act` runs, because `act` may itself open a modal loop, and a timer still
      // running there could call it a second time. The deletion is put off since this code runs
      // inside the timer's own signal.
      poll->stop();
      poll->deleteLater();
      act(window);
    }
  });
  poll->start();
}

// Types `digits` into the prompt, presses OK and waits for the check, which runs on a
// thread of its own, to end.
void TryPin(PinPrompt* prompt, const char* digits) {
  QTest::keyClicks(prompt->pinEdit(), digits);
  prompt->okButton()->click();
  EXPECT_TRUE(QTest::qWaitFor([prompt] { return !prompt->checking(); }, 30000));
}

// The clock of the PIN's waits, fed by the test.
struct FedPinClock {
  qint64 now = 1'800'000'000;
  FedPinClock() { ParentPin::SetClockForTesting([this] { return now; }); }
  ~FedPinClock() { ParentPin::SetClockForTesting(nullptr); }
};

// The name a screen reader would be given. A widget without an accessible interface yields an
// empty string, so the comparison fails instead of the test crashing.
QString AccessibleName(QWidget* w) {
  QAccessibleInterface* face = QAccessible::queryAccessibleInterface(w);
  return face ? face->text(QAccessible::Name) : QString();
}

// A case's own data and config homes: the profiles, the PIN and Quillbee.conf are its own.
struct Homes {
  qbtest::DataHome data;
  // The config home lies inside the data home, which as a member is already built when this body
  // runs. A Homes has to exist before anything reads the profiles, the PIN or the program
  // settings.
  Homes() { qputenv("XDG_CONFIG_HOME", QFile::encodeName(data.file("config"))); }
  ParentPin pin() const { return ParentPin::ForCurrentUser(); }
};

// ---- "Who is playing?" ----

struct ChoosingScreen {
  qbtest::TestGame game{QSize(800, 600)};
  CStartScreenDlg dialog{*game};
  std::vector<int> chosen;
  bool allow = true;
  explicit ChoosingScreen(bool firstRun = false) {
    dialog.setFirstRun(firstRun);
    dialog.setPlayers({"Anna", "Ben", "Cleo"}, [this](int i) {
      chosen.push_back(i);
      return allow;
    });
    dialog.setTickIntervalForTesting(3600 * 1000);  // only the ticks the test sends
    dialog.show();
    QCoreApplication::processEvents();
  }
  void Tick(int ticks) {
    for (int i = 0; i < ticks && dialog.isVisible(); ++i) {
      QTimerEvent tick(dialog.timerId());
      QCoreApplication::sendEvent(&dialog, &tick);
    }
    QCoreApplication::processEvents();
  }
  QPushButton* name(int i) const { return dialog.playerButtons().at(i); }
  void Key(Qt::Key key) { QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : &dialog, key); }
};

TEST(WhoIsPlaying, TheNamesTakePlayGamesPlaceAfterTheIntroAndAreReachedByKeys) {
  ChoosingScreen s;
  s.Tick(38);
  ASSERT_TRUE(s.name(0)->isVisible());
  EXPECT_FALSE(s.dialog.playGameButton()->isVisible());
  EXPECT_TRUE(s.dialog.settingsButton()->isVisible());
  EXPECT_TRUE(s.dialog.whoIsPlayingLabel()->isVisible());
  EXPECT_EQ(s.dialog.whoIsPlayingLabel()->text(), QStringLiteral("Who is playing?"));
  // The last name as high as "Play Game" stands, right of the prize box, the others above
  // it, each as big.
  EXPECT_EQ(s.name(2)->geometry(), QRect(599, 510, 189, 75));
  EXPECT_EQ(s.name(1)->geometry(), QRect(599, 425, 189, 75));
  EXPECT_EQ(s.name(0)->geometry(), QRect(599, 340, 189, 75));
  EXPECT_LT(s.dialog.whoIsPlayingLabel()->geometry().bottom(), 340);
  for (int i = 0; i < 3; ++i) {
    EXPECT_EQ(s.name(i)->text(), AccessibleName(s.name(i)));
    EXPECT_EQ(AccessibleName(s.name(i)), QStringList({"Anna", "Ben", "Cleo"})[i]);
  }

  EXPECT_EQ(QApplication::focusWidget(), s.name(0));
  s.Key(Qt::Key_Tab);
  EXPECT_EQ(QApplication::focusWidget(), s.name(1));
  s.Key(Qt::Key_Down);
  EXPECT_EQ(QApplication::focusWidget(), s.name(2));
  s.Key(Qt::Key_Tab);
  EXPECT_EQ(QApplication::focusWidget(), s.dialog.settingsButton());
  s.Key(Qt::Key_Up);  // from "Settings" the arrows come back to the names
  EXPECT_EQ(QApplication::focusWidget(), s.name(2));
  s.Key(Qt::Key_Up);
  EXPECT_EQ(QApplication::focusWidget(), s.name(1));
  EXPECT_TRUE(s.chosen.empty());
  s.Key(Qt::Key_Return);
  EXPECT_EQ(s.chosen, std::vector<int>{1});
  EXPECT_FALSE(s.dialog.isVisible());
  EXPECT_EQ(s.dialog.result(), QDialog::Accepted);
  EXPECT_EQ(s.dialog.chosenPlayer(), 1);
}

TEST(WhoIsPlaying, NothingButANameEndsTheScreen) {
  ChoosingScreen s(/*firstRun=*/true);
  s.Tick(3);
  QTest::keyClick(&s.dialog, Qt::Key_Escape);
  EXPECT_TRUE(s.dialog.isVisible());
  QTest::keyClick(&s.dialog, Qt::Key_Return);  // during the intro: the names come at once
  EXPECT_TRUE(s.dialog.isVisible());
  EXPECT_TRUE(s.name(0)->isVisible());
  // Neither closing the window nor calling OnOK directly may get past the question, since the game
  // would then run with no player chosen.
  s.dialog.close();
  s.dialog.OnOK();
  s.Tick(60);  // a first run's intro ends, and still a name is wanted
  EXPECT_TRUE(s.dialog.isVisible());
  EXPECT_TRUE(s.chosen.empty());

  s.allow = false;  // that child is being played elsewhere
  s.name(2)->click();
  // The callback is asked even when it refuses. Its false ends the screen as Rejected, where true
  // gives Accepted.
  EXPECT_EQ(s.chosen, std::vector<int>{2});
  EXPECT_FALSE(s.dialog.isVisible());
  EXPECT_EQ(s.dialog.result(), QDialog::Rejected);
  // Qt's running timers have ids other than 0, so 0 means that the ticking ended with the screen.
  EXPECT_EQ(s.dialog.timerId(), 0);
}

TEST(WhoIsPlaying, SettingsFirstOpensTheReportOfTheChildChosenNext) {
  ChoosingScreen s;
  s.Tick(38);
  s.dialog.settingsButton()->click();
  EXPECT_TRUE(s.dialog.isVisible());
  EXPECT_EQ(s.dialog.whoIsPlayingLabel()->text(), QStringLiteral("Whose progress?"));
  std::vector<int> chosenWhenTheReportOpened;
  bool sawReport = false;
  // Copies `chosen` while the report is open, which proves the order: the callback runs first,
  // then the report opens. Looking only after the click could not tell the two apart.
  WhenOpen<CProgressDlg>([&](CProgressDlg* report) {
    sawReport = true;
    chosenWhenTheReportOpened = s.chosen;
    report->doneButton()->click();
  });
  // Returns only when the report has been closed, as the report's loop runs inside this click.
  s.name(1)->click();
  EXPECT_TRUE(sawReport);
  EXPECT_EQ(chosenWhenTheReportOpened, std::vector<int>{1});  // the record was Ben's by then
  EXPECT_EQ(s.dialog.result(), QDialog::Accepted);
  EXPECT_EQ(s.dialog.chosenPlayer(), 1);
}

// ---- the Players section ----

struct SettingsOnScreen {
  // First among the members, so the homes are in place before the game window and the dialog are
  // made.
  Homes homes;
  qbtest::TestGame game{QSize(800, 600)};
  SettingsRecord settings = game.window->records().settings;
  std::unique_ptr<CSettingsDlg> dialog;
  // Profiles and a PIN that the dialog should show from the start are stored before this call.
  // Callbacks are set after it, because each call makes a new dialog.
  void Open() {
    dialog = std::make_unique<CSettingsDlg>(settings, game.window.get());
    dialog->show();
    QCoreApplication::processEvents();
  }
  QStringList Names() const {
    QStringList names;
    for (int i = 0; i < dialog->playerList()->count(); ++i) names << dialog->playerList()->item(i)->text();
    return names;
  }
  void Select(const QString& name) {
    const auto found = dialog->playerList()->findItems(name, Qt::MatchExactly);
    // Checked before first() is used, which needs a list that is not empty.
    ASSERT_EQ(found.size(), 1) << name.toStdString();
    dialog->playerList()->setCurrentItem(found.first());
  }
  void Type(const QString& name) {
    // Typed keys are added to what the field holds, so the old text has to go first.
    dialog->nameEdit()->clear();
    QTest::keyClicks(dialog->nameEdit(), name);
  }
};

// Counts the times a widget is shown.
struct ShowCount : QObject {
  int count = 0;
  bool eventFilter(QObject*, QEvent* event) override {
    count += event->type() == QEvent::Show;
    return false;
  }
};

TEST(PlayersSection, ChildrenAreAddedAndRenamedAndEveryBadNameIsSaidPlainly) {
  SettingsOnScreen s;
  s.Open();
  struct Step {
    bool rename;  // else add
    const char* typed;
    const char* message;
    QStringList names;
  };
  const Step steps[] = {
      {false, "Anna", "Anna was added.", {"Anna"}},
      {false, "Ben", "Ben was added.", {"Anna", "Ben"}},
      {false, "ben", "That name is already taken.", {"Anna", "Ben"}},
      {false, "   ", "Please type a name.", {"Anna", "Ben"}},
      {false, "abcdefghijklmnopqrstuvwxyzabcdefghijklmnopqrstuvwxyzabcdefghijkl", "That name is too long.",
       {"Anna", "Ben"}},
      {false, "Ben/2", "A name can have letters, digits, spaces, - and ' only.", {"Anna", "Ben"}},
      {true, "Anna", "That name is already taken.", {"Anna", "Ben"}},  // Ben is selected
      {true, "Benjamin", "The name is now Benjamin.", {"Anna", "Benjamin"}},
  };
  // Each message is news for a screen reader: a notification named by it, shown anew.
  QLabel* message = s.dialog->playerMessage();
  ShowCount shows;
  message->installEventFilter(&shows);
  for (const Step& step : steps) {
    SCOPED_TRACE(step.typed);
    s.Type(QString::fromUtf8(step.typed));
    QTest::keyClick(s.dialog->nameEdit(), Qt::Key_Return);  // takes no name and ends nothing
    EXPECT_TRUE(s.dialog->isVisible());
    const int shownBefore = shows.count;
    (step.rename ? s.dialog->renameButton() : s.dialog->addButton())->click();
    EXPECT_EQ(message->text(), QString::fromUtf8(step.message));
    EXPECT_EQ(s.Names(), step.names);
    QAccessibleInterface* notice = QAccessible::queryAccessibleInterface(message);
    ASSERT_NE(notice, nullptr);
    EXPECT_EQ(notice->role(), QAccessible::Notification);
    EXPECT_EQ(notice->text(QAccessible::Name), QString::fromUtf8(step.message));
    EXPECT_EQ(shows.count, shownBefore + 1);
  }
  // The files say so too: each child a profile of their own, named in the record.
  QStringList onDisk;
  for (const Profile& p : ProfileStore::ForCurrentUser().list()) onDisk << p.name;
  EXPECT_EQ(onDisk, QStringList({"Anna", "Benjamin"}));
}

TEST(PlayersSection, RenamingTheChildPlayingNowRenamesTheRecordTheGameWillSave) {
  SettingsOnScreen s;
  const Profile anna = ProfileStore::ForCurrentUser().add(QStringLiteral("Anna")).profile;
  ProfileStore::ForCurrentUser().add(QStringLiteral("Ben"));
  s.Open();
  QStringList renamed;
  // Ties the dialog to Anna by her id, not her name. Renaming Ben must leave the callback silent,
  // and renaming Anna must hand it the new name once.
  s.dialog->setPlayingProfile(anna.id, [&](const QString& name) { renamed << name; });
  s.Select("Ben");
  s.Type("Bo");
  s.dialog->renameButton()->click();
  EXPECT_TRUE(renamed.isEmpty());
  s.Select("Anna");
  s.Type("Annie");
  s.dialog->renameButton()->click();
  EXPECT_EQ(renamed, QStringList{"Annie"});
}

TEST(PlayersSection, RemovingAsksForThePinAndAConfirmationAndGoesToTheTrash) {
  SettingsOnScreen s;
  const Profile ben = ProfileStore::ForCurrentUser().add(QStringLiteral("Ben")).profile;
  ASSERT_EQ(s.homes.pin().set(QStringLiteral("2468")), PinError::None);
  s.Open();
  s.Select("Ben");

  // Kept: the PIN was right, the answer was Keep.
  QString asked;
  WhenOpen<PinPrompt>([&](PinPrompt* prompt) {
    QTest::keyClicks(prompt->pinEdit(), "2468");
    WhenOpen<MessageDialog>([&](MessageDialog* confirm) {
      asked = confirm->textLabel()->text();
      confirm->button(0)->click();
    });
    prompt->okButton()->click();
  });
  s.dialog->removeButton()->click();
  EXPECT_TRUE(asked.startsWith("Move Ben to the trash?")) << asked.toStdString();
  EXPECT_TRUE(QDir(ben.folder).exists());

  // A wrong PIN three times: nothing is asked after it, nothing removed.
  FedPinClock clock;
  WhenOpen<PinPrompt>([&](PinPrompt* prompt) {
    for (int i = 0; i < PinPrompt::Tries; ++i) TryPin(prompt, "1111");
  });
  s.dialog->removeButton()->click();
  EXPECT_TRUE(QDir(ben.folder).exists());
  clock.now += ParentPin::FirstWaitSeconds;  // the wait after three wrong tries is over

  // Moved to the trash, where the file manager brings it back from.
  WhenOpen<PinPrompt>([&](PinPrompt* prompt) {
    QTest::keyClicks(prompt->pinEdit(), "2468");
    WhenOpen<MessageDialog>([](MessageDialog* confirm) { confirm->button(1)->click(); });
    prompt->okButton()->click();
  });
  s.dialog->removeButton()->click();
  EXPECT_FALSE(QDir(ben.folder).exists());
  EXPECT_TRUE(QFile::exists(s.homes.data.path() + "/Trash/files/" + ben.id + "/Player.plr"));
  EXPECT_TRUE(s.Names().isEmpty());
  EXPECT_EQ(s.dialog->playerMessage()->text(), QStringLiteral("Ben was moved to the trash."));
}

// ---- the parent's PIN ----

TEST(ParentsPin, ThePromptTakesTheRightPinAndClosesAfterThreeWrongOnes) {
  Homes homes;
  ParentPin pin = homes.pin();
  ASSERT_EQ(pin.set(QStringLiteral("1357")), PinError::None);
  {
    PinPrompt prompt(pin);
    prompt.show();
    QTest::keyClicks(prompt.pinEdit(), "13a57");  // digits only, four at most, never shown
    EXPECT_EQ(prompt.pinEdit()->text(), QStringLiteral("1357"));
    EXPECT_EQ(prompt.pinEdit()->echoMode(), QLineEdit::Password);
    prompt.okButton()->click();
    ASSERT_TRUE(QTest::qWaitFor([&] { return !prompt.checking(); }, 30000));
    EXPECT_TRUE(prompt.passed());
    EXPECT_EQ(prompt.result(), QDialog::Accepted);
  }
  FedPinClock clock;
  {
    PinPrompt prompt(pin);
    prompt.show();
    const char* said[] = {"That PIN is not right. 2 more tries.", "That PIN is not right. One more try."};
    for (int i = 0; i < PinPrompt::Tries; ++i) {
      QTest::keyClicks(prompt.pinEdit(), "1358");
      prompt.okButton()->click();
      // Checked off the UI thread: the prompt says so, and takes no second PIN meanwhile.
      EXPECT_TRUE(prompt.checking());
      EXPECT_EQ(prompt.messageLabel()->text(), QStringLiteral("Checking the PIN…"));
      EXPECT_FALSE(prompt.okButton()->isEnabled());
      EXPECT_FALSE(prompt.pinEdit()->isEnabled());
      ASSERT_TRUE(QTest::qWaitFor([&] { return !prompt.checking(); }, 30000));
      EXPECT_TRUE(prompt.pinEdit()->text().isEmpty());
      if (i < 2) {
        EXPECT_TRUE(prompt.isVisible());
        EXPECT_TRUE(prompt.okButton()->isEnabled());
        EXPECT_EQ(prompt.messageLabel()->text(), QString::fromUtf8(said[i]));
      }
    }
    EXPECT_FALSE(prompt.isVisible());
    EXPECT_FALSE(prompt.passed());
    EXPECT_EQ(prompt.result(), QDialog::Rejected);
  }
  // Opened again, even by another run of the game, it counts the wait down and takes no PIN.
  struct Shown {
    qint64 after;       // seconds since the third wrong try
    const char* said;   // nullptr: no wait, the PIN may be typed
  };
  const Shown shown[] = {{0, "Too many wrong tries. Please wait 0:30."},
                         {29, "Too many wrong tries. Please wait 0:01."},
                         {30, nullptr}};
  const qint64 start = clock.now;
  PinPrompt again(ParentPin(pin.path()));
  again.show();
  for (const Shown& step : shown) {
    SCOPED_TRACE(step.after);
    clock.now = start + step.after;
    again.ShowWait();
    EXPECT_EQ(again.okButton()->isEnabled(), step.said == nullptr);
    EXPECT_EQ(again.pinEdit()->isEnabled(), step.said == nullptr);
    EXPECT_EQ(again.messageLabel()->text(), step.said ? QString::fromUtf8(step.said) : QString());
  }
  // Three fresh tries after the wait; the right PIN then opens it and forgets the wrong ones.
  TryPin(&again, "0000");
  EXPECT_EQ(again.messageLabel()->text(), QStringLiteral("That PIN is not right. 2 more tries."));
  TryPin(&again, "1357");
  EXPECT_TRUE(again.passed());
  EXPECT_EQ(pin.triesLeft(), PinPrompt::Tries);
}

TEST(ParentsPin, TheProgramSettingsOpenOnlyWithThePinWhenOneIsSet) {
  Homes homes;
  qbtest::TestGame game(QSize(800, 600));
  int settingsOpened = 0, promptsShown = 0;
  // A watcher acts once and is gone, so this is called again before every run that should reach
  // the settings.
  auto whenSettingsOpen = [&] {
    WhenOpen<CSettingsDlg>([&](CSettingsDlg* settings) {
      ++settingsOpened;
      settings->doneButton()->click();
    });
  };
  // No PIN: straight in, no prompt.
  whenSettingsOpen();
  game.window->RunSettingsDialog();
  EXPECT_EQ(settingsOpened, 1);

  ASSERT_EQ(homes.pin().set(QStringLiteral("9090")), PinError::None);
  // Cancel, as the third wrong try does: the settings stay shut.
  WhenOpen<PinPrompt>([&](PinPrompt* prompt) {
    ++promptsShown;
    prompt->cancelButton()->click();
  });
  game.window->RunSettingsDialog();
  EXPECT_EQ(promptsShown, 1);
  EXPECT_EQ(settingsOpened, 1);

  // Both watchers wait at the same time, each for its own type of window: the prompt's acts first,
  // and its OK lets the settings open for the other.
  WhenOpen<PinPrompt>([&](PinPrompt* prompt) {
    ++promptsShown;
    QTest::keyClicks(prompt->pinEdit(), "9090");
    prompt->okButton()->click();
  });
  whenSettingsOpen();
  game.window->RunSettingsDialog();
  EXPECT_EQ(promptsShown, 2);
  EXPECT_EQ(settingsOpened, 2);
}

TEST(ParentsPin, IsSetByTypingItTwiceAndRemovedInTheSettings) {
  SettingsOnScreen s;
  s.Open();
  EXPECT_EQ(s.dialog->pinState()->text(), QStringLiteral("No PIN is set."));
  EXPECT_FALSE(s.dialog->removePinButton()->isEnabled());
  struct Typed {
    const char* first;
    const char* second;
    const char* said;  // nullptr: stored
  };
  const Typed tries[] = {
      {"12", "12", "The PIN must be four digits."},
      {"1234", "1243", "The two PINs are not the same."},
      {"1234", "1234", nullptr},
  };
  for (const Typed& t : tries) {
    QString message;
    bool open = false;
    WhenOpen<NewPinDialog>([&](NewPinDialog* d) {
      QTest::keyClicks(d->firstEdit(), t.first);
      QTest::keyClicks(d->secondEdit(), t.second);
      d->okButton()->click();
      // Read right after OK and before the reject below, which would hide the dialog in either
      // case. Still open means that the PINs were refused.
      open = d->isVisible();
      message = d->messageLabel()->text();
      // A refused dialog stays in its loop, and the click on Set PIN would not return until it is
      // closed.
      if (open) d->reject();
    });
    s.dialog->setPinButton()->click();
    EXPECT_EQ(open, t.said != nullptr) << t.first << " " << t.second;
    if (t.said) {
      EXPECT_EQ(message, QString::fromUtf8(t.said));
    }
  }
  // Asks a newly made ParentPin, so it is the stored PIN that is checked and not something the
  // dialog remembers.
  EXPECT_EQ(s.homes.pin().check(QStringLiteral("1234")), ParentPin::Check::Right);
  EXPECT_EQ(s.dialog->pinState()->text(), QStringLiteral("A PIN is set."));
  ASSERT_TRUE(s.dialog->removePinButton()->isEnabled());
  s.dialog->removePinButton()->click();
  EXPECT_FALSE(s.homes.pin().isSet());
  EXPECT_EQ(s.dialog->pinState()->text(), QStringLiteral("No PIN is set."));
}

TEST(ParentsPin, WithoutOneNothingIsAsked) {
  Homes homes;
  bool prompted = false;
  // Should a prompt open after all, this shot runs in the prompt's loop and closes it, so the test
  // fails instead of hanging.
  QTimer::singleShot(0, [&] {
    if (QApplication::activeModalWidget()) {
      prompted = true;
      QApplication::activeModalWidget()->close();
    }
  });
  EXPECT_TRUE(AskParentPin(homes.pin()));
  // With no prompt the shot is still waiting. It has to run here, while `prompted`, which it holds
  // by reference, still exists.
  QApplication::processEvents();
  EXPECT_FALSE(prompted);
}

TEST(PlayersSection, EachChildHasAPracticePlanKeptBesideTheirPlayerFile) {
  SettingsOnScreen s;
  const Profile anna = ProfileStore::ForCurrentUser().add(QStringLiteral("Anna")).profile;
  const Profile ben = ProfileStore::ForCurrentUser().add(QStringLiteral("Ben")).profile;
  const std::vector<char> annaRecord = qbtest::ReadFileBytes(anna.playerFile().toStdString());
  s.Open();
  EXPECT_FALSE(s.dialog->planBox()->isEnabled());  // nobody selected, no file played
  s.Select("Anna");
  ASSERT_TRUE(s.dialog->planBox()->isEnabled());
  EXPECT_EQ(s.dialog->planBox()->currentText(), QStringLiteral("Rounds"));
  EXPECT_EQ(s.dialog->planDescription()->text(), CSettingsDlg::RoundsPlanLine());
  QTest::keyClick(s.dialog->planBox(), Qt::Key_Down);
  EXPECT_EQ(s.dialog->planDescription()->text(), CSettingsDlg::SpacedPlanLine());
  EXPECT_EQ(PlayerSettings::ForPlayerFile(anna.playerFile()).plan(), PlanChoice::Spaced);
  EXPECT_TRUE(QFile::exists(anna.playerFile() + QStringLiteral(".conf")));
  EXPECT_EQ(qbtest::ReadFileBytes(anna.playerFile().toStdString()), annaRecord);  // the record is untouched
  // Ben keeps his own plan; a child added now starts with Rounds.
  s.Select("Ben");
  EXPECT_EQ(s.dialog->planBox()->currentIndex(), 0);
  EXPECT_EQ(PlayerSettings::ForPlayerFile(ben.playerFile()).plan(), PlanChoice::Rounds);
  s.Type(QStringLiteral("Cleo"));
  s.dialog->addButton()->click();
  EXPECT_EQ(s.dialog->planBox()->currentText(), QStringLiteral("Rounds"));
  s.Select("Anna");
  EXPECT_EQ(s.dialog->planBox()->currentText(), QStringLiteral("Spaced practice"));
  // The one file a command line names keeps its plan beside it.
  const QString file = s.homes.data.file("elsewhere.plr");
  s.dialog->playerList()->setCurrentRow(-1);
  s.dialog->setPlayingFile(file);
  ASSERT_TRUE(s.dialog->planBox()->isEnabled());
  QTest::keyClick(s.dialog->planBox(), Qt::Key_Down);
  EXPECT_EQ(PlayerSettings(file + QStringLiteral(".conf")).plan(), PlanChoice::Spaced);
}

// ---- fluency, reading aloud, and the dialog as a whole ----

TEST(SettingsDialogControls, FluencyAndReadingAloudAreKeptInTheProgramSettings) {
  SettingsOnScreen s;
  s.Open();
  EXPECT_EQ(s.dialog->fluencyBox()->minimum(), 2);
  EXPECT_EQ(s.dialog->fluencyBox()->maximum(), 10);
  EXPECT_EQ(s.dialog->fluencyBox()->value(), 3);
  EXPECT_FALSE(s.dialog->readAloudBox()->isChecked());
  s.dialog->fluencyBox()->setValue(7);
  s.dialog->readAloudBox()->click();
  // Read while the dialog is still open: both values are stored as they are changed, without
  // waiting for Done.
  const ProgramSettings program = ProgramSettings::ForCurrentUser();
  EXPECT_EQ(program.fluencySeconds(), 7);
  EXPECT_TRUE(program.readQuestionsAloud());
  // The old dialog is destroyed before the new one is made, so the values seen next can only come
  // from the store.
  s.dialog.reset();
  s.Open();
  EXPECT_EQ(s.dialog->fluencyBox()->value(), 7);
  EXPECT_TRUE(s.dialog->readAloudBox()->isChecked());
}

TEST(SettingsDialogControls, EveryControlIsReachedWithTabHasANameAndTheDialogFits800x600) {
  SettingsOnScreen s;
  ProfileStore::ForCurrentUser().add(QStringLiteral("Anna"));
  ASSERT_EQ(s.homes.pin().set(QStringLiteral("2468")), PinError::None);
  s.Open();
  s.Select("Anna");  // Rename and Remove are there to reach now, and so is Remove PIN
  s.dialog->activateWindow();
  s.dialog->rewardList()->setFocus();
  QList<QWidget*> reached;
  for (int i = 0; i < 30; ++i) {
    QWidget* focused = QApplication::focusWidget();
    if (!reached.contains(focused)) reached << focused;
    QTest::keyClick(focused, Qt::Key_Tab);
  }
  const QList<QWidget*> controls = {
      s.dialog->rewardList(),   s.dialog->offerBox(),     s.dialog->descriptionEdit(),
      s.dialog->soundsBox(),    s.dialog->musicBox(),     s.dialog->playerList(),
      s.dialog->nameEdit(),     s.dialog->addButton(),    s.dialog->renameButton(),
      s.dialog->removeButton(), s.dialog->planBox(),      s.dialog->setPinButton(),
      s.dialog->removePinButton(), s.dialog->fluencyBox(), s.dialog->readAloudBox(),
      s.dialog->doneButton()};
  for (QWidget* c : controls) {
    EXPECT_TRUE(reached.contains(c)) << c->objectName().toStdString();
    EXPECT_FALSE(AccessibleName(c).isEmpty()) << c->objectName().toStdString();
  }
  EXPECT_EQ(AccessibleName(s.dialog->fluencyBox()), QStringLiteral("Answer speed for fluent facts"));
  EXPECT_TRUE(QRect(0, 0, 800, 600).contains(s.dialog->frameGeometry()))
      << s.dialog->frameGeometry().width() << "x" << s.dialog->frameGeometry().height();
  for (QWidget* c : controls)
    EXPECT_TRUE(s.dialog->rect().contains(c->geometry())) << c->objectName().toStdString();
}

}  // namespace
}  // namespace qb
