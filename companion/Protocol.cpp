// Spells the requests of the character-service protocol (the lines are described in Protocol.h).
#include "companion/Protocol.h"

#include <cstdio>

namespace qb::protocol {
namespace {

// Builds each request as a plain string without its newline, which ServiceProcess::Send appends.
// Names and texts pass through OneLine first, because a newline inside one would split the request
// in two. Language and window ids are written in hex, other numbers in decimal.
std::string WithHexNumber(const char* keyword, unsigned value) {
  // The longest line made here, "language 0x" with eight hex digits, has 19 characters and fits;
  // snprintf would cut off anything beyond the buffer.
  char line[40];
  std::snprintf(line, sizeof line, "%s 0x%x", keyword, value);
  return line;
}

}  // namespace

std::string OneLine(std::string_view text) {
  std::string line(text);
  for (char& c : line) {
    // Without the cast, UTF-8 bytes from 0x80 up would be negative where char is signed, and
    // accented letters would become spaces.
    if (static_cast<unsigned char>(c) < 0x20 || c == 0x7f) c = ' ';
  }
  return line;
}

std::string LoadRequest() { return "load"; }

std::string LanguageRequest(int languageId) {
  return WithHexNumber("language", static_cast<unsigned>(languageId));
}

std::string ShowRequest(bool atOnce) { return atOnce ? "show 1" : "show 0"; }
std::string HideRequest(bool atOnce) { return atOnce ? "hide 1" : "hide 0"; }
std::string PlayRequest(std::string_view animation) { return "play " + OneLine(animation); }
std::string SpeakRequest(std::string_view text) { return "speak " + OneLine(text); }

std::string MoveRequest(int x, int y, int speed) {
  return "move " + std::to_string(x) + " " + std::to_string(y) + " " + std::to_string(speed);
}

std::string ScreenRequest(const CompanionScreen& screen) {
  std::string line = "screen " + std::to_string(screen.read.size());
  const auto add = [&](const std::vector<Rect>& rects) {
    for (const Rect& r : rects) {
      for (int32_t v : {r.left, r.top, r.right, r.bottom}) line += " " + std::to_string(v);
    }
  };
  // The read rectangles must come first, since the leading count covers only them: two read and
  // one seen give "screen 2" and twelve numbers.
  add(screen.read);
  add(screen.seen);
  return line;
}

std::string StageRequest(uint32_t window) { return WithHexNumber("stage", window); }

std::string SayRequest(std::string_view text) { return "say " + OneLine(text); }

std::string VisibleQuery() { return "visible?"; }
std::string ClearQuery() { return "clear?"; }
std::string UnloadRequest() { return "unload"; }

}  // namespace qb::protocol
