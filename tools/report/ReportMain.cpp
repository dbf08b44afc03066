// quillbee-report: reads children's player folders and writes their progress and answer
// speed as one CSV on standard output, for a teacher to collect.
#include <sys/stat.h>

#include <QByteArray>
#include <QCollator>
#include <QList>
#include <QCommandLineParser>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QStringDecoder>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <algorithm>
#include <ctime>
#include <optional>
#include <string>
#include <vector>

#include "ReportRows.h"
#include "core/Fluency.h"
#include "platform/ProgramSettings.h"
#include "profiles/PlayerSettings.h"

namespace {

constexpr char PlayerFileName[] = "Player.plr";
constexpr int ExitUnreadable = 1;  // some path could not be read; the others are reported
constexpr int ExitUsage = 2;

void Say(const std::string& path, const std::string& what) {
  std::fprintf(stderr, "quillbee-report: %s: %s\n", path.c_str(), what.c_str());
}

// The record's name as UTF-8: kept when it is UTF-8 already, otherwise read as Latin-1,
// the older encoding a hand-made file is likeliest to use; control characters become spaces.
std::string NameText(const char* bytes) {
  const QByteArray raw(bytes);
  QStringDecoder utf8(QStringDecoder::Utf8);
  QString name = utf8.decode(raw);
  if (utf8.hasError()) name = QString::fromLatin1(raw);
  for (QChar& c : name)
    if (c.category() == QChar::Other_Control) c = QLatin1Char(' ');
  return name.trimmed().toStdString();
}

// The child's name: the one in the record, or the folder's when the record has none of
// its own. The game writes "player" into every record that has no name, so that one
// says nothing either.
std::string ChildName(const qb::PlayerRecord& record, const QString& folder) {
  const std::string name = NameText(record.playerName);
  if (!name.empty() && name != "player") return name;
  const QString absolute = QDir::cleanPath(QFileInfo(folder).absoluteFilePath());
  return absolute == QStringLiteral("/") ? std::string("/")
                                         : QFileInfo(absolute).fileName().toStdString();
}

// The child behind a player folder or a player file, or nothing when it cannot be read
// (what went wrong is said on standard error).
std::optional<qbreport::Child> ReadChild(std::string given) {
  while (given.size() > 1 && given.back() == '/') given.pop_back();
  struct stat st {};
  if (::stat(given.c_str(), &st) != 0) {
    Say(given, errno == ENOENT ? "no such file or folder" : std::strerror(errno));
    return std::nullopt;
  }
  const bool isFolder = S_ISDIR(st.st_mode);
  const std::string playerPath = isFolder ? given + "/" + PlayerFileName : given;
  const QString folder = isFolder ? QString::fromStdString(given)
                                  : QFileInfo(QString::fromStdString(given)).path();
  if (isFolder && ::stat(playerPath.c_str(), &st) != 0) {
    Say(playerPath, errno == ENOENT ? "no player file in this folder" : std::strerror(errno));
    return std::nullopt;
  }
  // A FIFO or a device would hang or never end the read; only a regular file is opened.
  if (!S_ISREG(st.st_mode)) {
    Say(playerPath, "not a regular file");
    return std::nullopt;
  }
  qbreport::Child child;
  qb::PlayerFileState state = qb::PlayerFileState::Missing;
  if (qb::ReadPlayerFile(playerPath, child.record, qb::PlayerRecordSize, &state) != 0) {
    // The game sets such a file aside and credits nothing of it; neither does the report.
    if (state == qb::PlayerFileState::Damaged) Say(playerPath, "not a player record; left out");
    else if (state == qb::PlayerFileState::Unusable) Say(playerPath, "a link or a file with other names; not read");
    else Say(playerPath, std::string("cannot be read: ") + std::strerror(errno));
    return std::nullopt;
  }
  if (st.st_size != static_cast<off_t>(qb::PlayerRecordSize))
    Say(playerPath, std::to_string(st.st_size) + " bytes, not " +
                        std::to_string(qb::PlayerRecordSize) + "; read as a damaged player file");
  child.name = ChildName(child.record, folder);
  child.plan = qb::PlayerSettings::ForPlayerFile(QFile::decodeName(playerPath.c_str())).plan();

  const std::string logPath = qb::AnswerLogPathFor(playerPath);
  child.log = qb::ReadAnswerLog(logPath);
  switch (child.log.status) {
    case qb::AnswerLog::Status::Read: break;
    case qb::AnswerLog::Status::Missing: Say(logPath, "no answer log; no times for this child"); break;
    case qb::AnswerLog::Status::NotAFile: Say(logPath, "not a regular file; not read"); break;
    case qb::AnswerLog::Status::Unreadable: Say(logPath, "cannot be read; no times for this child"); break;
  }
  if (child.log.skippedLines > 0)
    Say(logPath, std::to_string(child.log.skippedLines) +
                     (child.log.skippedLines == 1 ? " damaged line skipped" : " damaged lines skipped"));
  if (child.log.olderLinesUnread)
    Say(logPath, "longer than " + std::to_string(qb::AnswerLogByteLimit >> 20) +
                     " MiB; only its newest answers were read");
  return child;
}

// The player folders in `folder` when it holds the game's profiles: the folder of profiles
// itself, a data folder of the game's ("…/Quillbee", holding "players"), a home's data
// folder ("~/.local/share") or the home itself. Each profile is a folder with a Player.plr.
// Empty when none of those is there.
QStringList ProfileFolders(const QString& folder) {
  for (const QString& candidate :
       {folder, folder + QStringLiteral("/players"), folder + QStringLiteral("/Quillbee/players"),
        folder + QStringLiteral("/.local/share/Quillbee/players")}) {
    QStringList found;
    const QDir dir(candidate);
    for (const QString& name : dir.entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name)) {
      const QString inside = dir.filePath(name);
      if (QFileInfo(inside + QLatin1Char('/') + QLatin1String(PlayerFileName)).exists()) found << inside;
    }
    if (!found.isEmpty()) return found;
  }
  return {};
}

