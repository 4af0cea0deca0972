#pragma once
#include <functional>
#include <string>

#include "platform/Element.h"

namespace platform {

// A push button. Its content is text; a one-character content that names a
// symbol glyph is drawn as the matching icon of the desktop's icon theme.
class Button : public Element {
 public:
  static bool isKindOf(GtkWidget* widget);
  Button() = default;
  explicit Button(GtkWidget* widget) : Element(widget) {}
  static Button create();
  // The element as a button, or an empty handle when it is none.
  static Button cast(Element element);

  std::string content() const;
  void setContent(const std::string& value);
  Subscription onClick(std::function<void(Element sender)> handler);
};

}  // namespace platform
