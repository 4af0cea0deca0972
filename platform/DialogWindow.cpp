/*
 * Keeps the open dialogs in a stack so that a new one is placed above the latest still open. The
 * stack holds plain pointers without a reference, so a presented dialog has to be dismissed before
 * its window is destroyed, or a later dialog would take a dangling parent.
 */
#include "platform/DialogWindow.h"

#include "platform/Element.h"
#include "platform/Window.h"

#include <gtk/gtk.h>

#include <algorithm>
#include <vector>

namespace platform {
namespace {

std::vector<GtkWindow*>& openDialogs() {
  static std::vector<GtkWindow*> dialogs;
  return dialogs;
}

// The application's active window, else its main window (with no window
// manager none is active).
GtkWindow* activeApplicationWindow() {
  GApplication* application = g_application_get_default();
  GtkWindow* active = application && GTK_IS_APPLICATION(application)
                          ? gtk_application_get_active_window(GTK_APPLICATION(application))
                          : nullptr;
  return active ? active : Window::Current().native();
}

}  // namespace

void setTreeDirection(GtkWidget* root, FlowDirection direction) {
  Element(root).setFlowDirection(direction);
}

void presentDialogWindow(GtkWindow* dialog) {
  auto& dialogs = openDialogs();
  GtkWindow* parent = dialogs.empty() ? activeApplicationWindow() : dialogs.back();
  // A window cannot be its own parent, which would happen if the dialog were already topmost or
  // active.
  if (parent != dialog) gtk_window_set_transient_for(dialog, parent);
  gtk_window_set_modal(dialog, TRUE);
  dialogs.push_back(dialog);
  gtk_window_present(dialog);
}

void dismissDialogWindow(GtkWindow* dialog) {
  auto& dialogs = openDialogs();
  // Erased by value rather than popped, since dialogs may close in a different order than they
  // opened; an unlisted dialog changes nothing.
  dialogs.erase(std::remove(dialogs.begin(), dialogs.end(), dialog), dialogs.end());
  gtk_widget_set_visible(GTK_WIDGET(dialog), FALSE);
}

}  // namespace platform
