#include "web/SpellCheckLanguages.h"

#include <algorithm>

namespace Velunar {

std::vector<std::string> spellCheckLanguages(const char* const* localeNames) {
  std::vector<std::string> languages;
  for (; localeNames && *localeNames; ++localeNames) {
    const std::string name = *localeNames;
    if (name.empty() || name == "C" || name == "POSIX" || name.find_first_of(".@") != std::string::npos) continue;
    if (std::find(languages.begin(), languages.end(), name) == languages.end()) languages.push_back(name);
  }
  return languages;
}

}  // namespace Velunar
