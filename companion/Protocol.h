// The line protocol between the game and its character service, quillbee-companion.
//
// The game starts the service as a child process whose standard input and output are
// one end of a socket pair. Every request is one line of UTF-8 ending in '\n': a
// keyword, then its arguments separated by single spaces; a text argument comes last
// and runs to the end of the line (control characters in it become spaces).
//
//   load              load the character; the service answers "ready 1" (the character id)
//   language 0x409    the speech language, as a numeric language id: 0x409 US English, 0x407
//                     German, 0x40c French, 0xc0a Spanish (any id of those languages will do)
//   show 0|1          come onto the screen: 0 with the showing animation, 1 at once
//   hide 0|1          leave the screen: 0 with the hiding animation, 1 at once
//   play NAME         play the animation NAME (Greet, GreetReturn, Wave, ...)
//   speak TEXT        speak TEXT in a balloon and aloud; alternatives separated by '|'
//                     are choices, and one of them is spoken
//   move X Y SPEED    glide so that the character's frame (FrameSide pixels square) has its
//                     top left at the free place nearest X, Y (see screen); SPEED 0 puts
//                     it there at once
//   screen N L T R B ...
//                     the rectangles the screen the game shows now uses (L, T to R, B,
//                     exclusive), the first N of them read: the frame keeps off all of
//                     them, the speech balloon off the read ones. It acts at once: the
//                     character glides to the free place nearest it, or leaves the screen
//                     while it has none (visible? does not count that) and is back where
//                     it was when one comes. Until the first one the whole screen is free
//   say TEXT          say TEXT aloud as it is, with no balloon and no animation; once it
//                     has been said the service answers "spoken"
//   stage 0x1a00006   draw the character inside this X11 window (its id): the full-screen
//                     page the game shows now. The character's windows become its child
//                     windows, placed in its coordinates, so that they are part of the
//                     game's own picture and in front of it whatever the compositor does with
//                     windows of their own (a Wayland compositor may stack the game's full-
//                     screen window above them). Until the first one they are windows of
//                     their own; an id that names no window is ignored. X11 destroys a
//                     window's children with it: the game moves the character's windows out
//                     of a page as the page closes, before the next stage can arrive
//   visible?          the service answers at once "visible 0" or "visible 1": whether
//                     the character is on screen once the requests before it are done
//   clear?            the service draws the character as the screen shown last asks, has
//                     the X server carry that out, and answers "clear": from then on
//                     nothing of it is over what that screen has to be read. The game asks
//                     before it takes answers again
//   unload            release the character; the service ends
//
// The service queues show, hide, play, speak, move and say and carries them out one after
// another in the order received; load, language, screen, stage, visible?, clear? and unload act at once.
// A move is brought to the free place when it begins, on the screen shown then.
// Unknown requests and animation names the character does not have are ignored.
// The service ends when its input closes, so it never outlives the game.
#pragma once
#include <cstdint>
#include <string>
#include <string_view>

#include "core/FreePlace.h"

namespace qb::protocol {

inline constexpr std::string_view ReadyAnswer = "ready";
inline constexpr std::string_view VisibleAnswer = "visible";
inline constexpr std::string_view SpokenAnswer = "spoken";
inline constexpr std::string_view ClearAnswer = "clear";

// The side of the character's square frame, in pixels: what a move places, and what the
// game keeps clear of its text and controls.
inline constexpr int FrameSide = 184;

std::string LoadRequest();
std::string LanguageRequest(int languageId);
std::string ShowRequest(bool atOnce);
std::string HideRequest(bool atOnce);
std::string PlayRequest(std::string_view animation);
std::string SpeakRequest(std::string_view text);
std::string MoveRequest(int x, int y, int speed);
std::string ScreenRequest(const CompanionScreen& screen);
std::string StageRequest(uint32_t window);
std::string SayRequest(std::string_view text);
std::string VisibleQuery();
std::string ClearQuery();
std::string UnloadRequest();

// The text with every control character (newline, tab, ...) turned into a space, so
// it stays on its one line.
std::string OneLine(std::string_view text);

}  // namespace qb::protocol
