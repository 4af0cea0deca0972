#include "platform/Page.h"

#include <gtk/gtk.h>

#include "platform/Theme.h"

namespace platform {

Page::~Page() {
  if (root_) g_object_unref(root_.widget());
}

void Page::setRoot(Element root) {
  if (root_) g_object_unref(root_.widget());
  root_ = root;
  if (root_) g_object_ref_sink(root_.widget());
}

void Page::setRequestedTheme(ElementTheme theme) {
  theme_ = theme;
  if (isShown()) applyWindowTheme(theme_);
}

int Page::ActualWidth() const { return root_ ? root_.actualWidth() : 0; }

bool Page::isShown() const { return root_ && gtk_widget_get_root(root_.widget()) != nullptr; }

void Page::raiseLoading() { loading_.raise(); }

// The page's own handlers come last: one of them may take the page out of the
// window at once, as the login page does when it lets the user through.
void Page::raiseLoaded() {
  if (root_) platform::raiseLoaded(root_.widget());
  loaded_.raise();
}

}  // namespace platform
