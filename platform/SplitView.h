#pragma once
#include "platform/Element.h"

namespace platform {

// Main content with a side pane that slides over it (it never squeezes the
// content, so it also fits a phone's narrow window). For keyboard users an
// opening pane takes the focus, Escape closes it, and closing gives the focus
// back to where it was before.
class SplitView : public Element {
 public:
  static bool isKindOf(GtkWidget* widget);
  SplitView() = default;
  explicit SplitView(GtkWidget* widget);

  bool IsPaneOpen() const;
  void setIsPaneOpen(bool value);
};

}  // namespace platform
