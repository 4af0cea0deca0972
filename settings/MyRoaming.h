#pragma once
#include <functional>
#include <string>
#include <vector>

#include "platform/SettingsFile.h"

namespace Velunar {

// The application's settings: text values in the "Tandemo" group of the user's settings file.
// Called from the UI thread. A value that cannot be saved is kept for this run; what went wrong
// with the file is reported through takeProblems().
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

  // What the user is to be told about the settings file, each once (see platform::SettingsFile).
  static std::vector<platform::SettingsFile::Problem> takeProblems();
  // Runs after each new problem, and at once when some are waiting; it must not show anything
  // itself, since it may run in the middle of reading or writing a setting.
  static platform::Subscription onProblem(std::function<void()> handler);

  // Replaces the settings file used from now on (tests point it at a temporary folder), with
  // the replacement's problem handler.
  static void useStore(const platform::SettingsFile& store);
};

}  // namespace Velunar
