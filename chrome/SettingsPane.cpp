#include "chrome/SettingsPane.h"

#include <adwaita.h>

#include <algorithm>
#include <exception>

#include "chrome/ContactLink.h"
#include "platform/Culture.h"
#include "platform/Dialogs.h"
#include "platform/ResourceLoader.h"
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
  const platform::ResourceLoader loader;
  AdwMessageDialog* dialog =
      platform::newMessageDialog(loader.GetString("PrivacyTitle"), loader.GetString("PrivacyContent"));
  auto* window = GTK_WINDOW(dialog);
  try {
    platform::takeDialogPlace(window);
  } catch (const std::exception& failure) {
    gtk_window_destroy(window);
    platform::showMessage(failure.what());
    return;
  }
  adw_message_dialog_add_response(dialog, "close", loader.GetString("Close").c_str());
  adw_message_dialog_set_close_response(dialog, "close");
  // Opens at the statement's natural width, capped at the maximum.
  int minimum = 0;
  int natural = 0;
  gtk_widget_measure(GTK_WIDGET(window), GTK_ORIENTATION_HORIZONTAL, -1, &minimum, &natural, nullptr, nullptr);
  gtk_window_set_default_size(window, std::max(minimum, std::min(natural, maxWidth)), -1);
  gtk_window_present(window);
}

}  // namespace Velunar
