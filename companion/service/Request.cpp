// Reads request lines: a keyword, numbers separated by spaces, or a text to the line's end.
#include "companion/service/Request.h"

#include <charconv>

namespace qb::service {
namespace {

// Reads the next space-separated number (decimal, or hexadecimal after 0x); false if none.
bool NextNumber(std::string_view& rest, int& value) {
  while (!rest.empty() && rest.front() == ' ') rest.remove_prefix(1);
  // Without a further space, end is npos and substr takes all that is left. The space after a word
  // stays in rest for the next call to skip.
  size_t end = rest.find(' ');
  std::string_view word = rest.substr(0, end);
  rest.remove_prefix(end == std::string_view::npos ? rest.size() : end);
  int base = 10;
  // The size test leaves a bare "0x" to the decimal reading, which stops at the x and fails.
  // "0x1F" loses its prefix and gives 31.
  if (word.size() > 2 && word[0] == '0' && (word[1] == 'x' || word[1] == 'X')) {
    word.remove_prefix(2);
    base = 16;
  }
  if (word.empty()) return false;
  const auto [ptr, ec] = std::from_chars(word.data(), word.data() + word.size(), value, base);
  // The whole word has to be used up: "12a" fails although value has already become 12, and a
  // number too large for int fails too.
  return ec == std::errc() && ptr == word.data() + word.size();
}

bool OnlySpaces(std::string_view rest) { return rest.find_first_not_of(' ') == std::string_view::npos; }

// The count of read rectangles, then whole rectangles of four numbers, at least that many.
bool ReadScreen(std::string_view rest, CompanionScreen& screen) {
  int read = 0;
  if (!NextNumber(rest, read) || read < 0) return false;
  std::vector<Rect> rects;
  while (!OnlySpaces(rest)) {
    Rect r;
    if (!NextNumber(rest, r.left) || !NextNumber(rest, r.top) || !NextNumber(rest, r.right) ||
        !NextNumber(rest, r.bottom))
      return false;
    rects.push_back(r);
  }
  // Checked before the iterators are moved by read, which would otherwise run past the end. With
  // "1 0 0 10 10 20 20 30 30" the first rectangle goes to read and the second to seen.
  if (static_cast<size_t>(read) > rects.size()) return false;
  screen.read.assign(rects.begin(), rects.begin() + read);
  screen.seen.assign(rects.begin() + read, rects.end());
  return true;
}

}  // namespace

// A line that is unknown or malformed keeps the kind a new Request starts with, though numbers
// read before the failure may already be stored in it.
Request ParseRequest(std::string_view line) {
  while (!line.empty() && (line.back() == '\r' || line.back() == '\n')) line.remove_suffix(1);
  const size_t space = line.find(' ');
  const std::string_view keyword = line.substr(0, space);
  // Just one space is dropped, so a text keeps any further ones: "say  hi" gives " hi".
  std::string_view rest = space == std::string_view::npos ? std::string_view() : line.substr(space + 1);

  Request request;
  if (keyword == "load" && OnlySpaces(rest)) {
    request.kind = RequestKind::Load;
  } else if (keyword == "unload" && OnlySpaces(rest)) {
    request.kind = RequestKind::Unload;
  } else if (keyword == "visible?" && OnlySpaces(rest)) {
    request.kind = RequestKind::VisibleQuery;
  } else if (keyword == "clear?" && OnlySpaces(rest)) {
    request.kind = RequestKind::ClearQuery;
  } else if (keyword == "language") {
    if (NextNumber(rest, request.first) && OnlySpaces(rest)) request.kind = RequestKind::Language;
  } else if (keyword == "show" || keyword == "hide") {
    // Director::Begin takes 1 as at once and 0 as a gradual change; other numbers are refused
    // here.
    if (NextNumber(rest, request.first) && OnlySpaces(rest) && (request.first == 0 || request.first == 1))
      request.kind = keyword == "show" ? RequestKind::Show : RequestKind::Hide;
  } else if (keyword == "move") {
    if (NextNumber(rest, request.first) && NextNumber(rest, request.second) &&
        NextNumber(rest, request.third) && OnlySpaces(rest))
      request.kind = RequestKind::Move;
  } else if (keyword == "stage") {
    if (NextNumber(rest, request.first) && OnlySpaces(rest) && request.first > 0)
      request.kind = RequestKind::Stage;
  } else if (keyword == "screen") {
    if (ReadScreen(rest, request.screen)) request.kind = RequestKind::Screen;
  } else if (keyword == "play" && !rest.empty()) {
    request.kind = RequestKind::Play;
    request.text = std::string(rest);
  } else if (keyword == "speak") {
    // Unlike play, speak and say accept an empty text, which the Director finishes at once without
    // calling the voice.
    request.kind = RequestKind::Speak;
    request.text = std::string(rest);
  } else if (keyword == "say") {
    request.kind = RequestKind::Say;
    request.text = std::string(rest);
  }
  return request;
}

}  // namespace qb::service
