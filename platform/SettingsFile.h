#pragma once
#include <optional>
#include <string>

namespace platform {

// The user's settings: text values in named groups of one INI file that belongs to the user
// (mode 0600 in a 0700 folder). Nothing is cached: every read parses the file again, so a
// change made by another process is seen at the next read. Writes replace the file atomically
// and are serialised between processes by an flock on "<file>.lock".
//
// A file that cannot be read or parsed is renamed to "<file>.broken-<UTC time>" (never deleted)
// and the store continues from an empty file. takeDamageNotice() then answers the path of the
// kept copy, once, so the application can tell the user.
class SettingsFile {
 public:
  // $XDG_CONFIG_HOME/velunar/settings.ini, or ~/.config/velunar/settings.ini, resolved now.
  SettingsFile();
  explicit SettingsFile(std::string path);

  const std::string& path() const { return path_; }

  // The value, or nullopt when the key is absent. Never throws for a damaged or unreadable file.
  std::optional<std::string> read(const std::string& group, const std::string& key) const;

  // Inserts or replaces. Throws std::invalid_argument for a group or key name the file cannot
  // hold exactly or a value that is not UTF-8 text, and std::runtime_error when the file
  // cannot be written.
  void write(const std::string& group, const std::string& key, const std::string& value);

  // Path of the copy of a damaged file kept aside since the last call, if any.
  std::optional<std::string> takeDamageNotice();

 private:
  void keepDamagedFileAside() const;

  std::string path_;
  mutable std::optional<std::string> damageNotice_;
};

}  // namespace platform
