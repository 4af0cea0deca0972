#pragma once
#include <string>
#include <vector>

typedef struct _GtkWindow GtkWindow;
typedef struct _GtkWidget GtkWidget;
typedef unsigned long GType;

// Finding and working the application's dialogs as a user would see them.
namespace OpenDialogs {

// The shown windows other than the application's own, in the order GTK lists them.
std::vector<GtkWindow*> shown();
// Waits for the `count`th dialog to be shown; answers the newest, or nullptr.
GtkWindow* waitForShown(std::size_t count = 1);
bool waitUntilClosed(GtkWindow* dialog);

// Every label text in the window, one a line.
std::string text(GtkWindow* dialog);
// The first shown widget of this type in the window, depth first.
GtkWidget* find(GtkWindow* dialog, GType type);
// The shown button with this label, or nullptr.
GtkWidget* button(GtkWindow* dialog, const std::string& label);
// Clicks the shown button with this label; false when there is none.
bool click(GtkWindow* dialog, const std::string& label);
// The shown button with this label, or nullptr.
GtkWidget* button(GtkWindow* dialog, const std::string& label);

}  // namespace OpenDialogs
