// quillbee-report on two children's folders (one with a damaged answer log) against the
// expected CSV, and its answers to paths it cannot read.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QProcessEnvironment>
#include <QString>
#include <QStringList>
#include <cstring>
#include <string>
#include <utility>

#include "tests/support/TempDir.h"

namespace {

struct Outcome {
  int exitCode = -1;
  QByteArray out, err;
};

QString Fixtures() { return qEnvironmentVariable("QB_SOURCE_DIR") + QStringLiteral("/tests/report/fixtures"); }

// The moment the fixtures' predicted recall is worked out for, unless a case gives its own.
const QString kAt = QStringLiteral("2026-12-20T17:00:00+01:00");

// Runs the report in the fixture folder, so the paths it names are the ones given; with
// `configHome` as its config home when given.
Outcome Report(QStringList args, const QString& configHome = {}) {
  if (!args.contains(QStringLiteral("--at"))) args = QStringList{QStringLiteral("--at"), kAt} + args;
  QProcess process;
  process.setWorkingDirectory(Fixtures());
  // The system's messages (strerror) in English, whatever the machine's language.
  QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
  env.insert(QStringLiteral("LC_ALL"), QStringLiteral("C"));
  if (!configHome.isEmpty()) env.insert(QStringLiteral("XDG_CONFIG_HOME"), configHome);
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
      // At 5 s Anna's 2 x 3 (1.5 s, 4 s and a wrong one) is fluent too, and Ben's 5 s
      // answers are quick enough to hold his facts past today.
      {{"--summary", "--threshold", "5", "anna", "ben"},
       "child,facts_mastered,fluent_facts,rounds_complete,last_played,plan,facts_due_today\n"
       "\"Anna Lee, 3b\",25,3,1,2026-11-02T17:13:00+01:00,spaced,5\n"
       "ben,10,1,0,2026-12-18T20:32:40+01:00,rounds,0\n"},
  };
  for (const Case& c : cases) {
    const Outcome run = Report(c.args);
    EXPECT_EQ(run.exitCode, 0) << c.args.join(' ').toStdString();
    EXPECT_EQ(run.out.toStdString(), c.expected.toStdString()) << c.args.join(' ').toStdString();
    EXPECT_EQ(run.err.toStdString(), kBenDamaged.toStdString()) << c.args.join(' ').toStdString();
  }
}

// Names of every script come out whole, as the UTF-8 the CSV is written in.
TEST(Report, NamesOfEveryScriptAreWrittenWhole) {
  qbtest::TempDir dir;
  QFile source(Fixtures() + QStringLiteral("/ben/Player.plr"));
  ASSERT_TRUE(source.open(QIODevice::ReadOnly));
  const QByteArray ben = source.readAll();
  ASSERT_EQ(ben.size(), 4148);
  const char* names[] = {"Łucja", "Ömer", "Олеся", "小明",
                         "ليلى"};
  QStringList args{QStringLiteral("--summary")};
  QByteArrayList expected;
  for (const char* name : names) {
    QByteArray record = ben;
    record.replace(3000, 64, QByteArray(64, '\0'));
    record.replace(3000, int(std::strlen(name)), name);
    const QString file = QString::fromStdString((dir.path() / (std::string(name) + ".plr")).string());
    QFile out(file);
    ASSERT_TRUE(out.open(QIODevice::WriteOnly));
    out.write(record);
    out.close();
    args << file;
    expected << QByteArray(name);
  }
  const Outcome run = Report(args);
  EXPECT_EQ(run.exitCode, 0) << run.err.toStdString();
  // The first column of each child's row is the name, whole, in the CSV's UTF-8.
  QByteArrayList rows = run.out.split('\n');
  ASSERT_GE(rows.size(), expected.size() + 1) << run.out.toStdString();
  QByteArrayList children;
  for (qsizetype i = 1; i <= expected.size(); ++i) children << rows[i].split(',').front();
  EXPECT_EQ(children, expected);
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
  EXPECT_EQ(run.out.toStdString(),
            "child,facts_mastered,fluent_facts,rounds_complete,last_played,plan,facts_due_today\n");
  EXPECT_EQ(run.err.toStdString(),
            ("quillbee-report: " + path + "/Player.plr: not a player record; left out\n").toStdString());
}

// The row of fact a x b in a report of one child, or "" when there is none.
std::string FactRow(const QByteArray& out, int a, int b) {
  const QByteArray start = "\"Anna Lee, 3b\"," + QByteArray::number(a) + ',' + QByteArray::number(b) + ',';
  for (const QByteArray& line : out.split('\n'))
    if (line.startsWith(start)) return line.toStdString();
  return {};
}