// The paths to report, each one given in turn: a player folder or file alone, a folder that
// holds the game's profiles as the player folders in it.
QList<QStringList> PlayerPaths(const QStringList& given) {
  QList<QStringList> groups;
  for (QString path : given) {
    while (path.size() > 1 && path.endsWith(QLatin1Char('/'))) path.chop(1);
    const QFileInfo info(path);
    const bool playerFolder =
        QFileInfo(path + QLatin1Char('/') + QLatin1String(PlayerFileName)).exists();
    const QStringList profiles = info.isDir() && !playerFolder ? ProfileFolders(path) : QStringList();
    groups << (profiles.isEmpty() ? QStringList{path} : profiles);
  }
  return groups;
}

}  // namespace

// Writes `text` to standard output and says whether it got there, as coreutils do: 0, or
// ExitUnreadable with the reason on standard error.
int PrintAndEnd(const QString& text) {
  const QByteArray bytes = text.toLocal8Bit();
  if (std::fwrite(bytes.constData(), 1, static_cast<size_t>(bytes.size()), stdout) !=
          static_cast<size_t>(bytes.size()) ||
      std::fflush(stdout) != 0) {
    std::fprintf(stderr, "quillbee-report: cannot write to standard output: %s\n", std::strerror(errno));
    return ExitUnreadable;
  }
  return 0;
}

