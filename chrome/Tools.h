#pragma once
#include <vector>

#include "lock/Navigator.h"
#include "platform/Element.h"
#include "platform/Enums.h"
#include "platform/Page.h"

namespace Velunar {

class Tools {
 public:
  // True on a phone, or when the command line asks for the phone road.
  static bool IsMobileDevice();
  // Every element below `parent`, parents before their children, siblings in order.
  static std::vector<platform::Element> GetChildren(platform::Element parent);

  // Applies the theme to the page, stores it as the user's choice and, when there
  // are both a page and a navigator, has the window show a new main page (the page
  // it leaves is never reused for this).
  static void SelectTheme(platform::ElementTheme theme, platform::Page* page, Navigator* navigator);
};

}  // namespace Velunar
