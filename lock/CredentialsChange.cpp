#include "lock/CredentialsChange.h"

#include <adwaita.h>
#include <glib/gi18n-lib.h>

#include <exception>

#include "lock/CredentialsDialog.h"
#include "lock/LockPolicy.h"
#include "platform/Dialogs.h"
#include "platform/Event.h"
#include "settings/Settings.h"

namespace Velunar {
namespace {
bool credentialsStored() { return LockPolicy::lockAction() != LockPolicy::LockAction::AskForCredentials; }
}  // namespace

CredentialsChange::CredentialsChange(Gtk::Button& button)
    : button_(button),
      clicked_(button_.signal_clicked().connect(platform::guardedSlot([this] { clicked(); }))),
      // A lock while the current password is checked: no dialog follows over the login page.
      closed_(platform::onCloseDialogs([this] { check_.reset(); })) {}

void CredentialsChange::showStored() {
  button_.set_label(credentialsStored() ? _("Change the password") : _("Set a password"));
}

// A dialog that cannot be shown (another one is open) is reported in a plain message instead.
void CredentialsChange::clicked() {
  try {
    if (credentialsStored())
      askCurrentPassword();
    else
      askNewCredentials();
  } catch (const std::exception& failure) {
    platform::showMessage(failure.what());
  }
}

void CredentialsChange::askCurrentPassword() {
  AdwMessageDialog* dialog =
      platform::newMessageDialog(_("Change the password"), _("Enter your current password first."));
  auto* window = GTK_WINDOW(dialog);
  platform::takeDialogPlace(window);
  GtkWidget* entry = gtk_password_entry_new();
  const char* placeholder = _("Current password");
  g_object_set(entry, "placeholder-text", placeholder, "activates-default", TRUE, nullptr);
  gtk_accessible_update_property(GTK_ACCESSIBLE(entry), GTK_ACCESSIBLE_PROPERTY_LABEL, placeholder, -1);
  adw_message_dialog_set_extra_child(dialog, entry);
  adw_message_dialog_add_responses(dialog, "cancel", _("Cancel"), "next", _("Next"), nullptr);
  adw_message_dialog_set_response_appearance(dialog, "next", ADW_RESPONSE_SUGGESTED);
  adw_message_dialog_set_default_response(dialog, "next");
  adw_message_dialog_set_close_response(dialog, "cancel");
  platform::onResponse(
      dialog, platform::whileHeld<const std::string&>(pending_, [this, dialog, entry](const std::string& response) {
        const std::string typed = gtk_editable_get_text(GTK_EDITABLE(entry));
        // The dialog closes after this: the focus leaves the password entry first (see CredentialsDialog).
        gtk_window_set_focus(GTK_WINDOW(dialog), nullptr);
        if (response != "next") return;
        check_ = std::make_unique<PasswordCheck>(
            Settings::current().get(Settings::SAVED_PASSWORD, ""),
            [this](const PasswordCheck::Answer& answer) { currentPasswordChecked(answer.matches); });
        check_->check(typed);
      }));
  gtk_window_present(window);
}

void CredentialsChange::currentPasswordChecked(bool matches) {
  if (!matches)
    return platform::showMessage(_("The current password is not correct. Nothing was changed."),
                                 _("Check your login details"));
  try {
    askNewCredentials();
  } catch (const std::exception& failure) {
    platform::showMessage(failure.what());
  }
}

void CredentialsChange::askNewCredentials() {
  CredentialsDialog::show(pending_, [this] { showStored(); });
}

}  // namespace Velunar
