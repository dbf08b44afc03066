// quillbee-report on two children's folders (one with a damaged answer log) against the
// expected CSV, and its answers to paths it cannot read.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <QByteArray>
#include <QFile>
#include <QProcess>
#include <QProcessEnvironment>
#include <QString>
#include <QStringList>

#include "tests/support/TempDir.h"

namespace {

struct Outcome {
  int exitCode = -1;
  QByteArray out, err;
};

QString Fixtures() { return qEnvironmentVariable("QB_SOURCE_DIR") + QStringLiteral("/tests/report/fixtures"); }

// Runs the report in the fixture folder, so the paths it names are the ones given.
Outcome Report(const QStringList& args) {
  QProcess process;
  process.setWorkingDirectory(Fixtures());
  // The system's messages (strerror) in English, whatever the machine's language.
  QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
  env.insert(QStringLiteral("LC_ALL"), QStringLiteral("C"));
  process.setProcessEnvironment(env);
  process.start(qEnvironmentVariable("QB_BIN_DIR") + QStringLiteral("/quillbee-report"), args);
  Outcome run;
  if (!process.waitForFinished(20000) || process.exitStatus() != QProcess::NormalExit) {
    process.kill();
    process.waitForFinished();
    return run;
  }
  run.exitCode = process.exitCode();
  run.out = process.readAllStandardOutput();
  run.err = process.readAllStandardError();
  return run;
}

QByteArray Expected(const char* name) {
  QFile file(Fixtures() + QLatin1Char('/') + QLatin1String(name));
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("(missing fixture)");
}

const QByteArray kBenDamaged = "quillbee-report: ben/answers.csv: 4 damaged lines skipped\n";

TEST(Report, TwoChildrenAgainstTheExpectedCsv) {
  struct Case {
    QStringList args;
    QByteArray expected;
  };
  const Case cases[] = {
      // A folder, and a player file with its log beside it.
      {{"anna", "ben/Player.plr"}, Expected("expected-facts.csv")},
      {{"--summary", "anna", "ben/Player.plr"}, Expected("expected-summary.csv")},
      // At 5 s Anna's 2 x 3 (1.5 s, 4 s and a wrong one) is fluent too.
      {{"--summary", "--threshold", "5", "anna", "ben"},
       "child,facts_mastered,fluent_facts,rounds_complete,last_played\n"
       "\"Anna Lee, 3b\",25,3,1,2026-11-02T17:13:00+01:00\n"
       "ben,10,1,0,2026-12-18T20:32:40+01:00\n"},
  };
  for (const Case& c : cases) {
    const Outcome run = Report(c.args);
    EXPECT_EQ(run.exitCode, 0) << c.args.join(' ').toStdString();
    EXPECT_EQ(run.out.toStdString(), c.expected.toStdString()) << c.args.join(' ').toStdString();
    EXPECT_EQ(run.err.toStdString(), kBenDamaged.toStdString()) << c.args.join(' ').toStdString();
  }
}

TEST(Report, APlayerFileCutShortIsNamedAndLeftOut) {
  qbtest::TempDir dir;
  QFile whole(Fixtures() + QStringLiteral("/anna/Player.plr"));
  ASSERT_TRUE(whole.open(QIODevice::ReadOnly));
  QFile cut(QString::fromStdString(dir.file("Player.plr")));
  ASSERT_TRUE(cut.open(QIODevice::WriteOnly));
  cut.write(whole.read(3064));  // up to the name, without roundIndex and the rounds
  cut.close();

  // No progress is made up from it, as the game makes none.
  const QString path = QString::fromStdString(dir.path().string());
  const Outcome run = Report({"--summary", path});
  EXPECT_NE(run.exitCode, 0);
  EXPECT_EQ(run.out.toStdString(), "child,facts_mastered,fluent_facts,rounds_complete,last_played\n");
  EXPECT_EQ(run.err.toStdString(),
            ("quillbee-report: " + path + "/Player.plr: not a player record; left out\n").toStdString());
}

TEST(Report, PathsItCannotReadExitNonZeroAndNameThePath) {
  qbtest::TempDir dir;
  const QString fifo = QString::fromStdString(dir.file("Player.plr"));
  ASSERT_EQ(::mkfifo(dir.file("Player.plr").c_str(), 0600), 0);
  struct Case {
    QStringList args;
    int exitCode;
    QByteArray err;
  };
  const Case cases[] = {
      {{"anna", "nobody"}, 1, "quillbee-report: nobody: no such file or folder\n"},
      {{"anna/answers.csv/x"}, 1, "quillbee-report: anna/answers.csv/x: Not a directory\n"},
      {{"."}, 1, "quillbee-report: ./Player.plr: no player file in this folder\n"},
      // A FIFO would never end a read: it is refused, not waited on.
      {{fifo}, 1, "quillbee-report: " + fifo.toUtf8() + ": not a regular file\n"},
      {{}, 2, "quillbee-report: give one or more player folders (see --help)\n"},
      {{"--threshold", "11", "anna"}, 2, "quillbee-report: --threshold takes whole seconds from 2 to 10\n"},
      {{"--threshold", "2.5", "anna"}, 2, "quillbee-report: --threshold takes whole seconds from 2 to 10\n"},
  };
  for (const Case& c : cases) {
    const Outcome run = Report(c.args);
    EXPECT_EQ(run.exitCode, c.exitCode) << c.args.join(' ').toStdString();
    EXPECT_EQ(run.err.toStdString(), c.err.toStdString()) << c.args.join(' ').toStdString();
  }
  // The children it could read are still reported.
  const Outcome partial = Report({"--summary", "nobody", "anna"});
  EXPECT_EQ(partial.exitCode, 1);
  EXPECT_EQ(partial.out.toStdString(), Expected("expected-summary.csv").left(
      Expected("expected-summary.csv").indexOf("ben,")).toStdString());
}

}  // namespace
