#pragma once
#include <string>

#include "platform/FrameworkElement.h"

namespace platform {

enum class TextWrapping { NoWrap = 1, Wrap = 2 };

// Read-only text, aligned to the start side. Its parent owns it.
class TextBlock : public FrameworkElement {
 public:
  static bool isKindOf(GtkWidget* widget);
  using FrameworkElement::FrameworkElement;

  static TextBlock create();

  std::string text() const;
  void setText(const std::string& value);
  void setTextWrapping(TextWrapping value);
};

}  // namespace platform
