#pragma once
#include "platform/Enums.h"

namespace Velunar {

class Tools {
 public:
  // Stores the theme as the user's choice and applies it in place: the window and the
  // page change their colours, the page and what the user typed in it stay.
  static void SelectTheme(platform::ElementTheme theme);
};

}  // namespace Velunar
