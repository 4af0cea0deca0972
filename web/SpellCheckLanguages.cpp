#include "web/SpellCheckLanguages.h"

#include <algorithm>

namespace Velunar {
namespace {
bool isLanguage(const std::string& name) { return !name.empty() && name != "C" && name != "POSIX"; }
}  // namespace

std::vector<std::string> spellCheckLanguages(const char* const* localeNames, const std::string& locale) {
  std::vector<std::string> languages;
  auto add = [&](const std::string& name) {
    if (std::find(languages.begin(), languages.end(), name) == languages.end()) languages.push_back(name);
  };
  const std::string own = locale.substr(0, locale.find_first_of(".@"));
  const bool ownIsLanguage = isLanguage(own);
  for (; localeNames && *localeNames; ++localeNames) {
    const std::string name = *localeNames;
    if (!isLanguage(name) || name.find_first_of(".@") != std::string::npos) continue;
    if (ownIsLanguage && name.find('_') == std::string::npos && own.rfind(name + "_", 0) == 0) add(own);
    add(name);
  }
  if (ownIsLanguage) {
    add(own);
    add(own.substr(0, own.find('_')));
  }
  return languages;
}

}  // namespace Velunar
