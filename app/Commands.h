#pragma once
#include <vector>

#include "platform/HelpWindows.h"

namespace Velunar {

// Every command with its keys and its title in the shortcuts window. The "win."
// ones act on the main page and are off while the login page shows.
const std::vector<platform::Shortcut>& commands();

}  // namespace Velunar
