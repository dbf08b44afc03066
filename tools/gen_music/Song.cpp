// The note-list reader: header lines, then "melody:" and "chords:" sections of tokens.
#include "Song.h"

#include <cmath>
#include <fstream>
#include <map>
#include <sstream>

namespace qb::music {
namespace {

int PitchClass(char letter) {
  static const std::map<char, int> classes{{'C', 0}, {'D', 2}, {'E', 4}, {'F', 5},
                                           {'G', 7}, {'A', 9}, {'B', 11}};
  auto it = classes.find(letter);
  return it == classes.end() ? -1 : it->second;
}

// Rejects trailing text such as "1.5x" by checking that all of it was used, and anything not above
// zero. stod throws on text that is no number or is out of range, which also ends as false.
bool ParseBeats(const std::string& text, double& beats) {
  try {
    size_t used = 0;
    beats = std::stod(text, &used);
    return used == text.size() && beats > 0;
  } catch (...) {
    return false;
  }
}

// "C#4:1.5" or "r:1"
bool ParseNote(const std::string& token, Note& note) {
  const auto colon = token.find(':');
  if (colon == std::string::npos || !ParseBeats(token.substr(colon + 1), note.beats)) return false;
  const std::string name = token.substr(0, colon);
  if (name == "r") {
    note.pitch = -1;
    return true;
  }
  if (name.size() < 2) return false;
  int pc = PitchClass(name[0]);
  if (pc < 0) return false;
  size_t i = 1;
  if (name[i] == '#') ++pc, ++i;
  else if (name[i] == 'b') --pc, ++i;
  // Exactly one octave digit must be left, with nothing after it.
  if (i + 1 != name.size() || name[i] < '0' || name[i] > '8') return false;
  // C4 is 12 * 5 + 0 = 60. An accidental may cross the octave: Cb4 has pc -1 and gives 59, the
  // same key as B3.
  note.pitch = 12 * (name[i] - '0' + 1) + pc;
  return true;
}

// "G7:2", "Am:4", "F:2", "r:1"
bool ParseChord(const std::string& token, Chord& chord) {
  const auto colon = token.find(':');
  if (colon == std::string::npos || !ParseBeats(token.substr(colon + 1), chord.beats)) return false;
  std::string name = token.substr(0, colon);
  if (name == "r") {
    chord.root = -1;
    return true;
  }
  if (name.empty()) return false;
  int pc = PitchClass(name[0]);
  if (pc < 0) return false;
  size_t i = 1;
  if (i < name.size() && name[i] == '#') ++pc, ++i;
  else if (i < name.size() && name[i] == 'b') --pc, ++i;
  static const std::map<std::string, std::vector<int>> qualities{
      {"", {0, 4, 7}},     {"m", {0, 3, 7}},      {"7", {0, 4, 7, 10}},
      {"m7", {0, 3, 7, 10}}, {"maj7", {0, 4, 7, 11}}, {"dim", {0, 3, 6}}};
  // What follows the root must match a quality exactly; nothing left means a major triad. Bbm7 has
  // root 10 and quality m7.
  auto q = qualities.find(name.substr(i));
  if (q == qualities.end()) return false;
  // Wraps Cb from -1 to 11.
  chord.root = (pc + 12) % 12;
  chord.tones = q->second;
  return true;
}

}  // namespace

double Song::TuneBeats() const {
  double total = 0;
  for (const Note& n : melody) total += n.beats;
  return total;
}

// Appends to the song's lists, so pass in a fresh one; after a failure it may be partly filled.
bool LoadSong(const std::string& path, Song& song, std::string& error) {
  std::ifstream in(path);
  if (!in) {
    error = "cannot open";
    return false;
  }
  // The state never returns to Header, so settings have to come before the first section, and the
  // meter must be known by then for the bar-line checks. Melody and chords may alternate, each
  // keeping its own running count of beats.
  enum { Header, Melody, Chords } section = Header;
  double melodyAt = 0, chordAt = 0;
  std::string line;
  int lineNo = 0;
  auto fail = [&](const std::string& why) {
    error = "line " + std::to_string(lineNo) + ": " + why;
    return false;
  };
  while (std::getline(in, line)) {
    ++lineNo;
    if (auto hash = line.find('#'); hash != std::string::npos) line.erase(hash);
    std::istringstream words(line);
    std::string first;
    if (!(words >> first)) continue;
    if (first == "melody:") { section = Melody; continue; }
    if (first == "chords:") { section = Chords; continue; }
    if (section != Header) {
      // Bar lines are checked, so a slip in a transcription is caught where it happens.
      for (std::string tok = first; !tok.empty(); tok.clear(), words >> tok) {
        double& at = section == Melody ? melodyAt : chordAt;
        if (tok == "|") {
          // In 4/4 a bar line after 8 beats gives 2 and passes; after 6 beats it gives 1.5 and
          // fails.
          const double bars = at / song.BeatsPerBar();
          if (std::fabs(bars - std::round(bars)) > 1e-9) return fail("bar line inside a bar");
          continue;
        }
        if (section == Melody) {
          Note n{};
          if (!ParseNote(tok, n)) return fail("bad note " + tok);
          song.melody.push_back(n);
          at += n.beats;
        } else {
          Chord c{};
          if (!ParseChord(tok, c)) return fail("bad chord " + tok);
          song.chords.push_back(c);
          at += c.beats;
        }
      }
      continue;
    }
    std::string rest;
    // Takes the whole remainder, so a title may contain spaces; the other settings are then read
    // from the same text word by word.
    std::getline(words >> std::ws, rest);
    std::istringstream args(rest);
    if (first == "title") song.title = rest;
    else if (first == "source") song.source = rest;
    else if (first == "tempo") args >> song.tempo;
    else if (first == "meter") args >> song.meterTop >> song.meterBottom;
    else if (first == "key") args >> song.key;
    else if (first == "lead") {
      std::string v;
      while (args >> v) {
        const auto colon = v.find(':');
        if (colon == std::string::npos) return fail("lead voices are program:octave");
        song.leads.push_back({std::stoi(v.substr(0, colon)), std::stoi(v.substr(colon + 1))});
      }
    } else if (first == "harmony") {
      args >> song.harmonyProgram >> song.harmonyMode;
      if (song.harmonyMode == "canon") args >> song.canonBeats;
    } else if (first == "accomp") args >> song.accompProgram >> song.accompPattern;
    else if (first == "bass") args >> song.bassProgram;
    else if (first == "intro") args >> song.introBars;
    else if (first == "ending") args >> song.ending;
    else if (first == "bridge") args >> song.bridge;
    else if (first == "lift") args >> song.lift;
    else if (first == "fill") args >> song.fill;
    else if (first == "passes") args >> song.passes;
    else if (first == "celebration") args >> song.celebration;
    else return fail("unknown setting " + first);
    // Running out of text is allowed: a completed lead loop ends that way, and a setting with its
    // value left off keeps the one it had. Text that does not fit the wanted type is an error, as
    // in "tempo fast".
    if (args.fail() && !args.eof()) return fail("bad value for " + first);
  }
  if (song.melody.empty() || song.chords.empty()) return fail("no melody or no chords");
  if (song.leads.empty()) return fail("no lead voice");
  // Builder reads the chords alongside the tune in every pass, so both must cover the same beats.
  if (std::fabs(melodyAt - chordAt) > 1e-9) return fail("melody and chords differ in length");
  // Passes are laid end to end while bass and drums step through them bar by bar, so a part bar
  // would overrun into the next section.
  const double bars = melodyAt / song.BeatsPerBar();
  if (std::fabs(bars - std::round(bars)) > 1e-9) return fail("the tune does not fill whole bars");
  return true;
}

}  // namespace qb::music
