#include "settings/Settings.h"

#include <fcntl.h>
#include <glib.h>
#include <glib/gstdio.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <memory>
#include <stdexcept>

#include "settings/PasswordRecord.h"

namespace Velunar {
namespace {

const char* const GROUP = "Tandemo";

struct KeyFileFree {
  void operator()(GKeyFile* f) const { g_key_file_free(f); }
};
using KeyFile = std::unique_ptr<GKeyFile, KeyFileFree>;

// A key name that GKeyFile writes and reads back as the same name: GKeyFile itself would write
// a key with a line break or a leading '#' and read it back as something else.
bool isStorableKey(const std::string& name) {
  if (name.empty() || !g_utf8_validate(name.data(), static_cast<gssize>(name.size()), nullptr)) return false;
  if (g_ascii_isspace(name.front()) || g_ascii_isspace(name.back()) || name.front() == '#') return false;
  for (unsigned char c : name)
    if (c < 0x20 || c == 0x7f || c == '[' || c == ']' || c == '=') return false;
  return true;
}

// Holds an exclusive flock for one read-modify-write of the settings file, when it can be had.
class ExclusiveLock {
 public:
  explicit ExclusiveLock(const std::string& path) : fd_(open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600)) {
    while (fd_ >= 0 && flock(fd_, LOCK_EX) != 0) {
      if (errno == EINTR) continue;
      close(fd_);
      fd_ = -1;
    }
  }
  ~ExclusiveLock() {
    if (fd_ >= 0) close(fd_);
  }
  ExclusiveLock(const ExclusiveLock&) = delete;
  ExclusiveLock& operator=(const ExclusiveLock&) = delete;

  bool held() const { return fd_ >= 0; }

 private:
  int fd_;
};

// Unreadable: something is there that cannot be read (permissions, not a regular file, a
// dangling link, or a passing reason such as too many open files); it is left alone.
enum class Load { Parsed, Missing, Damaged, Unreadable };

// A value with a broken escape makes the whole file damaged, so that a file either reads
// completely or is kept aside as a whole.
bool allValuesDecode(GKeyFile* file) {
  g_auto(GStrv) groups = g_key_file_get_groups(file, nullptr);
  for (char** group = groups; *group; ++group) {
    g_auto(GStrv) keys = g_key_file_get_keys(file, *group, nullptr, nullptr);
    for (char** key = keys; key && *key; ++key) {
      GError* error = nullptr;
      g_free(g_key_file_get_string(file, *group, *key, &error));
      if (error) {
        g_error_free(error);
        return false;
      }
    }
  }
  return true;
}

// Reads the whole content of the opened file into `bytes`; nothing when it did, else why not.
// A FIFO or a device is refused by what the descriptor is, so reading never waits for a
// writer. A file larger than any settings the application writes is damaged: told by its size
// before a byte is read, and by the bytes read should it grow meanwhile.
std::optional<Load> readRegularFile(int fd, std::string& bytes) {
  struct stat info {};
  if (fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) return Load::Unreadable;
  if (info.st_size > Settings::LARGEST_FILE) return Load::Damaged;
  char buffer[8192];
  for (;;) {
    const ssize_t count = ::read(fd, buffer, sizeof buffer);
    if (count == 0) return std::nullopt;
    if (count > 0)
      bytes.append(buffer, static_cast<std::size_t>(count));
    else if (errno != EINTR)
      return Load::Unreadable;
    if (bytes.size() > static_cast<std::size_t>(Settings::LARGEST_FILE)) return Load::Damaged;
  }
}

Load loadInto(const std::string& path, GKeyFile* file) {
  const int fd = open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
  if (fd < 0) {
    const int error = errno;
    GStatBuf link;
    // ENOENT for a path that lstat finds is a symbolic link that leads nowhere.
    if ((error == ENOENT && g_lstat(path.c_str(), &link) != 0) || error == ENOTDIR) return Load::Missing;
    return Load::Unreadable;
  }
  std::string contents;
  const std::optional<Load> notRead = readRegularFile(fd, contents);
  close(fd);
  if (notRead) return *notRead;
  // Only UTF-8 text is ever written; this also refuses NUL bytes, which GKeyFile would cut at.
  if (!g_utf8_validate(contents.data(), static_cast<gssize>(contents.size()), nullptr)) return Load::Damaged;
  // Comments and translated keys are kept so that a rewrite loses nothing.
  if (!g_key_file_load_from_data(file, contents.data(), contents.size(),
                                 static_cast<GKeyFileFlags>(G_KEY_FILE_KEEP_COMMENTS | G_KEY_FILE_KEEP_TRANSLATIONS),
                                 nullptr))
    return Load::Damaged;
  return allValuesDecode(file) ? Load::Parsed : Load::Damaged;
}

// Where a write lands: the path itself, or the final target when it is a symbolic link (kept
// elsewhere with the user's other files); nothing for a link that leads nowhere.
std::optional<std::string> resolvedTarget(const std::string& path) {
  GStatBuf info;
  if (g_lstat(path.c_str(), &info) != 0 || !S_ISLNK(info.st_mode)) return path;
  std::unique_ptr<char, decltype(&std::free)> real(realpath(path.c_str(), nullptr), &std::free);
  if (!real) return std::nullopt;
  return std::string(real.get());
}

// Atomic: a reader sees the old content or the new, never a part.
bool replaceContents(const std::string& path, const char* data, gsize length) {
  return g_file_set_contents_full(
      path.c_str(), data, static_cast<gssize>(length),
      static_cast<GFileSetContentsFlags>(G_FILE_SET_CONTENTS_CONSISTENT | G_FILE_SET_CONTENTS_DURABLE), 0600, nullptr);
}

}  // namespace

