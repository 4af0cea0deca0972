#pragma once
#include <optional>
#include <string>

namespace platform {
class SettingsFile;
}

namespace Velunar {

// The application's settings: text values in the "Tandemo" group of the user's settings file.
// Called from the UI thread. Errors of the file reach the caller.
class MyRoaming {
 public:
  // The stored text, or defVal when the key is absent (defVal is not written back).
  static std::string getRoamingField(const std::string& field, const std::string& defVal);
  static void setRoamingField(const std::string& field, const std::string& val);

  // Stores a new protected record of the (already trimmed) password; "" is stored as "".
  static void setSavedPassword(const std::string& password);
  // Whether the candidate, exactly as typed, is the saved password. A match against plain
  // password text replaces it with a protected record.
  static bool isSavedPassword(const std::string& candidate);

  // Path of the copy of a damaged settings file that was kept aside, once.
  static std::optional<std::string> takeDamageNotice();

  // Replaces the settings file used from now on (tests point it at a temporary folder).
  static void useStore(const platform::SettingsFile& store);
};

}  // namespace Velunar
