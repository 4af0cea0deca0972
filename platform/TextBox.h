#pragma once
#include <functional>
#include <string>

#include "platform/FrameworkElement.h"

namespace platform {

// A one-line text entry. Its parent owns it.
class TextBox : public FrameworkElement {
 public:
  static bool isKindOf(GtkWidget* widget);
  using FrameworkElement::FrameworkElement;

  static TextBox create();

  void setPlaceholderText(const std::string& value);
  std::string text() const;
  void setText(const std::string& value);
  // Raised after every change of the text, typed or set, clearing included.
  Subscription onTextChanged(std::function<void(Element sender)> handler);
};

}  // namespace platform
