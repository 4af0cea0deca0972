#pragma once
#include <vector>

#include "platform/Element.h"
#include "platform/Enums.h"
#include "platform/Frame.h"
#include "platform/Page.h"
#include "platform/PageType.h"

namespace Velunar {

class Tools {
 public:
  // True on a phone, or when the command line asks for the phone road.
  static bool IsMobileDevice();
  // Every element below `parent`, parents before their children, siblings in order.
  static std::vector<platform::Element> GetChildren(platform::Element parent);

  // Applies the theme to the page, stores it as the user's choice and, when there
  // are both a page and a frame, has the frame show a new page of the page's own
  // type (the frame never reuses the page it leaves for this).
  template <typename P>
  static void SelectTheme(platform::ElementTheme theme, P* page, platform::Frame* frame) {
    selectTheme(theme, page, P::Type(), frame);
  }

 private:
  static void selectTheme(platform::ElementTheme theme, platform::Page* page, const platform::PageType& pageType,
                          platform::Frame* frame);
};

}  // namespace Velunar
