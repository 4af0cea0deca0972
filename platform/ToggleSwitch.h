/*
 * A handle on a GTK switch, made directly from a widget or by checked conversion from an Element.
 */
#pragma once
#include <functional>

#include "platform/Element.h"

namespace platform {

class ToggleSwitch : public Element {
 public:
  static bool isKindOf(GtkWidget* widget);
  ToggleSwitch() = default;
  explicit ToggleSwitch(GtkWidget* widget) : Element(widget) {}
  static ToggleSwitch cast(Element element);

  bool IsOn() const;
  void setIsOn(bool value);
  // The handler lasts as long as the returned Subscription.
  Subscription onToggled(std::function<void(Element sender)> handler);
};

}  // namespace platform
