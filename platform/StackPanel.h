#pragma once
#include "platform/FrameworkElement.h"

namespace platform {

// Children one below the other. Its parent (a dialog, another panel) owns it.
class StackPanel : public FrameworkElement {
 public:
  using FrameworkElement::FrameworkElement;

  static StackPanel create();

  // Adds a child at the end; the panel takes ownership of it.
  void append(const Element& child);
  void setPadding(const Thickness& value);
};

}  // namespace platform