// Answers given just after the fact was shown, and times no reading of a question takes
// (the 0 ms lines of old logs), are left out of the times and the fluency; the newest
// answer is still the one last answered.
TEST(Report, AnswersShownFirstAndImpossiblyQuickOnesAreLeftOutOfTheTimes) {
  qbtest::TempDir dir;
  ASSERT_TRUE(QFile::copy(Fixtures() + QStringLiteral("/anna/Player.plr"),
                          QString::fromStdString(dir.file("Player.plr"))));
  QFile log(QString::fromStdString(dir.file("answers.csv")));
  ASSERT_TRUE(log.open(QIODevice::WriteOnly));
  log.write("time,factor_a,factor_b,mode,result,response_ms\n"
            "2026-11-02T17:00:00+01:00,4,4,choice,right,0\n"          // an old log's lines
            "2026-11-02T17:00:10+01:00,4,4,choice,right,0\n"
            "2026-11-02T17:00:20+01:00,4,4,choice,right,1200\n"
            "2026-11-02T17:01:00+01:00,3,3,choice,right,1100,no\n"    // and the new game's
            "2026-11-02T17:02:00+01:00,3,3,choice,right,1000,no\n"
            "2026-11-02T17:03:00+01:00,3,3,choice,wrong,7000,yes\n"
            "2026-11-02T17:04:00+01:00,3,3,choice,right,800,yes\n");
  log.close();
  const QString path = QString::fromStdString(dir.path().string());
  const Outcome run = Report({path});
  EXPECT_EQ(run.exitCode, 0);
  const std::string threes = FactRow(run.out, 3, 3), fours = FactRow(run.out, 4, 4);
  EXPECT_NE(threes.find(",1.1,fluent,2026-11-02T17:04:00+01:00,"), std::string::npos) << threes;
  EXPECT_NE(fours.find(",1.2,not yet,2026-11-02T17:00:20+01:00,"), std::string::npos) << fours;
  const Outcome summary = Report({"--summary", path});
  EXPECT_EQ(summary.out.toStdString(),
            "child,facts_mastered,fluent_facts,rounds_complete,last_played,plan,facts_due_today\n"
            "\"Anna Lee, 3b\",25,1,1,2026-11-02T17:04:00+01:00,rounds,2\n");
}

// The plan is the child's own (Anna's settings beside her player file say spaced practice);
// a fact's predicted recall falls with the days since it was last answered, and once it has
// fallen to 0.9 by the day's end the fact is due today (0 x 5, nine days after its last
// answer, already is on the evening she last played).
TEST(Report, PredictedRecallAndTheFactsDueFollowTheMomentAsked) {
  struct Case {
    const char* at;
    const char* oneTimesOne;  // its last columns
    const char* summaryEnd;
  };
  const Case cases[] = {
      {"2026-11-02T17:20:00+01:00", ",fluent,2026-11-02T17:12:00+01:00,spaced,1.00,no", ",spaced,1"},
      {"2026-12-20T17:00:00+01:00", ",fluent,2026-11-02T17:12:00+01:00,spaced,0.84,yes", ",spaced,5"},
  };
  for (const Case& c : cases) {
    const Outcome facts = Report({"--at", c.at, "anna"});
    const std::string row = FactRow(facts.out, 1, 1);
    EXPECT_TRUE(row.ends_with(c.oneTimesOne)) << c.at << ": " << row;
    const Outcome summary = Report({"--at", c.at, "--summary", "anna"});
    EXPECT_TRUE(summary.out.trimmed().endsWith(c.summaryEnd)) << c.at << ": " << summary.out.toStdString();
  }
}

