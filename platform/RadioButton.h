#pragma once
#include <functional>
#include <string>

#include "platform/Element.h"

namespace platform {

// One option of a group of mutually exclusive choices. Click is raised for
// every click by the user, also on the option already chosen.
class RadioButton : public Element {
 public:
  static bool isKindOf(GtkWidget* widget);
  RadioButton() = default;
  explicit RadioButton(GtkWidget* widget) : Element(widget) {}
  static RadioButton cast(Element element);

  bool IsChecked() const;
  void setIsChecked(bool value);
  std::string GroupName() const;
  void setGroupName(const std::string& value);
  Subscription onClick(std::function<void(Element sender)> handler);
};

}  // namespace platform
