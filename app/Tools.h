#pragma once
#include <vector>

#include "platform/Element.h"

namespace Velunar {

class Tools {
 public:
  // True on a phone, or when the command line asks for the phone road.
  static bool IsMobileDevice();
  // Every element below `parent`, parents before their children, siblings in order.
  static std::vector<platform::Element> GetChildren(platform::Element parent);
};

}  // namespace Velunar
