#pragma once
#include "platform/Enums.h"

typedef struct _GtkWidget GtkWidget;
typedef struct _GtkWindow GtkWindow;

// What the message and content dialogs share.
namespace platform {

// Sets the direction of a widget and of every widget below it: a GTK widget
// does not take its parent's direction.
void setTreeDirection(GtkWidget* root, FlowDirection direction);

// Shows a dialog modal and above the window the user is in: the topmost dialog
// still open, else the application's active window, else its main window.
void presentDialogWindow(GtkWindow* dialog);

// Hides a dialog; later dialogs are no longer placed above it.
void dismissDialogWindow(GtkWindow* dialog);

}  // namespace platform
