#include "web/DownloadGuard.h"

#include <fcntl.h>
#include <glib/gi18n-lib.h>
#include <unistd.h>
#include <webkit/webkit.h>

#include <cerrno>
#include <filesystem>
#include <string_view>

#include "platform/Dispatch.h"
#include "platform/Text.h"
#include "web/Notifications.h"

namespace Velunar {
namespace {

std::string safeName(const std::string& suggested) {
  std::string name = std::filesystem::path(suggested).filename().string();
  if (name.empty() || name == "." || name == "..") name = "download";
  return name;
}

// The engine's name for a download in progress: the destination with this
// appended. The engine replaces that file with a backup, under the same name
// with "~" appended, which it never removes.
constexpr std::string_view partialSuffix = ".wkdownload";
constexpr std::string_view backupSuffix = ".wkdownload~";

// The longest file name, in bytes, that Linux file systems take.
constexpr std::size_t nameMax = 255;

// `text` cut to at most `bytes` bytes, never inside a UTF-8 character.
std::string utf8Prefix(const std::string& text, std::size_t bytes) {
  if (text.size() <= bytes) return text;
  std::size_t end = bytes;
  while (end > 0 && (static_cast<unsigned char>(text[end]) & 0xC0) == 0x80) --end;
  return text.substr(0, end);
}

// `stem` + `mark` + `extension`, the stem shortened so that the engine's
// backup name beside it still fits the file system. An extension that would
// leave the stem less than half the room is cut with the rest.
std::string fittedName(const std::string& stem, const std::string& mark, const std::string& extension) {
  const std::size_t room = nameMax - backupSuffix.size() - mark.size();
  if (extension.size() > room / 2) return utf8Prefix(stem + extension, room) + mark;
  return utf8Prefix(stem, room - extension.size()) + mark + extension;
}

bool createNew(const std::string& path) {
  const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
  if (fd < 0) return false;
  ::close(fd);
  return true;
}

std::string downloadFolder() {
  const char* special = g_get_user_special_dir(G_USER_DIRECTORY_DOWNLOAD);
  if (special && *special) return special;
  return std::string(g_get_home_dir()) + "/Downloads";
}

gboolean decideDestination(WebKitDownload* download, gchar* suggestedName, gpointer) {
  const std::string folder = downloadFolder();
  std::error_code ignored;
  std::filesystem::create_directories(folder, ignored);
  const std::string path = DownloadGuard::reserveUniqueFile(folder, suggestedName ? suggestedName : "");
  if (path.empty()) {
    webkit_download_cancel(download);
    return TRUE;
  }
  // The empty files (the destination and the engine's partial file beside
  // it) are ours, just created: the download may replace them, and nothing
  // else can ever be overwritten.
  webkit_download_set_allow_overwrite(download, TRUE);
  webkit_download_set_destination(download, path.c_str());
  return TRUE;
}

std::string fileNameOf(WebKitDownload* download) {
  const char* destination = webkit_download_get_destination(download);
  if (destination) return std::filesystem::path(destination).filename().string();
  WebKitURIResponse* response = webkit_download_get_response(download);
  const char* suggested = response ? webkit_uri_response_get_suggested_filename(response) : nullptr;
  return safeName(suggested ? suggested : "");
}

std::string folderNameOf(WebKitDownload* download) {
  const char* destination = webkit_download_get_destination(download);
  return destination ? std::filesystem::path(destination).parent_path().filename().string() : "";
}

// A failed download ends with "failed" and then "finished": only one notice.
constexpr char kFailedKey[] = "velunar-download-failed";

void downloadFailed(WebKitDownload* download, GError*, gpointer) {
  g_object_set_data(G_OBJECT(download), kFailedKey, GINT_TO_POINTER(1));
  platform::guarded([&] {
    Notifications::send(_("Download failed"), platform::fillIn(_("Could not save {0}"), {fileNameOf(download)}));
  });
}

// Only the downloaded file is left: the backup the engine made of the empty
// partial file reserved for it goes. It is ours, claimed with the destination.
void removeBackup(WebKitDownload* download) {
  const char* destination = webkit_download_get_destination(download);
  if (!destination) return;
  const std::string backup = destination + std::string(backupSuffix);
  if (::unlink(backup.c_str()) != 0 && errno != ENOENT)
    g_warning("Could not remove %s: %s", backup.c_str(), g_strerror(errno));
}

void downloadFinished(WebKitDownload* download, gpointer) {
  removeBackup(download);
  if (g_object_get_data(G_OBJECT(download), kFailedKey)) return;
  platform::guarded([&] {
    Notifications::send(_("Download complete"),
                        platform::fillIn(_("Saved {0} to {1}"), {fileNameOf(download), folderNameOf(download)}));
  });
}

void downloadStarted(WebKitNetworkSession*, WebKitDownload* download, gpointer) {
  g_signal_connect(download, "decide-destination", G_CALLBACK(decideDestination), nullptr);
  g_signal_connect(download, "failed", G_CALLBACK(downloadFailed), nullptr);
  g_signal_connect(download, "finished", G_CALLBACK(downloadFinished), nullptr);
}

}  // namespace

void DownloadGuard::watch(WebKitNetworkSession* session) {
  g_signal_connect(session, "download-started", G_CALLBACK(downloadStarted), nullptr);
}

std::string DownloadGuard::reserveUniqueFile(const std::string& folder, const std::string& suggestedName) {
  const std::filesystem::path name(safeName(suggestedName));
  const std::string stem = name.stem().string();
  const std::string extension = name.extension().string();
  for (unsigned n = 0; n < 10000; ++n) {
    const std::string mark = n == 0 ? "" : " (" + std::to_string(n) + ")";
    const std::string candidate = (std::filesystem::path(folder) / fittedName(stem, mark, extension)).string();
    // O_EXCL makes the choice and the claim one step, so two downloads of the
    // same name (or another program) can never end up on one file. It also
    // refuses a symbolic link, dangling or not, planted at any of the names.
    // The engine writes through the partial name and replaces the backup
    // name: they must be ours as well.
    const std::string names[] = {candidate, candidate + std::string(partialSuffix),
                                 candidate + std::string(backupSuffix)};
    std::size_t claimed = 0;
    while (claimed < std::size(names) && createNew(names[claimed])) ++claimed;
    if (claimed == std::size(names)) return candidate;
    const int reason = errno;
    for (std::size_t i = 0; i < claimed; ++i) ::unlink(names[i].c_str());
    if (reason != EEXIST) return "";
  }
  return "";
}

}  // namespace Velunar
