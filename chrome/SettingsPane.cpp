#include "chrome/SettingsPane.h"

#include <adwaita.h>
#include <glib/gi18n-lib.h>

#include <algorithm>
#include <exception>

#include "chrome/ContactLink.h"
#include "platform/Culture.h"
#include "platform/Dialogs.h"
#include "settings/Configuration.h"

namespace Velunar {
void SettingsPane::toggle() {
  if (container_) container_.setIsPaneOpen(!container_.IsPaneOpen());
}

void SettingsPane::close() {
  if (container_) container_.setIsPaneOpen(false);
}

void SettingsPane::contactUsEmailLoaded() {
  if (contactUsEmail_) contactUsEmail_.setNavigateUri(ContactLink::mailto(Configuration::current().contactEmail));
}

// A dialog that cannot be shown (another one is open) is reported in a plain message instead.
void SettingsPane::showPrivacyStatement(int maxWidth) {
  AdwMessageDialog* dialog = platform::newMessageDialog(
      _("Privacy statement"),
      _("Velunar keeps its settings, including those of the app lock, only on this device. The lock password itself "
        "is never stored: only a salted PBKDF2 hash of it is kept. The Tandemo web client is loaded from the Tandemo "
        "service, and what you do there is covered by Tandemo's own privacy policy. Velunar collects no analytics "
        "and sends nothing about you anywhere else."));
  auto* window = GTK_WINDOW(dialog);
  try {
    platform::takeDialogPlace(window);
  } catch (const std::exception& failure) {
    gtk_window_destroy(window);
    platform::showMessage(failure.what());
    return;
  }
  adw_message_dialog_add_response(dialog, "close", _("Close"));
  adw_message_dialog_set_close_response(dialog, "close");
  // Opens at the statement's natural width, capped at the maximum.
  int minimum = 0;
  int natural = 0;
  gtk_widget_measure(GTK_WIDGET(window), GTK_ORIENTATION_HORIZONTAL, -1, &minimum, &natural, nullptr, nullptr);
  gtk_window_set_default_size(window, std::max(minimum, std::min(natural, maxWidth)), -1);
  gtk_window_present(window);
}

}  // namespace Velunar
