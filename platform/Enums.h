#pragma once

namespace platform {

enum class FlowDirection { LeftToRight = 0, RightToLeft = 1 };
enum class ElementTheme { Default = 0, Light = 1, Dark = 2 };

}  // namespace platform
