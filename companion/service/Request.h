// One request line of the character-service protocol, taken apart.
#pragma once
#include <string>
#include <string_view>

#include "core/FreePlace.h"

namespace qb::service {

enum class RequestKind {
  Load, Language, Show, Hide, Play, Speak, Move, Say, Screen, Stage, VisibleQuery, ClearQuery, Unload, Unknown
};

struct Request {
  RequestKind kind = RequestKind::Unknown;
  int first = 0;    // show/hide: 1 at once; move: x; language: the language id; stage: the window
  int second = 0;   // move: y
  int third = 0;    // move: speed
  std::string text; // play: the animation name; speak and say: the text
  CompanionScreen screen;  // screen: the rectangles in use (its size is the service's own)
};

// A line that does not spell a known request, or whose numbers do not parse, is Unknown.
Request ParseRequest(std::string_view line);

}  // namespace qb::service
