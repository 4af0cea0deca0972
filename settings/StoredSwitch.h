#pragma once
#include <optional>
#include <string>

namespace Velunar {

// An on/off setting, stored as "True" or "False".
class StoredSwitch {
 public:
  // Whether media of the web client that asks for full screen takes the whole window.
  static StoredSwitch mediaFullScreen();
  // Whether the application locks when the desktop session locks or the machine sleeps.
  static StoredSwitch lockWithSession();
  // Whether closing the window leaves the application running.
  static StoredSwitch keepRunningInBackground();

  // The stored value; the default when it is absent, unreadable or not a boolean.
  bool read() const;
  void write(bool value) const;
  // "True" and "False" in any letter case; nothing for any other text.
  static std::optional<bool> parse(const std::string& text);

 private:
  StoredSwitch(const std::string& key, bool byDefault) : key_(key), byDefault_(byDefault) {}
  std::string key_;
  bool byDefault_;
};

}  // namespace Velunar
