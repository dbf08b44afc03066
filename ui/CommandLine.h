// What the command line asks of one run: start the game, or print a text and end.
#pragma once
#include <QString>
#include <QStringList>

namespace qb {

struct CommandLine {
  // False: the run ends at once with `exitCode`, after `text` is printed (to standard
  // error when `toStandardError`). Nothing is opened or written before that.
  bool startGame = true;
  int exitCode = 0;
  QString text;
  bool toStandardError = false;
  // An option that changes how the game runs gets its field here.
  // --player-file FILE: plays that one player file, in its folder, with no profiles; empty
  // for the family's profiles.
  QString playerFile;
};

// Exit code for a command line the game does not understand, as most command-line tools use.
inline constexpr int UsageErrorExit = 2;

// Reads the whole command line, program name first. Qt's own options (-platform,
// -reverse, -style, ...) are not among the game's options, so they are refused as unknown.
CommandLine ParseCommandLine(const QStringList& arguments);

// Exit code when the text could not be written (standard output full or closed), as
// coreutils use.
inline constexpr int WriteErrorExit = 1;

// Prints the command line's text, if any, where it belongs; false, after saying why on
// standard error, when it could not be written.
bool PrintCommandLineText(const CommandLine& line);

}  // namespace qb
