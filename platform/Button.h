#pragma once
#include <functional>
#include <string>

#include "platform/Element.h"

namespace platform {

// A push button.
class Button : public Element {
 public:
  static bool isKindOf(GtkWidget* widget);
  Button() = default;
  explicit Button(GtkWidget* widget) : Element(widget) {}
  static Button create();
  // The element as a button, or an empty handle when it is none.
  static Button cast(Element element);

  // The icon of the desktop's icon theme the button shows, e.g. "view-refresh-symbolic".
  std::string iconName() const;
  void setIconName(const std::string& name);
  Subscription onClick(std::function<void(Element sender)> handler);
};

}  // namespace platform
