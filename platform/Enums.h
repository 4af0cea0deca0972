#pragma once

namespace platform {

enum class ElementTheme { Default = 0, Light = 1, Dark = 2 };

}  // namespace platform
