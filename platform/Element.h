#pragma once
#include <functional>
#include <string>
#include <vector>

#include "platform/Enums.h"
#include "platform/Subscription.h"


typedef struct _GtkWidget GtkWidget;

namespace platform {

// A non-owning handle on one widget of a page's element tree. The tree owns the
// widget; a default-constructed handle stands for a missing element.
class Element {
 public:
  // Whether the widget is of the kind this handle stands for (Layout::get).
  static bool isKindOf(GtkWidget* widget);
  Element() = default;
  explicit Element(GtkWidget* widget) : widget_(widget) {}

  explicit operator bool() const { return widget_ != nullptr; }
  bool operator==(const Element& other) const { return widget_ == other.widget_; }
  GtkWidget* widget() const { return widget_; }

  Visibility visibility() const;
  void setVisibility(Visibility value);
  double opacity() const;
  void setOpacity(double value);
  // A short linear fade from the present opacity to transparent, or to opaque; `whenDone` runs
  // once it has ended (at once for an element not on screen). The element is kept until then.
  void fadeOut(std::function<void()> whenDone = {});
  void fadeIn();
  FlowDirection flowDirection() const;
  void setFlowDirection(FlowDirection value);
  int actualWidth() const;
  int actualHeight() const;
  bool hasFocus() const;
  // What a screen reader speaks for the element, and the hint shown on hovering it.
  void setAccessibleName(const std::string& value);
  void setToolTip(const std::string& value);
  // The elements directly below this one, in order.
  std::vector<Element> children() const;

  // Free-form tag, as the layout or code gives it; empty when none.
  std::string tag() const;
  void setTag(const std::string& value);

  // Raised each time the element enters the visible element tree.
  Subscription onLoaded(std::function<void(Element sender)> handler);
  // Raised on a double click or double tap on the element, but not on web
  // content inside it: the web content takes its own pointer input.
  Subscription onDoubleTapped(std::function<void(Element sender)> handler);

 protected:
  GtkWidget* widget_ = nullptr;
};

// Raises Loaded on `root` and every element below it; called each time a page is shown.
void raiseLoaded(GtkWidget* root);

}  // namespace platform
