#pragma once
#include <optional>
#include <string>

#include "platform/Enums.h"

namespace Velunar {

// The theme a radio button of the settings pane stands for.
class ThemeChoice {
 public:
  // The theme a radio button's tag stands for: "0" dark, "1" light (exactly); any other tag none.
  static std::optional<platform::ElementTheme> forTag(const std::string& tag);
};

}  // namespace Velunar
