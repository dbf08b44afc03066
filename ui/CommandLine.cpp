// The game's options, read with QCommandLineParser before any window system is touched.
#include "ui/CommandLine.h"

#include <QCommandLineParser>
#include <QDir>
#include <QFileInfo>
#include <cerrno>
#include <cstdio>
#include <cstring>

namespace qb {

namespace {
QString ProgramName(const QStringList& arguments) {
  const QString name = arguments.isEmpty() ? QString() : QFileInfo(arguments.first()).fileName();
  return name.isEmpty() ? QStringLiteral("quillbee") : name;
}

// A player file the game could never play: said at once, before a window opens. A file that
// is not there yet is fine (a new player), as long as its folder is.
QString PlayerFileError(const QString& file) {
  const QFileInfo info(file);
  if (file.isEmpty() || file.endsWith(u'/') || info.isDir())
    return QStringLiteral("'%1' is a folder, not a player file.").arg(file);
  if (!info.dir().exists())
    return QStringLiteral("The folder of '%1' does not exist.").arg(file);
  return {};
}
}  // namespace

CommandLine ParseCommandLine(const QStringList& arguments) {
  QCommandLineParser parser;
  // -reverse reads as the unknown option "reverse", not as the letters r, e, v, ...
  parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
  parser.setApplicationDescription(
      QStringLiteral("A full-screen times-tables game for children.\n"
                     "Each child's progress is kept in a profile of their own under\n"
                     "$XDG_DATA_HOME/Quillbee/players (~/.local/share when unset)."));
  // The help option is made here rather than with addHelpOption(), which would also offer
  // --help-all for Qt's own options, and the game takes none of those.
  const QCommandLineOption help({QStringLiteral("h"), QStringLiteral("help")},
                                QStringLiteral("Shows this help and ends."));
  const QCommandLineOption version({QStringLiteral("v"), QStringLiteral("version")},
                                   QStringLiteral("Shows the game's version and ends."));
  const QCommandLineOption playerFile(
      QStringLiteral("player-file"),
      QStringLiteral("Plays this one player file, with no profiles, as the game always did:\n"
                     "the game runs in the file's folder, and its music files go there too."),
      QStringLiteral("FILE"));
  parser.addOption(help);
  parser.addOption(version);
  parser.addOption(playerFile);

  const QString program = ProgramName(arguments);
  CommandLine line;
  const bool parsed = parser.parse(arguments);
  QString error;
  if (!parsed) {
    error = parser.errorText();
  } else if (!parser.positionalArguments().isEmpty()) {
    error = QStringLiteral("Unexpected argument '%1'.").arg(parser.positionalArguments().first());
  } else if (parser.isSet(playerFile)) {
    error = PlayerFileError(parser.value(playerFile));
  }
  if (!error.isEmpty()) {
    line.startGame = false;
    line.exitCode = UsageErrorExit;
    line.toStandardError = true;
    line.text = QStringLiteral("%1: %2\nTry '%1 --help' for more information.\n")
                    .arg(program, error);
    return line;
  }
  if (parser.isSet(help)) {
    line.startGame = false;
    // Qt names the program in the first line from the application object, which does not
    // exist yet when the game prints its help (no display is needed for it).
    const QString text = parser.helpText();
    line.text = QStringLiteral("Usage: %1 [options]").arg(program) + text.mid(text.indexOf('\n'));
    return line;
  }
  if (parser.isSet(version)) {
    line.startGame = false;
    line.text = QStringLiteral("Quillbee %1\n").arg(QStringLiteral(QUILLBEE_VERSION));
    return line;
  }
  line.playerFile = parser.value(playerFile);
  return line;
}

bool PrintCommandLineText(const CommandLine& line) {
  if (line.text.isEmpty()) return true;
  std::FILE* out = line.toStandardError ? stderr : stdout;
  // The text is buffered, so a full disk or a closed pipe shows only at the flush.
  const bool written = std::fputs(line.text.toLocal8Bit().constData(), out) >= 0 && std::fflush(out) == 0;
  if (!written && !line.toStandardError)
    std::fprintf(stderr, "quillbee: cannot write to standard output: %s\n", std::strerror(errno));
  return written;
}

}  // namespace qb
