#pragma once
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "platform/Event.h"

namespace Velunar {

// The user's settings: text values in the "Tandemo" group of one INI file that belongs to the
// user (mode 0600 in a 0700 folder). Nothing is cached: every read parses the file again, so a
// change made by another process is seen at the next read. Writes replace the file atomically
// and are serialised between processes by an flock on "<file>.lock". When the file is a
// symbolic link, its target is replaced and the link stays.
//
// Only a regular file is read. A file larger than LARGEST_FILE, or whose content cannot be
// parsed, is damaged: it is renamed to "<file>.broken-<UTC time>" beside it (never deleted; a
// link's target is kept beside the target, which starts again empty) and the store continues
// from an empty file. One that cannot be read at all (permissions, not a regular file, a
// dangling link) is left where it is and never overwritten. A value that cannot be saved is
// kept in memory and read back for the life of this object; the next write that can be saved
// saves it too. A change that would make the file larger than LARGEST_FILE is not saved.
class Settings {
 public:
  // The keys. The texts are the stored format: never correct their spelling.
  static inline const std::string SAVED_USERNAME = "LoginSavedUserName";
  static inline const std::string SAVED_PASSWORD = "LoginSavedPassword";
  static inline const std::string SAVED_PERMISSIONS = "WebAllowedPermissionsIDs";
  static inline const std::string LOCK_TYPE = "LockType";
  static inline const std::string SAVED_THEME = "SavedTheme";
  static inline const std::string MANUAL_LOCK_LAST_STATUS = "ManualLockLastStaus";
  static inline const std::string MEDIA_FULL_SCREEN_TYPE = "MediaFullscreenType";
  static inline const std::string WEB_ZOOM_LEVEL = "WebZoomLevel";
  static inline const std::string WINDOW_WIDTH = "WindowWidth";
  static inline const std::string WINDOW_HEIGHT = "WindowHeight";
  static inline const std::string WINDOW_MAXIMIZED = "WindowMaximized";
  static inline const std::string LOCK_WITH_SESSION = "LockWithSession";
  static inline const std::string KEEP_RUNNING_IN_BACKGROUND = "KeepRunningInBackground";
  static inline const std::string LOCK_AFTER_IDLE_MINUTES = "LockAfterIdleMinutes";

  // A few hundred bytes are written; a file over this size is not parsed, whatever it holds.
  static constexpr long LARGEST_FILE = 1024 * 1024;

  // Something the user is to be told about the file.
  struct Problem {
    enum class Kind {
      Damaged,     // too large, or its content could not be parsed; `path` is the copy kept aside
      Unreadable,  // it cannot be read, or is damaged and cannot be kept aside; `path` is the file
      Unsaved,     // a change could not be saved; `path` is the file
    };
    Kind kind;
    std::string path;
    bool operator==(const Problem&) const = default;
  };

  // The application's settings, at the default path resolved at first use. Used from the UI
  // thread. Tests assign another Settings to it to point it at a file of their own.
  static Settings& current();

  // $XDG_CONFIG_HOME, or ~/.config, resolved now (the environment may change between tests).
  static std::string userConfigFolder();
  // userConfigFolder()/velunar/settings.ini, resolved now.
  Settings();
  explicit Settings(std::string path);

  const std::string& path() const { return path_; }

  // The value, or nullopt when the key is absent. Never throws for a damaged or unreadable file.
  std::optional<std::string> find(const std::string& key) const;
  // The value, or `whenAbsent` (which is not written back).
  std::string get(const std::string& key, const std::string& whenAbsent) const;

  // Inserts or replaces. Throws std::invalid_argument for a key name the file cannot hold
  // exactly or a value that is not UTF-8 text. A value that cannot be saved is kept in memory
  // and reported as a problem.
  void set(const std::string& key, const std::string& value);

  // Stores a new protected record of the (already trimmed) password; "" is stored as "".
  void setSavedPassword(const std::string& password);
  // Whether the candidate, exactly as typed, is the saved password. A match against plain
  // password text replaces it with a protected record.
  bool isSavedPassword(const std::string& candidate);

  // The problems found since the last call, oldest first. An unreadable file and a failure
  // to save are each reported once in the life of this object; each damaged file once.
  std::vector<Problem> takeProblems();
  // Runs after each new problem is recorded, and at once when some are waiting. It must not
  // show anything itself, since it may run in the middle of reading or writing a setting.
  platform::Subscription onProblem(std::function<void()> handler);

 private:
  bool save();
  bool keepDamagedFileAside() const;
  void report(Problem::Kind kind, const std::string& path) const;

  std::string path_;
  std::map<std::string, std::string> unsaved_;
  mutable std::vector<Problem> problems_;
  mutable bool reportedUnreadable_ = false;
  mutable bool reportedUnsaved_ = false;
  mutable platform::Event<> problemFound_;
};

}  // namespace Velunar
