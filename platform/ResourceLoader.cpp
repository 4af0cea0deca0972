/*
 * Looks texts up with gettext and keeps a separately loaded English catalog for keys that gettext
 * cannot translate. The domain is bound while that catalog's static is first initialised, which
 * the constructor forces, so a lookup through a loader finds it ready.
 */
#include "platform/ResourceLoader.h"

#include <libintl.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <system_error>

#include "platform/Culture.h"
#include "platform/MessageCatalog.h"

namespace platform {
namespace {

bool runningFromBuildTree() {
  namespace fs = std::filesystem;
  std::error_code error;
  const fs::path buildDir = fs::canonical(fs::path(VELUNAR_BUILD_LOCALEDIR).parent_path(), error);
  if (error) return false;
  const fs::path executable = fs::canonical("/proc/self/exe", error);
  if (error) return false;
  // Compares whole path components, so a build folder /a/build matches /a/build/app but not
  // /a/build2/app, which a plain text prefix would accept.
  const auto [buildEnd, exeEnd] = std::mismatch(buildDir.begin(), buildDir.end(), executable.begin(), executable.end());
  return buildEnd == buildDir.end() && fs::is_directory(VELUNAR_BUILD_LOCALEDIR, error);
}

std::string localeDirectory() {
  // A variable that is set but empty counts as unset.
  if (const char* dir = std::getenv("VELUNAR_LOCALEDIR"); dir && *dir) return dir;
  return runningFromBuildTree() ? VELUNAR_BUILD_LOCALEDIR : VELUNAR_INSTALL_LOCALEDIR;
}

// Binds the text domain once per process; answers the English fallback catalog.
const MessageCatalog& englishCatalog() {
  static const MessageCatalog english = [] {
    initLocale();
    const std::string dir = localeDirectory();
    bindtextdomain(ResourceLoader::domain, dir.c_str());
    bind_textdomain_codeset(ResourceLoader::domain, "UTF-8");
    return MessageCatalog::load(dir + "/en/LC_MESSAGES/" + ResourceLoader::domain + ".mo");
  }();
  return english;
}

}  // namespace

const char* const ResourceLoader::domain = "velunar";

ResourceLoader::ResourceLoader() { englishCatalog(); }

std::string ResourceLoader::GetString(const std::string& key) const {
  // gettext answers the catalog header for the empty msgid.
  if (key.empty()) return key;
  const std::string text = dgettext(ResourceLoader::domain, key.c_str());
  // dgettext answers the key itself when it finds no translation.
  if (text != key) return text;
  return englishCatalog().lookup(key).value_or(key);
}

}  // namespace platform