Settings& Settings::current() {
  static Settings settings;
  return settings;
}

std::string Settings::userConfigFolder() {
  const char* config = g_getenv("XDG_CONFIG_HOME");
  if (config && g_path_is_absolute(config)) return config;
  const char* home = g_getenv("HOME");
  return std::string(home && *home ? home : g_get_home_dir()) + "/.config";
}

Settings::Settings() : path_(userConfigFolder() + "/velunar/settings.ini") {}

Settings::Settings(std::string path) : path_(std::move(path)) {}

std::optional<std::string> Settings::find(const std::string& key) const {
  // A name that cannot be stored is never present (and is not cut short at a NUL).
  if (!isStorableKey(key)) return std::nullopt;
  if (const auto kept = unsaved_.find(key); kept != unsaved_.end()) return kept->second;
  KeyFile file(g_key_file_new());
  Load state = loadInto(path_, file.get());
  if (state == Load::Damaged) {
    ExclusiveLock lock(path_ + ".lock");
    if (lock.held()) {
      // Another process may have set it aside and written a new file meanwhile.
      file.reset(g_key_file_new());
      state = loadInto(path_, file.get());
    }
    // Without the lock it stays where it is, as a file that cannot be read.
    if (state == Load::Damaged) state = lock.held() && keepDamagedFileAside() ? Load::Missing : Load::Unreadable;
  }
  if (state == Load::Unreadable) report(Problem::Kind::Unreadable, path_);
  if (state != Load::Parsed) return std::nullopt;
  g_autofree char* value = g_key_file_get_string(file.get(), GROUP, key.c_str(), nullptr);
  if (!value) return std::nullopt;
  return std::string(value);
}

std::string Settings::get(const std::string& key, const std::string& whenAbsent) const {
  return find(key).value_or(whenAbsent);
}

void Settings::set(const std::string& key, const std::string& value) {
  if (!isStorableKey(key)) throw std::invalid_argument("cannot store a setting named \"" + key + "\"");
  if (!g_utf8_validate(value.data(), static_cast<gssize>(value.size()), nullptr))
    throw std::invalid_argument("the value of setting \"" + key + "\" is not UTF-8 text without NUL characters");
  unsaved_[key] = value;
  if (save()) unsaved_.clear();
}

