#include "platform/AddressMessage.h"

#include <adwaita.h>

#include "platform/ResourceLoader.h"
#include "platform/Window.h"

namespace platform {

void showAddressMessage(const std::string& heading, const std::string& body, const std::string& address) {
  adw_init();
  GtkWidget* dialog = adw_message_dialog_new(Window::Current().native(), heading.c_str(), body.c_str());
  GtkWidget* label = gtk_label_new(address.c_str());
  gtk_label_set_selectable(GTK_LABEL(label), TRUE);
  gtk_label_set_wrap(GTK_LABEL(label), TRUE);
  gtk_label_set_wrap_mode(GTK_LABEL(label), PANGO_WRAP_WORD_CHAR);
  // An address reads left to right in any language.
  gtk_widget_set_direction(label, GTK_TEXT_DIR_LTR);
  adw_message_dialog_set_extra_child(ADW_MESSAGE_DIALOG(dialog), label);
  adw_message_dialog_add_response(ADW_MESSAGE_DIALOG(dialog), "close", ResourceLoader().GetString("Close").c_str());
  adw_message_dialog_set_default_response(ADW_MESSAGE_DIALOG(dialog), "close");
  adw_message_dialog_set_close_response(ADW_MESSAGE_DIALOG(dialog), "close");
  gtk_window_present(GTK_WINDOW(dialog));
}

}  // namespace platform
