#pragma once
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/Event.h"

namespace platform {

// The user's settings: text values in named groups of one INI file that belongs to the user
// (mode 0600 in a 0700 folder). Nothing is cached: every read parses the file again, so a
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
class SettingsFile {
 public:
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

  // $XDG_CONFIG_HOME/velunar/settings.ini, or ~/.config/velunar/settings.ini, resolved now.
  SettingsFile();
  explicit SettingsFile(std::string path);

  const std::string& path() const { return path_; }

  // The value, or nullopt when the key is absent. Never throws for a damaged or unreadable file.
  std::optional<std::string> read(const std::string& group, const std::string& key) const;

  // Inserts or replaces. Throws std::invalid_argument for a group or key name the file cannot
  // hold exactly or a value that is not UTF-8 text. A value that cannot be saved is kept in
  // memory and reported as a problem.
  void write(const std::string& group, const std::string& key, const std::string& value);

  // The problems found since the last call, oldest first. An unreadable file and a failure
  // to save are each reported once in the life of this object; each damaged file once.
  std::vector<Problem> takeProblems();
  // Runs after each new problem is recorded, and at once when some are waiting.
  Subscription onProblem(std::function<void()> handler);

 private:
  bool save();
  bool keepDamagedFileAside() const;
  void report(Problem::Kind kind, const std::string& path) const;

  std::string path_;
  std::map<std::pair<std::string, std::string>, std::string> unsaved_;
  mutable std::vector<Problem> problems_;
  mutable bool reportedUnreadable_ = false;
  mutable bool reportedUnsaved_ = false;
  mutable Event<> problemFound_;
};

}  // namespace platform
