#pragma once
#include "lock/Navigator.h"
#include "platform/Enums.h"

namespace Velunar {

class Tools {
 public:
  // Stores the theme as the user's choice and has the window show a new main page in
  // that theme, in place of the one there is.
  static void SelectTheme(platform::ElementTheme theme, Navigator& navigator);
};

}  // namespace Velunar
