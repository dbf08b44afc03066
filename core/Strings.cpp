// The program's own texts by number: the system-menu item and the default reward descriptions.
#include "Strings.h"

#include <iterator>

namespace qb {
namespace {

struct StringEntry {
  int id;
  const char* text;
};

constexpr StringEntry kStrings[] = {
    {StringAboutMenuItem, "&About Quillbee..."},
    {1010, "an award ribbon"},
    {1011, "candy treat"},
    {1012, "15 minutes of computer time"},
    {1013, "an ice cream"},
    {1014, "a cookie"},
    {1015, "15 minutes of freetime"},
    {1016, "a shiny quarter"},
    {1017, "a can of soda"},
    {1018, "a lollipop"},
    {1019, "a mystery prize"},
    {1020, "prize of your choice"},
    {1021, "movie of your choice"},
};

}  // namespace

const char* FindString(int id) {
  for (const StringEntry& e : kStrings)
    if (e.id == id) return e.text;
  return nullptr;
}

}  // namespace qb
