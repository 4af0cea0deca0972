#pragma once
#include "platform/Alignment.h"
#include "platform/Element.h"
#include "platform/Thickness.h"

namespace platform {

// An element that code builds itself and places in a layout.
class FrameworkElement : public Element {
 public:
  using Element::Element;

  void setMargin(const Thickness& value);
  void setHorizontalAlignment(HorizontalAlignment value);
  void setVerticalAlignment(VerticalAlignment value);
};

}  // namespace platform
