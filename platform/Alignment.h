#pragma once

namespace platform {

// Left and Right mean the start and the end side: they swap in right-to-left text.
enum class HorizontalAlignment { Left = 0, Center = 1, Right = 2, Stretch = 3 };
enum class VerticalAlignment { Top = 0, Center = 1, Bottom = 2, Stretch = 3 };

}  // namespace platform