// The folder of profiles as the game keeps it, the game's data folder, the home's data folder
// or the home: every child in it in the order of their names (not of their folders), with the
// answer speed the parent set in the program settings unless --threshold says otherwise.
TEST(Report, AFolderOfProfilesIsEveryChildInItAtTheParentsThreshold) {
  qbtest::TempDir home;
  const QString data = QString::fromStdString(home.file(".local/share"));
  const QString players = data + QStringLiteral("/Quillbee/players");
  for (const auto& [from, id] : {std::pair{"anna", "z9a0"}, std::pair{"ben", "b2c9"}}) {
    ASSERT_TRUE(QDir().mkpath(players + '/' + id));
    for (const QString& file : QDir(Fixtures() + '/' + from).entryList(QDir::Files))
      ASSERT_TRUE(QFile::copy(Fixtures() + '/' + from + '/' + file, players + '/' + id + '/' + file));
  }
  ASSERT_TRUE(QDir().mkpath(players + QStringLiteral("/c3d4")));  // a folder without a record
  const QString config = QString::fromStdString(home.file("config"));
  const QString conf = config + QStringLiteral("/Software/Dorvane/Quillbee/Version 2.0/Quillbee.conf");
  ASSERT_TRUE(QDir().mkpath(QFileInfo(conf).path()));
  QFile confFile(conf);
  ASSERT_TRUE(confFile.open(QIODevice::WriteOnly));
  confFile.write("[Report]\nFluencySeconds=5\n");
  confFile.close();

  const QByteArray atFive =
      "child,facts_mastered,fluent_facts,rounds_complete,last_played,plan,facts_due_today\n"
      "\"Anna Lee, 3b\",25,3,1,2026-11-02T17:13:00+01:00,spaced,5\n"
      "ben,10,1,0,2026-12-18T20:32:40+01:00,rounds,0\n";
  for (const QString& path : {players, players + '/', data + QStringLiteral("/Quillbee"), data,
                              QString::fromStdString(home.path().string())}) {
    const Outcome run = Report({"--summary", path}, config);
    EXPECT_EQ(run.exitCode, 0) << path.toStdString();
    EXPECT_EQ(run.out.toStdString(), QString::fromUtf8(atFive).replace("ben,", "b2c9,").toStdString())
        << path.toStdString();
  }
  // Asked for, the threshold given wins; without the program settings it is 3 s.
  EXPECT_EQ(Report({"--summary", "--threshold", "3", players}, config).out.toStdString(),
            QString::fromUtf8(Expected("expected-summary.csv")).replace("ben,", "b2c9,").toStdString());
  EXPECT_EQ(Report({"--summary", "anna", "ben"}, QString::fromStdString(home.file("none"))).out.toStdString(),
            Expected("expected-summary.csv").toStdString());
}

TEST(Report, PathsItCannotReadExitNonZeroAndNameThePath) {
  qbtest::TempDir dir, empty;
  const QString fifo = QString::fromStdString(dir.file("Player.plr"));
  const QString nothing = QString::fromStdString(empty.path().string());
  ASSERT_EQ(::mkfifo(dir.file("Player.plr").c_str(), 0600), 0);
  struct Case {
    QStringList args;
    int exitCode;
    QByteArray err;
  };
  const Case cases[] = {
      {{"anna", "nobody"}, 1, "quillbee-report: nobody: no such file or folder\n"},
      {{"anna/answers.csv/x"}, 1, "quillbee-report: anna/answers.csv/x: Not a directory\n"},
      {{nothing}, 1, "quillbee-report: " + nothing.toUtf8() + "/Player.plr: no player file in this folder\n"},
      // A FIFO would never end a read: it is refused, not waited on.
      {{fifo}, 1, "quillbee-report: " + fifo.toUtf8() + ": not a regular file\n"},
      {{}, 2, "quillbee-report: give one or more player folders (see --help)\n"},
      {{"--threshold", "11", "anna"}, 2, "quillbee-report: --threshold takes whole seconds from 2 to 10\n"},
      {{"--threshold", "2.5", "anna"}, 2, "quillbee-report: --threshold takes whole seconds from 2 to 10\n"},
      {{"--at", "yesterday", "anna"}, 2,
       "quillbee-report: --at takes a time such as 2026-12-18T20:31:05+01:00\n"},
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

// Like coreutils, the tool fails when its help or version cannot be written.
TEST(Report, AHelpOrVersionThatCannotBeWrittenFails) {
  for (const char* option : {"--help", "--version"}) {
    SCOPED_TRACE(option);
    QProcess process;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("LC_ALL"), QStringLiteral("C"));
    process.setProcessEnvironment(env);
    process.setStandardOutputFile(QStringLiteral("/dev/full"));
    process.start(qEnvironmentVariable("QB_BIN_DIR") + QStringLiteral("/quillbee-report"),
                  {QString::fromLatin1(option)});
    ASSERT_TRUE(process.waitForFinished(20000));
    EXPECT_EQ(process.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(process.exitCode(), 1);
    EXPECT_TRUE(process.readAllStandardError().contains(
        "quillbee-report: cannot write to standard output: No space left on device"));
  }
  // Written where it can be, the help is the parser's and ends with 0.
  const Outcome help = Report({"--help"});
  EXPECT_EQ(help.exitCode, 0);
  EXPECT_TRUE(help.out.contains("--threshold")) << help.out.data();
}

}  // namespace
