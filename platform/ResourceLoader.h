#pragma once
#include <string>

namespace platform {

// Texts by key from the "velunar" gettext catalogs, whose msgids are the keys.
// The language is the user's (LANGUAGE, LC_ALL, LC_MESSAGES, LANG, as gettext
// reads them); a key the user's language lacks falls back to English, and a key
// no catalog has gives the key itself.
//
// The first loader of a process calls initLocale() and binds the catalogs, read
// from $VELUNAR_LOCALEDIR when set, else from the build tree when the program
// runs from it, else from the installed locale folder.
class ResourceLoader {
 public:
  ResourceLoader();

  std::string GetString(const std::string& key) const;

  // The catalogs' gettext domain, bound once a loader exists. Layouts name it
  // for their translatable texts, whose msgids are the English texts.
  static const char* const domain;
};

}  // namespace platform
