#include "platform/SettingsFile.h"

#include <glib.h>
#include <glib/gstdio.h>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <memory>
#include <stdexcept>

namespace platform {
namespace {

struct GFree {
  void operator()(void* p) const { g_free(p); }
};
using GChars = std::unique_ptr<char, GFree>;
struct StrvFree {
  void operator()(char** v) const { g_strfreev(v); }
};
using Strv = std::unique_ptr<char*, StrvFree>;
struct KeyFileFree {
  void operator()(GKeyFile* f) const { g_key_file_free(f); }
};
using KeyFile = std::unique_ptr<GKeyFile, KeyFileFree>;

std::string osError(const std::string& what) { return what + ": " + g_strerror(errno); }

std::string defaultPath() {
  const char* config = g_getenv("XDG_CONFIG_HOME");
  std::string base;
  if (config && g_path_is_absolute(config)) {
    base = config;
  } else {
    const char* home = g_getenv("HOME");
    base = std::string(home && *home ? home : g_get_home_dir()) + "/.config";
  }
  return base + "/velunar/settings.ini";
}

// A group or key name that GKeyFile writes and reads back as the same name: GKeyFile itself
// would write a key with a line break or a leading '#' and read it back as something else.
bool isStorableName(const std::string& name, bool isKey) {
  if (name.empty() || !g_utf8_validate(name.data(), static_cast<gssize>(name.size()), nullptr)) return false;
  if (g_ascii_isspace(name.front()) || g_ascii_isspace(name.back())) return false;
  if (isKey && name.front() == '#') return false;
  for (unsigned char c : name)
    if (c < 0x20 || c == 0x7f || c == '[' || c == ']' || (isKey && c == '=')) return false;
  return true;
}

// Holds an exclusive flock for one read-modify-write of the settings file.
class ExclusiveLock {
 public:
  explicit ExclusiveLock(const std::string& path) : fd_(open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600)) {
    if (fd_ < 0) throw std::runtime_error(osError("cannot open the settings lock " + path));
    while (flock(fd_, LOCK_EX) != 0) {
      if (errno == EINTR) continue;
      std::string message = osError("cannot lock the settings lock " + path);
      close(fd_);
      throw std::runtime_error(message);
    }
  }
  ~ExclusiveLock() { close(fd_); }
  ExclusiveLock(const ExclusiveLock&) = delete;
  ExclusiveLock& operator=(const ExclusiveLock&) = delete;

