#pragma once
#include "platform/Element.h"

namespace platform {

// Main content with a side pane that slides over it (it never squeezes the
// content, so it also fits a phone's narrow window).
class SplitView : public Element {
 public:
  SplitView() = default;
  explicit SplitView(GtkWidget* widget) : Element(widget) {}

  bool IsPaneOpen() const;
  void setIsPaneOpen(bool value);
};

}  // namespace platform
