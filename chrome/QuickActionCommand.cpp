#include "chrome/QuickActionCommand.h"

#include <algorithm>
#include <cctype>
#include <utility>

namespace Velunar {

std::optional<QuickActionCommand> quickActionCommand(const std::string& tag) {
  static const std::pair<const char*, QuickActionCommand> keys[] = {
      {"fullscreen", QuickActionCommand::FullScreen},
      {"screenshot", QuickActionCommand::Screenshot},
      {"refresh", QuickActionCommand::Refresh},
      {"lock", QuickActionCommand::Lock},
  };
  std::string key = tag;
  std::transform(key.begin(), key.end(), key.begin(), [](unsigned char c) { return std::tolower(c); });
  for (const auto& [name, command] : keys)
    if (key == name) return command;
  return std::nullopt;
}

}  // namespace Velunar
