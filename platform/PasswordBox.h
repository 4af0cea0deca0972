#pragma once
#include <functional>
#include <string>

#include "platform/FrameworkElement.h"

namespace platform {

// A one-line entry that hides what is typed, with a button to peek at it.
// Its parent owns it.
class PasswordBox : public FrameworkElement {
 public:
  static bool isKindOf(GtkWidget* widget);
  using FrameworkElement::FrameworkElement;

  static PasswordBox create();

  void setPlaceholderText(const std::string& value);
  std::string password() const;
  // Raised after every change of the password, typed or set, clearing included.
  Subscription onPasswordChanged(std::function<void(Element sender)> handler);
};

}  // namespace platform
