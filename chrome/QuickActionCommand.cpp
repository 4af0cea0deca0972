/*
 * Finds the command for a tag in a small fixed table, ignoring letter case.
 */
#include "chrome/QuickActionCommand.h"

#include <utility>

#include "platform/Text.h"

namespace Velunar {

std::optional<QuickActionCommand> quickActionCommand(const std::string& tag) {
  // Names here must be lower case, because the tag is lowered before the comparison: "FullScreen"
  // matches as "fullscreen".
  static const std::pair<const char*, QuickActionCommand> keys[] = {
      {"fullscreen", QuickActionCommand::FullScreen},
      {"screenshot", QuickActionCommand::Screenshot},
      {"refresh", QuickActionCommand::Refresh},
      {"lock", QuickActionCommand::Lock},
  };
  const std::string key = platform::lowerCase(tag);
  for (const auto& [name, command] : keys)
    if (key == name) return command;
  return std::nullopt;
}

}  // namespace Velunar
