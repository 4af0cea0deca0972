#include "platform/Locale.h"

#include <glib/gi18n-lib.h>
#include <gtk/gtk.h>

#include <algorithm>
#include <array>
#include <clocale>
#include <cstdlib>
#include <filesystem>
#include <string_view>
#include <system_error>

#include "platform/Text.h"

namespace platform {
namespace {

std::string environmentValue(const char* name) {
  const char* value = std::getenv(name);
  return value ? value : "";
}

// gettext ignores LANGUAGE while the messages locale is plain C.
bool isPlainCLocale(const std::string& locale) { return locale.empty() || locale == "C" || locale == "POSIX"; }

// "he_IL.UTF-8@euro" -> "he"; "he-IL" -> "he"; C, C.UTF-8 and POSIX -> "".
std::string languageOf(std::string_view locale) {
  std::string language(locale.substr(0, locale.find_first_of("_-.@")));
  if (language == "C" || language == "POSIX") return "";
  language = lowerCase(language);
  // Codes withdrawn from ISO 639 that older systems still send.
  if (language == "iw") return "he";
  if (language == "ji") return "yi";
  return language;
}

bool runningFromBuildTree() {
  namespace fs = std::filesystem;
  std::error_code error;
  const fs::path buildDir = fs::canonical(fs::path(VELUNAR_BUILD_LOCALEDIR).parent_path(), error);
  if (error) return false;
  const fs::path executable = fs::canonical("/proc/self/exe", error);
  if (error) return false;
  const auto [buildEnd, exeEnd] = std::mismatch(buildDir.begin(), buildDir.end(), executable.begin(), executable.end());
  return buildEnd == buildDir.end() && fs::is_directory(VELUNAR_BUILD_LOCALEDIR, error);
}

std::string localeDirectory() {
  if (const char* dir = std::getenv("VELUNAR_LOCALEDIR"); dir && *dir) return dir;
  return runningFromBuildTree() ? VELUNAR_BUILD_LOCALEDIR : VELUNAR_INSTALL_LOCALEDIR;
}

}  // namespace

Locale Locale::current() {
  return fromEnvironment({environmentValue("LANGUAGE"), environmentValue("LC_ALL"), environmentValue("LC_MESSAGES"),
                          environmentValue("LANG")});
}

Locale Locale::fromEnvironment(const Environment& environment) {
  const std::string& locale = !environment.lcAll.empty()        ? environment.lcAll
                              : !environment.lcMessages.empty() ? environment.lcMessages
                                                                : environment.lang;
  if (isPlainCLocale(locale)) return Locale("");
  std::string_view preferences = environment.language;
  while (!preferences.empty()) {
    const auto end = preferences.find(':');
    std::string language = languageOf(preferences.substr(0, end));
    if (!language.empty()) return Locale(std::move(language));
    preferences = end == std::string_view::npos ? std::string_view() : preferences.substr(end + 1);
  }
  return Locale(languageOf(locale));
}

bool Locale::isRightToLeft() const {
  static constexpr std::array<std::string_view, 13> rightToLeft = {"ar",  "arc", "ckb", "dv", "fa", "he", "ks",
                                                                   "ps",  "sd",  "syr", "ug", "ur", "yi"};
  return std::find(rightToLeft.begin(), rightToLeft.end(), language_) != rightToLeft.end();
}

void initLocale() {
  if (!std::setlocale(LC_ALL, "")) std::setlocale(LC_ALL, "C.UTF-8");
  bindtextdomain(GETTEXT_PACKAGE, localeDirectory().c_str());
  bind_textdomain_codeset(GETTEXT_PACKAGE, "UTF-8");
}

void applyDefaultDirection(bool rightToLeft) {
  gtk_widget_set_default_direction(rightToLeft ? GTK_TEXT_DIR_RTL : GTK_TEXT_DIR_LTR);
}

}  // namespace platform
