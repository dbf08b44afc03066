// The program's own texts by number: the system-menu item and the default reward descriptions.
#include "Strings.h"

#include <iterator>

#include "Translatable.h"

namespace qb {
namespace {

struct StringEntry {
  int id;
  const char* text;
};

// The reward descriptions are shown in the player's language when the settings value is first
// made (the Qt side looks them up in "Rewards"); a value made once keeps its own words.
constexpr StringEntry kStrings[] = {
    {StringAboutMenuItem, "&About Quillbee..."},
    {1010, QT_TRANSLATE_NOOP("Rewards", "an award ribbon")},
    {1011, QT_TRANSLATE_NOOP("Rewards", "candy treat")},
    {1012, QT_TRANSLATE_NOOP("Rewards", "15 minutes of computer time")},
    {1013, QT_TRANSLATE_NOOP("Rewards", "an ice cream")},
    {1014, QT_TRANSLATE_NOOP("Rewards", "a cookie")},
    {1015, QT_TRANSLATE_NOOP("Rewards", "15 minutes of freetime")},
    {1016, QT_TRANSLATE_NOOP("Rewards", "a shiny quarter")},
    {1017, QT_TRANSLATE_NOOP("Rewards", "a can of soda")},
    {1018, QT_TRANSLATE_NOOP("Rewards", "a lollipop")},
    {1019, QT_TRANSLATE_NOOP("Rewards", "a mystery prize")},
    {1020, QT_TRANSLATE_NOOP("Rewards", "prize of your choice")},
    {1021, QT_TRANSLATE_NOOP("Rewards", "movie of your choice")},
};

}  // namespace

const char* FindString(int id) {
  for (const StringEntry& e : kStrings)
    if (e.id == id) return e.text;
  return nullptr;
}

}  // namespace qb
