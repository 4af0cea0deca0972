#include "platform/Files.h"

#include <glib.h>
#include <sys/stat.h>

#include <filesystem>
#include <stdexcept>

namespace platform {
namespace {

std::string userFolder(GUserDirectory directory, const char* fallbackName) {
  // NULL when the user directories are not configured.
  if (const char* configured = g_get_user_special_dir(directory); configured && *configured) return configured;
  return std::string(g_get_home_dir()) + "/" + fallbackName;
}

}  // namespace

void replaceContents(const std::string& path, const std::string& bytes) {
  std::error_code unresolved;
  const std::filesystem::path resolved = std::filesystem::weakly_canonical(path, unresolved);
  const std::string target = unresolved ? path : resolved.string();
  // Created with the usual permissions (the umask applies); a replaced file keeps its own.
  struct stat existing;
  const int mode = stat(target.c_str(), &existing) == 0 ? int(existing.st_mode & 07777) : 0666;
  GError* error = nullptr;
  if (!g_file_set_contents_full(target.c_str(), bytes.data(), gssize(bytes.size()),
                                G_FILE_SET_CONTENTS_CONSISTENT, mode, &error)) {
    const std::string message = error->message;
    g_error_free(error);
    throw std::runtime_error(message);
  }
}

std::string picturesFolder() { return userFolder(G_USER_DIRECTORY_PICTURES, "Pictures"); }
std::string documentsFolder() { return userFolder(G_USER_DIRECTORY_DOCUMENTS, "Documents"); }

}  // namespace platform
