#include "OpenDialogs.h"

#include <gtk/gtk.h>

#include <algorithm>
#include <functional>

#include "support/MainLoop.h"
#include "platform/Window.h"

namespace OpenDialogs {
namespace {
// Only what is shown: a dialog keeps a second, stacked row of its buttons for narrow windows.
bool isShown(GtkWidget* widget) { return gtk_widget_get_visible(widget) && gtk_widget_get_child_visible(widget); }

// Searches depth first and leaves the first match in result, which also stops the rest of the walk
// once it is set. A hidden widget ends the search of its whole subtree.
void visit(GtkWidget* widget, const std::function<bool(GtkWidget*)>& found, GtkWidget*& result) {
  if (result || !isShown(widget)) return;
  if (found(widget)) {
    result = widget;
    return;
  }
  for (GtkWidget* child = gtk_widget_get_first_child(widget); child; child = gtk_widget_get_next_sibling(child))
    visit(child, found, result);
}

void collectLabels(GtkWidget* widget, std::string& text) {
  if (!isShown(widget)) return;
  if (GTK_IS_LABEL(widget)) text += std::string(gtk_label_get_text(GTK_LABEL(widget))) + "\n";
  for (GtkWidget* child = gtk_widget_get_first_child(widget); child; child = gtk_widget_get_next_sibling(child))
    collectLabels(child, text);
}
}  // namespace

std::vector<GtkWindow*> shown() {
  std::vector<GtkWindow*> windows;
  GListModel* toplevels = gtk_window_get_toplevels();
  for (guint i = 0; i < g_list_model_get_n_items(toplevels); ++i) {
    auto* window = GTK_WINDOW(g_list_model_get_item(toplevels, i));
    if (window != platform::Window::get().native() && gtk_widget_get_visible(GTK_WIDGET(window)))
      windows.push_back(window);
    g_object_unref(window);
  }
  return windows;
}

GtkWindow* waitForShown(std::size_t count) {
  std::vector<GtkWindow*> windows;
  // Laid out, so that the row of buttons that fits is the one shown.
  platform::iterateUntil(
      [&] {
        windows = shown();
        return windows.size() >= count &&
               std::all_of(windows.begin(), windows.end(), [](GtkWindow* w) { return gtk_widget_get_width(GTK_WIDGET(w)) > 0; });
      },
      std::chrono::seconds(30));
  if (windows.size() < count) return nullptr;
  // The newest is transient for another dialog, or the only one.
  for (GtkWindow* window : windows)
    if (count == 1 || (gtk_window_get_transient_for(window) &&
                       gtk_window_get_transient_for(window) != platform::Window::get().native()))
      return window;
  return windows.back();
}

bool waitUntilClosed(GtkWindow* dialog) {
  // Only compared, never read: a closed dialog may already be destroyed.
  return platform::iterateUntil(
      [&] {
        const std::vector<GtkWindow*> windows = shown();
        return std::find(windows.begin(), windows.end(), dialog) == windows.end();
      },
      std::chrono::seconds(30));
}

std::string text(GtkWindow* dialog) {
  std::string text;
  collectLabels(GTK_WIDGET(dialog), text);
  return text;
}

GtkWidget* find(GtkWindow* dialog, GType type) {
  GtkWidget* result = nullptr;
  visit(GTK_WIDGET(dialog), [type](GtkWidget* widget) { return G_TYPE_CHECK_INSTANCE_TYPE(widget, type); }, result);
  return result;
}

GtkWidget* button(GtkWindow* dialog, const std::string& label) {
  GtkWidget* found = nullptr;
  visit(
      GTK_WIDGET(dialog),
      [&](GtkWidget* widget) {
        const char* text = GTK_IS_BUTTON(widget) ? gtk_button_get_label(GTK_BUTTON(widget)) : nullptr;
        return text && label == text;
      },
      found);
  return found;
}

bool click(GtkWindow* dialog, const std::string& label) {
  GtkWidget* found = button(dialog, label);
  // Emits the signal directly, so the handlers have run when this returns and no pointer moves.
  if (found) g_signal_emit_by_name(found, "clicked");
  return found != nullptr;
}

}  // namespace OpenDialogs
