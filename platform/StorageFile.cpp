/*
 * Saves by writing a temporary sibling, syncing it and renaming it over the target. A failure on
 * the way removes the temporary and throws.
 */
#include "platform/StorageFile.h"

#include <glib.h>
#include <glib/gstdio.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <fcntl.h>
#include <stdexcept>

namespace platform {
namespace {

[[noreturn]] void fail(const std::string& what, int error) {
  throw std::runtime_error(what + ": " + g_strerror(error));
}

// The file a link points to, so the link stays a link; the path itself otherwise.
std::string resolvedTarget(const std::string& path) {
  // realpath fails for a file that does not exist yet, so a new file keeps the given path.
  char resolved[PATH_MAX];
  return realpath(path.c_str(), resolved) ? std::string(resolved) : path;
}

void writeAll(int fd, const std::vector<std::uint8_t>& bytes) {
  std::size_t written = 0;
  // write may take less than asked: if it takes 4 of 10 bytes, the next round sends the other 6.
  while (written < bytes.size()) {
    const ssize_t count = write(fd, bytes.data() + written, bytes.size() - written);
    if (count < 0 && errno == EINTR) continue;
    // A count of 0 sets no errno, so it is reported as a full disk.
    if (count <= 0) fail("Cannot write the file", count < 0 ? errno : ENOSPC);
    written += std::size_t(count);
  }
}

}  // namespace

void StorageFile::replaceContents(const std::vector<std::uint8_t>& bytes) const {
  const std::string target = resolvedTarget(path_);
  char* folder = g_path_get_dirname(target.c_str());
  // The same folder means the same file system, which rename needs.
  std::string temporary = std::string(folder) + "/.velunar-XXXXXX";
  g_free(folder);

  // Created with the usual permissions (the umask applies); a replaced file keeps its own.
  const int fd = g_mkstemp_full(temporary.data(), O_WRONLY | O_CLOEXEC, 0666);
  if (fd < 0) fail("Cannot create a file beside " + target, errno);
  try {
    struct stat existing;
    if (stat(target.c_str(), &existing) == 0) fchmod(fd, existing.st_mode & 07777);
    writeAll(fd, bytes);
    // Synced before the rename, so the target's name never leads to data still unwritten.
    if (fsync(fd) != 0) fail("Cannot write the file", errno);
  } catch (...) {
    close(fd);
    g_unlink(temporary.c_str());
    throw;
  }
  if (close(fd) != 0 || g_rename(temporary.c_str(), target.c_str()) != 0) {
    // Saved first, because g_unlink may change errno.
    const int error = errno;
    g_unlink(temporary.c_str());
    fail("Cannot replace " + target, error);
  }
}

}  // namespace platform
