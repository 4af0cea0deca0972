#pragma once
#include <optional>
#include <string>

namespace Velunar {

// The operations of the quick-action bar.
enum class QuickActionCommand { FullScreen, Screenshot, Refresh, Lock };

// The operation a quick-action button's tag names: "fullscreen",
// "screenshot", "refresh" or "lock" in any letter case; none for any other tag.
std::optional<QuickActionCommand> quickActionCommand(const std::string& tag);

}  // namespace Velunar
