#pragma once
#include <string>
#include <vector>

namespace Velunar {

// The spell-checker languages for the user's locale names, most preferred
// first (as g_get_language_names lists them: "de_CH.UTF-8", "de_CH", "de", "C"),
// then the messages `locale` itself (LC_ALL, LC_MESSAGES or LANG, "en_US.UTF-8"):
// plain language[_TERRITORY] names, each once, without encodings, modifiers or "C".
// Dictionaries go by territory: a bare language ("en" from LANGUAGE=en) gets the
// locale's territory of it ("en_US") just before it.
std::vector<std::string> spellCheckLanguages(const char* const* localeNames, const std::string& locale);

}  // namespace Velunar
