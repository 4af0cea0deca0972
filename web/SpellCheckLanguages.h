#pragma once
#include <string>
#include <vector>

namespace Velunar {

// The spell-checker languages for the user's locale names, most preferred
// first (as g_get_language_names lists them: "de_CH.UTF-8", "de_CH", "de", "C"):
// plain language[_TERRITORY] names, each once, without encodings, modifiers or "C".
std::vector<std::string> spellCheckLanguages(const char* const* localeNames);

}  // namespace Velunar
