// The game's options, read with QCommandLineParser before any window system is touched.
#include "ui/CommandLine.h"

#include <QCommandLineParser>
#include <QFileInfo>
#include <cstdio>

namespace qb {

namespace {
QString ProgramName(const QStringList& arguments) {
  const QString name = arguments.isEmpty() ? QString() : QFileInfo(arguments.first()).fileName();
  return name.isEmpty() ? QStringLiteral("quillbee") : name;
}
}  // namespace

CommandLine ParseCommandLine(const QStringList& arguments) {
  QCommandLineParser parser;
  // -reverse reads as the unknown option "reverse", not as the letters r, e, v, ...
  parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
  parser.setApplicationDescription(
      QStringLiteral("A full-screen times-tables game for children.\n"
                     "The child's progress is kept in Player.plr in the folder it starts in."));
  // The help option is made here rather than with addHelpOption(), which would also offer
  // --help-all for Qt's own options, and the game takes none of those.
  const QCommandLineOption help({QStringLiteral("h"), QStringLiteral("help")},
                                QStringLiteral("Shows this help and ends."));
  const QCommandLineOption version({QStringLiteral("v"), QStringLiteral("version")},
                                   QStringLiteral("Shows the game's version and ends."));
  parser.addOption(help);
  parser.addOption(version);

  const QString program = ProgramName(arguments);
  CommandLine line;
  const bool parsed = parser.parse(arguments);
  if (!parsed || !parser.positionalArguments().isEmpty()) {
    const QString error = !parsed ? parser.errorText()
                                  : QStringLiteral("Unexpected argument '%1'.")
                                        .arg(parser.positionalArguments().first());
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
  return line;
}

void PrintCommandLineText(const CommandLine& line) {
  if (line.text.isEmpty()) return;
  std::FILE* out = line.toStandardError ? stderr : stdout;
  std::fputs(line.text.toLocal8Bit().constData(), out);
  std::fflush(out);
}

}  // namespace qb
