#pragma once
#include <functional>
#include <string>

#include "platform/Subscription.h"

typedef struct _AdwMessageDialog AdwMessageDialog;
typedef struct _GtkWindow GtkWindow;

namespace platform {

// A new message dialog, modal over `parent` (the application's window when null).
// Its heading also names the window for window lists and screen readers.
AdwMessageDialog* newMessageDialog(const std::string& heading, const std::string& body, GtkWindow* parent = nullptr);

// Calls `handler` with each response of `dialog` for as long as the dialog lives.
// An exception from the handler is logged, not passed on.
void onResponse(AdwMessageDialog* dialog, std::function<void(const std::string& response)> handler);

// A message with one Close button; `done` runs once it is closed, however that happens.
void showMessage(const std::string& body, const std::string& heading = {}, std::function<void()> done = {},
                 GtkWindow* parent = nullptr);

// Runs a command the user gave, guarded: its failure is logged and also told, in a
// message with the error's own text.
void guardedCommand(const std::function<void()>& command);

// A question about a step that cannot be undone: a cancel and a destructive
// confirming button, in this order. Enter and Escape cancel; `done` gets true
// only for the confirming button.
void askToConfirm(const std::string& heading, const std::string& body, const std::string& cancel,
                  const std::string& confirm, std::function<void(bool confirmed)> done);

// Only one dialog that asks for input is open at a time: throws std::runtime_error
// ("Another dialog is already open") while another is, and destroys `dialog`;
// else `dialog` holds the place until it is destroyed.
void takeDialogPlace(GtkWindow* dialog);

// Closes every window over the application's window (dialogs, messages, questions, and
// the windows over those), as a lock must: nothing of the page stays on screen. They are
// closed as if destroyed, so none gives its answer; those that `onCloseDialogs` holds are
// told first.
void closeDialogs();
// While held, `cancel` runs at the start of closeDialogs(): for what must answer its asker
// when closed (a save dialog cancels), or close something that is no window.
Subscription onCloseDialogs(std::function<void()> cancel);

}  // namespace platform
