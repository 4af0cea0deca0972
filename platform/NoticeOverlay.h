#pragma once
#include <string>

#include "platform/Element.h"

namespace platform {

// Shows short notices over the content it holds, one at a time, each for a
// few seconds (libadwaita's toasts).
class NoticeOverlay : public Element {
 public:
  static bool isKindOf(GtkWidget* widget);
  NoticeOverlay() = default;
  explicit NoticeOverlay(GtkWidget* widget) : Element(widget) {}

  void show(const std::string& text);
};

}  // namespace platform