 private:
  int fd_;
};

// Unavailable: the file could not be read for a passing reason (no memory, too many open
// files, an I/O error); it is left alone rather than taken for damaged.
enum class Load { Parsed, Missing, Damaged, Unavailable };

// A value with a broken escape makes the whole file damaged, so that a file either reads
// completely or is kept aside as a whole.
bool allValuesDecode(GKeyFile* file) {
  Strv groups(g_key_file_get_groups(file, nullptr));
  for (char** group = groups.get(); *group; ++group) {
    Strv keys(g_key_file_get_keys(file, *group, nullptr, nullptr));
    for (char** key = keys.get(); key && *key; ++key) {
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

Load loadInto(const std::string& path, GKeyFile* file, std::string& problem) {
  char* raw = nullptr;
  gsize length = 0;
  GError* error = nullptr;
  if (!g_file_get_contents(path.c_str(), &raw, &length, &error)) {
    Load result = Load::Unavailable;
    if (error->domain == G_FILE_ERROR) {
      switch (error->code) {
        case G_FILE_ERROR_NOENT:
        case G_FILE_ERROR_NOTDIR:
          result = Load::Missing;
          break;
        case G_FILE_ERROR_ISDIR:
        case G_FILE_ERROR_ACCES:
        case G_FILE_ERROR_PERM:
        case G_FILE_ERROR_INVAL:
          result = Load::Damaged;
          break;
        default:
          break;
      }
    }
    problem = error->message;
    g_error_free(error);
    return result;
  }
  GChars contents(raw);
  // Only UTF-8 text is ever written; this also refuses NUL bytes, which GKeyFile would cut at.
  if (!g_utf8_validate(contents.get(), static_cast<gssize>(length), nullptr)) return Load::Damaged;
  // Comments and translated keys are kept so that a rewrite loses nothing.
  if (!g_key_file_load_from_data(file, contents.get(), length,
                                 static_cast<GKeyFileFlags>(G_KEY_FILE_KEEP_COMMENTS | G_KEY_FILE_KEEP_TRANSLATIONS),
                                 nullptr))
    return Load::Damaged;
  return allValuesDecode(file) ? Load::Parsed : Load::Damaged;
}

}  // namespace

SettingsFile::SettingsFile() : path_(defaultPath()) {}

SettingsFile::SettingsFile(std::string path) : path_(std::move(path)) {}

std::optional<std::string> SettingsFile::read(const std::string& group, const std::string& key) const {
  // A name that cannot be stored is never present (and is not cut short at a NUL).
  if (!isStorableName(group, false) || !isStorableName(key, true)) return std::nullopt;
  KeyFile file(g_key_file_new());
  std::string problem;
  Load state = loadInto(path_, file.get(), problem);
  if (state == Load::Damaged) {
    try {
      ExclusiveLock lock(path_ + ".lock");
      // Another process may have set it aside and written a new file meanwhile.
      file.reset(g_key_file_new());
      state = loadInto(path_, file.get(), problem);
      if (state == Load::Damaged) {
        keepDamagedFileAside();
        state = Load::Missing;
      }
    } catch (const std::runtime_error&) {
      // It stays where it is; reads give defaults and the next write reports the failure.
      return std::nullopt;
    }
  }
  if (state != Load::Parsed) return std::nullopt;
  GChars value(g_key_file_get_string(file.get(), group.c_str(), key.c_str(), nullptr));
  if (!value) return std::nullopt;
  return std::string(value.get());
}

void SettingsFile::write(const std::string& group, const std::string& key, const std::string& value) {
  if (!isStorableName(group, false) || !isStorableName(key, true))
    throw std::invalid_argument("cannot store a setting named \"" + key + "\" in group \"" + group + "\"");
  if (!g_utf8_validate(value.data(), static_cast<gssize>(value.size()), nullptr))
    throw std::invalid_argument("the value of setting \"" + key + "\" is not UTF-8 text without NUL characters");

  GChars folder(g_path_get_dirname(path_.c_str()));
  if (g_mkdir_with_parents(folder.get(), 0700) != 0)
    throw std::runtime_error(osError(std::string("cannot create the settings folder ") + folder.get()));

  ExclusiveLock lock(path_ + ".lock");
  KeyFile file(g_key_file_new());
  std::string problem;
  switch (loadInto(path_, file.get(), problem)) {
    case Load::Unavailable:
      throw std::runtime_error("cannot read the settings file " + path_ + ": " + problem);
    case Load::Damaged:
      keepDamagedFileAside();
      file.reset(g_key_file_new());
      break;
    default:
      break;
  }
  g_key_file_set_string(file.get(), group.c_str(), key.c_str(), value.c_str());
  gsize length = 0;
  GChars data(g_key_file_to_data(file.get(), &length, nullptr));
  GError* error = nullptr;
  if (!g_file_set_contents_full(path_.c_str(), data.get(), static_cast<gssize>(length),
                                static_cast<GFileSetContentsFlags>(G_FILE_SET_CONTENTS_CONSISTENT |
                                                                   G_FILE_SET_CONTENTS_DURABLE),
                                0600, &error)) {
    std::string message = "cannot save the settings file " + path_ + ": " + error->message;
    g_error_free(error);
    throw std::runtime_error(message);
  }
}

std::optional<std::string> SettingsFile::takeDamageNotice() {
  std::optional<std::string> notice;
  notice.swap(damageNotice_);
  return notice;
}

// Called with the lock held, so two processes never pick the same name.
void SettingsFile::keepDamagedFileAside() const {
  GDateTime* now = g_date_time_new_now_utc();
  GChars stamp(g_date_time_format(now, "%Y%m%dT%H%M%SZ"));
  g_date_time_unref(now);
  const std::string base = path_ + ".broken-" + stamp.get();
  std::string aside = base;
  GStatBuf existing;
  for (int n = 2; g_lstat(aside.c_str(), &existing) == 0; ++n) aside = base + "-" + std::to_string(n);
  if (g_rename(path_.c_str(), aside.c_str()) != 0)
    throw std::runtime_error(osError("the settings file " + path_ + " is damaged and could not be kept aside"));
  damageNotice_ = aside;
}

}  // namespace platform
