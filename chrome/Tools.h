#pragma once
#include "lock/Navigator.h"
#include "platform/Enums.h"

namespace Velunar {

class Tools {
 public:
  // True on a phone, or when the command line asks for the phone road.
  static bool IsMobileDevice();

  // Stores the theme as the user's choice and has the window show a new main page in
  // that theme, in place of the one there is.
  static void SelectTheme(platform::ElementTheme theme, Navigator& navigator);
};

}  // namespace Velunar
