#include "platform/Dialogs.h"

#include <adwaita.h>

#include <exception>
#include <stdexcept>

#include "platform/Dispatch.h"
#include "platform/Event.h"
#include "platform/Window.h"

namespace platform {
namespace {

Event<>& closingDialogs() {
  static Event<> closing;
  return closing;
}

bool isOver(GtkWindow* window, GtkWindow* main) {
  for (GtkWindow* parent = gtk_window_get_transient_for(window); parent; parent = gtk_window_get_transient_for(parent))
    if (parent == main) return true;
  return false;
}

// Looked for again after each: destroying a window may take those over it along.
GtkWindow* firstWindowOver(GtkWindow* main) {
  GList* windows = gtk_window_list_toplevels();
  GtkWindow* found = nullptr;
  for (GList* item = windows; item && !found; item = item->next)
    if (isOver(GTK_WINDOW(item->data), main)) found = GTK_WINDOW(item->data);
  g_list_free(windows);
  return found;
}

}  // namespace

AdwMessageDialog* newMessageDialog(const std::string& heading, const std::string& body, GtkWindow* parent) {
  adw_init();
  GtkWidget* dialog = adw_message_dialog_new(parent ? parent : Window::get().native(),
                                             heading.empty() ? nullptr : heading.c_str(), body.c_str());
  gtk_window_set_modal(GTK_WINDOW(dialog), TRUE);
  if (!heading.empty()) gtk_window_set_title(GTK_WINDOW(dialog), heading.c_str());
  return ADW_MESSAGE_DIALOG(dialog);
}

void onResponse(AdwMessageDialog* dialog, std::function<void(const std::string& response)> handler) {
  using Handler = std::function<void(const std::string&)>;
  g_signal_connect_data(
      dialog, "response", G_CALLBACK(+[](AdwMessageDialog*, const char* response, gpointer data) {
        try {
          (*static_cast<Handler*>(data))(response);
        } catch (const std::exception& failure) {
          g_warning("Answering a dialog failed: %s", failure.what());
        } catch (...) {
          g_warning("Answering a dialog failed with an unknown exception");
        }
      }),
      new Handler(std::move(handler)), [](gpointer data, GClosure*) { delete static_cast<Handler*>(data); },
      GConnectFlags(0));
}

void showMessage(const std::string& body, const std::string& heading, std::function<void()> done, GtkWindow* parent) {
  AdwMessageDialog* dialog = newMessageDialog(heading, body, parent);
  // The toolkit's own word for it, in the user's language.
  adw_message_dialog_add_response(dialog, "close", g_dgettext("gtk40", "_Close"));
  adw_message_dialog_set_close_response(dialog, "close");
  if (done) onResponse(dialog, [done = std::move(done)](const std::string&) { done(); });
  gtk_window_present(GTK_WINDOW(dialog));
}

void askToConfirm(const std::string& heading, const std::string& body, const std::string& cancel,
                  const std::string& confirm, std::function<void(bool confirmed)> done) {
  AdwMessageDialog* question = newMessageDialog(heading, body);
  adw_message_dialog_add_responses(question, "cancel", cancel.c_str(), "confirm", confirm.c_str(), nullptr);
  adw_message_dialog_set_response_appearance(question, "confirm", ADW_RESPONSE_DESTRUCTIVE);
  // Enter, like Escape, keeps what the question puts at stake.
  adw_message_dialog_set_default_response(question, "cancel");
  adw_message_dialog_set_close_response(question, "cancel");
  onResponse(question, [done = std::move(done)](const std::string& response) { done(response == "confirm"); });
  gtk_window_present(GTK_WINDOW(question));
}

void closeDialogs() {
  closingDialogs().raise();
  GtkWindow* main = Window::get().native();
  while (GtkWindow* window = firstWindowOver(main)) {
    // GTK 4.8's password entry would hear a later focus change of its window once freed.
    gtk_window_set_focus(window, nullptr);
    gtk_window_destroy(window);
  }
}

Subscription onCloseDialogs(std::function<void()> cancel) { return closingDialogs().subscribe(std::move(cancel)); }

void takeDialogPlace(GtkWindow* dialog) {
  static GtkWindow* open = nullptr;
  if (open) {
    gtk_window_destroy(dialog);
    throw std::runtime_error("Another dialog is already open");
  }
  open = dialog;
  g_object_add_weak_pointer(G_OBJECT(dialog), reinterpret_cast<gpointer*>(&open));
}

void guardedCommand(const std::function<void()>& command) {
  std::string failure;
  guarded([&] {
    try {
      command();
    } catch (const std::exception& error) {
      failure = error.what();
      throw;
    }
  });
  if (!failure.empty()) guarded([&] { showMessage(failure); });
}

}  // namespace platform
