// The languages the game is translated into, read from the one table in translations/languages.def.
#pragma once
#include <string_view>

namespace qb {

struct Language {
  std::string_view code;  // of its translation file: "de", "pt_BR", "zh_CN"
  int languageId;         // the Windows language id the companion speaks it by
  const char* voice;      // espeak-ng's voice for it
};

inline constexpr Language Languages[] = {
#define QB_LANGUAGE(code, id, voice) {code, id, voice},
#include "translations/languages.def"
#undef QB_LANGUAGE
};

// The row for a translation's language: its code ("pt_BR") or a locale name of it
// ("pt_BR", "de_DE", "zh_CN"); the language alone matches a row without a region
// ("de_AT" finds "de"). nullptr for English and any language the game has no file for.
constexpr const Language* FindLanguage(std::string_view name) {
  for (const Language& l : Languages)
    if (l.code == name) return &l;
  const std::string_view bare = name.substr(0, name.find_first_of("_-"));
  for (const Language& l : Languages)
    if (l.code == bare) return &l;
  return nullptr;
}

// The row whose language id is `languageId`, or failing that one of the same language
// (the low ten bits of an id; the bits above them are the country); nullptr when none is.
constexpr const Language* FindLanguageById(int languageId) {
  for (const Language& l : Languages)
    if (l.languageId == languageId) return &l;
  for (const Language& l : Languages)
    if ((l.languageId & 0x3ff) == (languageId & 0x3ff)) return &l;
  return nullptr;
}

}  // namespace qb
