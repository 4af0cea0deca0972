#pragma once
#include <functional>
#include <string>

namespace platform {

// Opens an address with the desktop's default handler for its scheme.
// Throws std::runtime_error when no handler exists.
void launchDefaultForUri(const std::string& uri);

// Tests replace the desktop with a recorder; an empty function restores it.
void setUriLauncherForTesting(std::function<void(const std::string&)> launcher);

}  // namespace platform
