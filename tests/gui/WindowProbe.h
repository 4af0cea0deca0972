#pragma once
#include <gtk/gtk.h>

#include <string>
#include <vector>

// Looks at the toolkit's windows the way a person would: what is shown, what it says.
std::vector<GtkWindow*> visibleWindows();
void collectButtons(GtkWidget* widget, std::vector<GtkButton*>& buttons);
std::vector<std::string> buttonLabels(GtkWindow* dialog);
// Clicks the visible button with this label; a test failure when there is none.
void click(GtkWindow* dialog, const std::string& label);
// All label texts below a widget, joined by new lines.
std::string shownText(GtkWidget* widget);