void Settings::setSavedPassword(const std::string& password) {
  set(SAVED_PASSWORD, password.empty() ? std::string() : PasswordRecord::create(password));
}

bool Settings::isSavedPassword(const std::string& candidate) {
  const std::string stored = get(SAVED_PASSWORD, "");
  if (!PasswordRecord::matches(stored, candidate)) return false;
  if (!PasswordRecord::isRecord(stored)) setSavedPassword(candidate);
  return true;
}

std::vector<Settings::Problem> Settings::takeProblems() {
  std::vector<Problem> taken;
  taken.swap(problems_);
  return taken;
}

platform::Subscription Settings::onProblem(std::function<void()> handler) {
  if (!problems_.empty()) platform::guarded(handler);
  return problemFound_.subscribe(std::move(handler));
}

// Writes the values kept in memory into the file; false when they stay in memory.
bool Settings::save() {
  const auto unsaved = [this] {
    report(Problem::Kind::Unsaved, path_);
    return false;
  };
  g_autofree char* folder = g_path_get_dirname(path_.c_str());
  if (g_mkdir_with_parents(folder, 0700) != 0) return unsaved();
  ExclusiveLock lock(path_ + ".lock");
  if (!lock.held()) return unsaved();
  KeyFile file(g_key_file_new());
  Load state = loadInto(path_, file.get());
  if (state == Load::Damaged) {
    state = keepDamagedFileAside() ? Load::Missing : Load::Unreadable;
    file.reset(g_key_file_new());
  }
  // What cannot be read is never overwritten.
  if (state == Load::Unreadable) {
    report(Problem::Kind::Unreadable, path_);
    return false;
  }
  for (const auto& [key, value] : unsaved_) g_key_file_set_string(file.get(), GROUP, key.c_str(), value.c_str());
  gsize length = 0;
  g_autofree char* data = g_key_file_to_data(file.get(), &length, nullptr);
  // Saved, it would be read back as damaged and every setting in it lost.
  if (length > static_cast<gsize>(LARGEST_FILE)) return unsaved();
  // Resolved again: keeping a damaged file aside may have changed what the path leads to.
  const std::optional<std::string> target = resolvedTarget(path_);
  if (!target || !replaceContents(*target, data, length)) return unsaved();
  return true;
}

// Called with the lock held, so two processes never pick the same name. The damaged target of
// a link is kept beside that target, which starts again empty so that the link still leads to
// a file.
bool Settings::keepDamagedFileAside() const {
  const std::optional<std::string> target = resolvedTarget(path_);
  if (!target) return false;
  g_autoptr(GDateTime) now = g_date_time_new_now_utc();
  g_autofree char* stamp = g_date_time_format(now, "%Y%m%dT%H%M%SZ");
  const std::string base = *target + ".broken-" + stamp;
  std::string aside = base;
  GStatBuf existing;
  for (int n = 2; g_lstat(aside.c_str(), &existing) == 0; ++n) aside = base + "-" + std::to_string(n);
  if (g_rename(target->c_str(), aside.c_str()) != 0) return false;
  if (*target != path_) replaceContents(*target, "", 0);
  report(Problem::Kind::Damaged, aside);
  return true;
}

void Settings::report(Problem::Kind kind, const std::string& path) const {
  if (kind == Problem::Kind::Unreadable) {
    if (reportedUnreadable_) return;
    // Told that the file cannot be read, the user is told that changes are not saved too.
    reportedUnreadable_ = reportedUnsaved_ = true;
  } else if (kind == Problem::Kind::Unsaved) {
    if (reportedUnsaved_) return;
    reportedUnsaved_ = true;
  }
  problems_.push_back({kind, path});
  problemFound_.raise();
}

}  // namespace Velunar
