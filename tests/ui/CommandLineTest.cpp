// The command line: the options read, what is printed and the exit codes, and that nothing but
// the game's own options gets through to a started game.
#include <QDir>
#include <QDirIterator>
#include <QProcess>
#include <QProcessEnvironment>
#include <QRegularExpression>
#include <QStringList>
#include <gtest/gtest.h>

#include "tests/ui/ProgramRun.h"
#include "ui/CommandLine.h"

namespace {

using qbtest::ProgramRun;
using qb::CommandLine;
using qb::ParseCommandLine;

struct LineCase {
  QStringList arguments;
  bool startGame;
  int exitCode;
  bool toStandardError;
  QStringList printed;  // each must appear in the text
};

TEST(CommandLine, ReadsTheGamesOptionsAndRefusesEverythingElse) {
  const LineCase cases[] = {
      {{"quillbee"}, true, 0, false, {}},
      {{"/usr/games/quillbee", "--help"}, false, 0, false,
       {"Usage: quillbee [options]", "-h, --help", "-v, --version", "--player-file <FILE>",
        "Quillbee/players"}},
      {{"quillbee", "-h"}, false, 0, false, {"Usage: quillbee [options]"}},
      {{"quillbee", "--version"}, false, 0, false, {"Quillbee 2.0\n"}},
      {{"quillbee", "-v"}, false, 0, false, {"Quillbee 2.0\n"}},
      {{"quillbee", "--bogus"}, false, 2, true,
       {"quillbee: Unknown option 'bogus'.", "Try 'quillbee --help'"}},
      // Qt's own options are not the game's: read as whole words, refused by name.
      {{"quillbee", "-reverse"}, false, 2, true, {"Unknown option 'reverse'."}},
      {{"quillbee", "-platform", "offscreen"}, false, 2, true, {"Unknown option 'platform'."}},
      {{"quillbee", "-style=fusion"}, false, 2, true, {"Unknown option 'style'."}},
      {{"quillbee", "Player.plr"}, false, 2, true, {"Unexpected argument 'Player.plr'."}},
      {{"quillbee", "--help", "extra"}, false, 2, true, {"Unexpected argument 'extra'."}},
      {{"quillbee", "--player-file"}, false, 2, true, {"Missing value after '--player-file'."}},
      {{"quillbee", "--player-file", "/no/such/folder/anna.plr"}, false, 2, true,
       {"The folder of '/no/such/folder/anna.plr' does not exist."}},
      {{"quillbee", "--player-file", "/tmp"}, false, 2, true, {"'/tmp' is a folder"}},
      {{"quillbee", "--player-file", "/tmp/"}, false, 2, true, {"'/tmp/' is a folder"}},
  };
  for (const LineCase& c : cases) {
    SCOPED_TRACE(c.arguments.join(' ').toStdString());
    const CommandLine line = ParseCommandLine(c.arguments);
    EXPECT_EQ(line.startGame, c.startGame);
    EXPECT_EQ(line.exitCode, c.exitCode);
    EXPECT_EQ(line.toStandardError, c.toStandardError);
    if (c.startGame) {
      EXPECT_TRUE(line.text.isEmpty());
    }
    for (const QString& part : c.printed)
      EXPECT_TRUE(line.text.contains(part)) << line.text.toStdString();
    EXPECT_TRUE(line.playerFile.isEmpty());
  }
}

TEST(CommandLine, APlayerFileIsTakenAsItIsNamed) {
  // A file not there yet is a new player; only its folder must be there.
  for (const QString& file : {QStringLiteral("/tmp/new-player.plr"), QStringLiteral("Player.plr"),
                              QStringLiteral("./anna.plr")}) {
    const CommandLine line = ParseCommandLine({"quillbee", "--player-file", file});
    EXPECT_TRUE(line.startGame) << line.text.toStdString();
    EXPECT_EQ(line.playerFile, file);
  }
  EXPECT_EQ(ParseCommandLine({"quillbee", "--player-file=/tmp/x.plr"}).playerFile, "/tmp/x.plr");
}

TEST_F(ProgramRun, PrintsAndEndsWithoutStartingAnything) {
  struct ProgramCase {
    QStringList arguments;
    int exitCode;
    const char* out;  // on standard output, or on standard error when the exit code is 2
  };
  const ProgramCase cases[] = {
      {{"--help"}, 0, "Usage: quillbee [options]"},
      {{"--version"}, 0, "Quillbee 2.0"},
      {{"--bogus"}, 2, "Unknown option 'bogus'."},
      // Taken by Qt, -reverse would start a mirrored game.
      {{"-reverse"}, 2, "Unknown option 'reverse'."},
      {{"-platform", "offscreen"}, 2, "Unknown option 'platform'."},
  };
  for (const ProgramCase& c : cases) {
    SCOPED_TRACE(c.arguments.join(' ').toStdString());
    ASSERT_TRUE(Run(c.arguments)) << "the game started";
    EXPECT_EQ(process_.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(process_.exitCode(), c.exitCode);
    const QByteArray out = process_.readAllStandardOutput();
    const QByteArray err = process_.readAllStandardError();
    EXPECT_TRUE((c.exitCode == 0 ? out : err).contains(c.out)) << out.data() << err.data();
    EXPECT_TRUE((c.exitCode == 0 ? err : out).isEmpty()) << out.data() << err.data();
    EXPECT_EQ(Entries(), before_);
  }
}

// Like coreutils, the game fails when what it was asked to print cannot be written.
TEST_F(ProgramRun, AHelpOrVersionThatCannotBeWrittenFails) {
  for (const char* option : {"--help", "--version"}) {
    SCOPED_TRACE(option);
    process_.setStandardOutputFile(QStringLiteral("/dev/full"));
    ASSERT_TRUE(Run({QString::fromLatin1(option)})) << "the game started";
    EXPECT_EQ(process_.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(process_.exitCode(), 1);
    const QByteArray err = process_.readAllStandardError();
    EXPECT_TRUE(err.contains("quillbee: cannot write to standard output: No space left on device")) << err.data();
    EXPECT_EQ(Entries(), before_);
  }
}

// The check above would be empty if the game kept its files elsewhere: started without
// options in the same place, it runs until ended and leaves its settings and the first
// child's profile here, and nothing in the folder it was started in.
TEST_F(ProgramRun, AStartedGameRunsAndLeavesItsFilesInTheScratchFolder) {
  EXPECT_FALSE(Run({}, 1500));
  const QStringList after = Entries();
  const QStringList players = after.filter(QRegularExpression("^/data/Quillbee/players/[0-9a-f]{8}/Player.plr$"));
  EXPECT_EQ(players.size(), 1) << after.join(' ').toStdString();
  EXPECT_TRUE(after.filter(QRegularExpression("^/cwd/.")).isEmpty()) << after.join(' ').toStdString();
  EXPECT_TRUE(after.contains("/config/Software/Dorvane/Quillbee/Version 2.0/installdata"))
      << after.join(' ').toStdString();
}

// --player-file plays that one file in its own folder, as the game did before profiles.
TEST_F(ProgramRun, APlayerFileIsPlayedAloneInItsFolder) {
  ASSERT_TRUE(QDir(root_).mkdir("anna"));
  EXPECT_FALSE(Run({"--player-file", root_ + "/anna/anna.plr"}, 1500));
  const QStringList after = Entries();
  EXPECT_TRUE(after.contains("/anna/anna.plr")) << after.join(' ').toStdString();
  EXPECT_TRUE(after.filter(QRegularExpression("^/anna/.")).size() == 1) << after.join(' ').toStdString();
  EXPECT_TRUE(after.filter(QRegularExpression("^/data/.")).isEmpty()) << after.join(' ').toStdString();
  EXPECT_TRUE(after.filter(QRegularExpression("^/cwd/.")).isEmpty()) << after.join(' ').toStdString();
}

}  // namespace
