#include "platform/AddressMessage.h"

#include <adwaita.h>
#include <glib/gi18n-lib.h>

#include "platform/Dialogs.h"
#include "platform/Window.h"

namespace platform {

namespace {
GtkWidget* shown = nullptr;  // the open message
}  // namespace

void showAddressMessage(const std::string& heading, const std::string& body, const std::string& address) {
  // One at a time: a page that fails many hand-overs must not stack windows.
  if (shown) return;
  GtkWindow* window = Window::get().native();
  GtkWidget* dialog = GTK_WIDGET(newMessageDialog(heading, body, window));
  shown = dialog;
  g_object_add_weak_pointer(G_OBJECT(dialog), reinterpret_cast<gpointer*>(&shown));
  // The window's shortcuts (Lock above all) still work while the message is
  // open: keys the message does not use go on to the window.
  if (window) {
    GtkEventController* keys = gtk_event_controller_key_new();
    g_signal_connect(
        keys, "key-pressed",
        G_CALLBACK(+[](GtkEventControllerKey* keys, guint, guint, GdkModifierType, gpointer window) -> gboolean {
          return gtk_event_controller_key_forward(keys, GTK_WIDGET(window));
        }),
        window);
    gtk_widget_add_controller(dialog, keys);
  }
  GtkWidget* label = gtk_label_new(address.c_str());
  gtk_label_set_selectable(GTK_LABEL(label), TRUE);
  gtk_label_set_wrap(GTK_LABEL(label), TRUE);
  gtk_label_set_wrap_mode(GTK_LABEL(label), PANGO_WRAP_WORD_CHAR);
  // An address reads left to right in any language.
  gtk_widget_set_direction(label, GTK_TEXT_DIR_LTR);
  adw_message_dialog_set_extra_child(ADW_MESSAGE_DIALOG(dialog), label);
  adw_message_dialog_add_response(ADW_MESSAGE_DIALOG(dialog), "close", _("Close"));
  adw_message_dialog_set_default_response(ADW_MESSAGE_DIALOG(dialog), "close");
  adw_message_dialog_set_close_response(ADW_MESSAGE_DIALOG(dialog), "close");
  gtk_window_present(GTK_WINDOW(dialog));
}

}  // namespace platform
