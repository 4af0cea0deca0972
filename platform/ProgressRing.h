#pragma once
#include "platform/Element.h"

namespace platform {

// A busy indicator; shown only while active.
class ProgressRing : public Element {
 public:
  static bool isKindOf(GtkWidget* widget);
  ProgressRing() = default;
  explicit ProgressRing(GtkWidget* widget) : Element(widget) {}
  // A new ring, inactive; its parent owns it.
  static ProgressRing create();
  bool IsActive() const;
  void setIsActive(bool value);
};

}  // namespace platform