int main(int argc, char** argv) {
  QCoreApplication app(argc, argv);
  QCoreApplication::setApplicationName(QStringLiteral("quillbee-report"));
  QCoreApplication::setApplicationVersion(QStringLiteral(QB_VERSION));

  QCommandLineParser parser;
  parser.setApplicationDescription(QStringLiteral(
      "Writes the progress and answer speed of Quillbee players as CSV on standard output:\n"
      "one row per child and fact (factors, mastery, asked, correct, median time of the last\n"
      "three answers, fluency, last answered, practice plan, predicted recall, due today),\n"
      "or with --summary one row per child.\n"
      "Each PATH is a player folder or a Player.plr file; answers.csv beside it gives the times.\n"
      "A folder of profiles (Quillbee/players), the game's data folder, a home's data folder\n"
      "(~/.local/share) or the home stands for every child's player folder in it.\n"
      "Exit status: 0 all read, 1 some path could not be read (the others are reported),\n"
      "2 the command line is wrong."));
  parser.addHelpOption();
  parser.addVersionOption();
  const QCommandLineOption summary(QStringLiteral("summary"),
                                   QStringLiteral("One row per child: facts mastered, fluent "
                                                  "facts, rounds complete, last played, "
                                                  "practice plan, facts due today."));
  const QCommandLineOption threshold(
      QStringLiteral("threshold"),
      QStringLiteral("A right answer within this many seconds (2 to 10) counts as fluent; "
                     "by default the answer speed set in the game's program settings."),
      QStringLiteral("seconds"));
  const QCommandLineOption at(
      QStringLiteral("at"),
      QStringLiteral("Predict recall and the facts due as of this moment, in ISO 8601 with "
                     "its offset (2026-12-18T20:31:05+01:00); now unless given."),
      QStringLiteral("time"));
  parser.addOption(summary);
  parser.addOption(threshold);
  parser.addOption(at);
  parser.addPositionalArgument(QStringLiteral("PATH"),
                               QStringLiteral("Player folders or Player.plr files."),
                               QStringLiteral("PATH..."));
  if (!parser.parse(QCoreApplication::arguments())) {
    std::fprintf(stderr, "quillbee-report: %s\n", qPrintable(parser.errorText()));
    return ExitUsage;
  }
  // Printed here rather than by showHelp() and showVersion(), which end the program with 0
  // even when the text could not be written (a full disk, a closed pipe).
  if (parser.isSet(QStringLiteral("help")) || parser.isSet(QStringLiteral("help-all")))
    return PrintAndEnd(parser.helpText());
  if (parser.isSet(QStringLiteral("version")))
    return PrintAndEnd(QCoreApplication::applicationName() + QLatin1Char(' ') +
                       QCoreApplication::applicationVersion() + QLatin1Char('\n'));

  bool isNumber = true;
  const int seconds = parser.isSet(threshold) ? parser.value(threshold).toInt(&isNumber)
                                              : qb::ProgramSettings::ForCurrentUser().fluencySeconds();
  if (!isNumber || seconds != qb::ClampFluencySeconds(seconds)) {
    std::fprintf(stderr, "quillbee-report: --threshold takes whole seconds from %d to %d\n",
                 qb::MinFluencySeconds, qb::MaxFluencySeconds);
    return ExitUsage;
  }
  qb::TimeStamp now = qb::LocalTimeStamp(std::time(nullptr));
  if (parser.isSet(at)) {
    const std::optional<qb::TimeStamp> given = qb::ParseTimeStamp(parser.value(at).toStdString());
    if (!given) {
      std::fprintf(stderr, "quillbee-report: --at takes a time such as 2026-12-18T20:31:05+01:00\n");
      return ExitUsage;
    }
    now = *given;
  }
  const QStringList paths = parser.positionalArguments();
  if (paths.isEmpty()) {
    std::fprintf(stderr, "quillbee-report: give one or more player folders (see --help)\n");
    return ExitUsage;
  }

  const int32_t thresholdMs = seconds * 1000;
  const bool perChild = parser.isSet(summary);
  std::string out = perChild ? qbreport::SummaryHeader() : qbreport::FactHeader();
  int status = 0;
  // The children of one folder of profiles come in the order of their names, as the user's
  // language sorts them (the game lists them so too), those of one name by folder.
  QCollator byName;
  byName.setCaseSensitivity(Qt::CaseInsensitive);
  byName.setNumericMode(true);
  for (const QStringList& group : PlayerPaths(paths)) {
    std::vector<qbreport::Child> children;
    for (const QString& path : group) {
      std::optional<qbreport::Child> child = ReadChild(QFile::encodeName(path).toStdString());
      if (child) children.push_back(std::move(*child));
      else status = ExitUnreadable;
    }
    std::stable_sort(children.begin(), children.end(), [&](const auto& a, const auto& b) {
      return byName.compare(QString::fromStdString(a.name), QString::fromStdString(b.name)) < 0;
    });
    for (const qbreport::Child& child : children)
      out += perChild ? qbreport::SummaryRow(child, thresholdMs, now)
                      : qbreport::FactRows(child, thresholdMs, now);
  }
  if (std::fwrite(out.data(), 1, out.size(), stdout) != out.size() || std::fflush(stdout) != 0) {
    std::fprintf(stderr, "quillbee-report: cannot write the report: %s\n", std::strerror(errno));
    return ExitUnreadable;
  }
  return status;
}
