#pragma once
#include <string>

namespace platform {

// The user's interface language, read from the variables gettext reads, so that
// the text direction always matches the language the texts are shown in.
class Locale {
 public:
  // Values of LANGUAGE, LC_ALL, LC_MESSAGES and LANG; empty when unset.
  struct Environment {
    std::string language;
    std::string lcAll;
    std::string lcMessages;
    std::string lang;
  };

  static Locale current();
  static Locale fromEnvironment(const Environment& environment);

  // ISO 639 code in lower case ("he", "en"); empty for the C and POSIX locales.
  const std::string& language() const { return language_; }
  // Whether the language is written from right to left.
  bool isRightToLeft() const;

 private:
  explicit Locale(std::string language) : language_(std::move(language)) {}

  std::string language_;
};

// Takes the user's locale from the environment (setlocale(LC_ALL, "")); when that
// locale is not installed, falls back to C.UTF-8 so that LANGUAGE still applies.
// Then binds the texts of _() and of the layouts, read from $VELUNAR_LOCALEDIR when
// set, else from the build tree when the program runs from it, else from the
// installed locale folder. Called once the toolkit has started, since gtk_init
// sets the locale itself.
void initLocale();

// The direction of every widget that has none of its own.
void applyDefaultDirection(bool rightToLeft);

}  // namespace platform
