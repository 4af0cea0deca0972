#include "lock/LockPage.h"

#include <glib/gi18n-lib.h>

#include "lock/CredentialsReset.h"
#include "platform/Dispatch.h"
#include "platform/Event.h"
#include "platform/Layout.h"

namespace Velunar {

LockPage::LockPage(Navigator& navigator)
    : ui_(platform::Layout::builder("LockPage.ui")),
      navigator_(navigator),
      login_(navigator) {
  Root = ui_->get_widget<Gtk::Box>("LockPage");
  UserNameField = ui_->get_widget<Gtk::Entry>("UserNameField");
  PasswordField = ui_->get_widget<Gtk::PasswordEntry>("PasswordField");
  DamagedPasswordNotice = ui_->get_widget<Gtk::Label>("DamagedPasswordNotice");
  ForgotPassword = ui_->get_widget<Gtk::LinkButton>("ForgotPassword");
  if (login_.isStoredPasswordDamaged()) {
    DamagedPasswordNotice->set_text(
        _("The stored password is damaged. Reset the app lock with “Forgot your password?” to set a new one."));
    DamagedPasswordNotice->set_visible(true);
  }
  subscriptions_ += platform::Subscription(UserNameField->signal_changed().connect(
      platform::guardedSlot([this] { login_.userNameChanged(UserNameField->get_text()); })));
  subscriptions_ += platform::Subscription(PasswordField->signal_changed().connect(
      platform::guardedSlot([this] { login_.passwordChanged(PasswordField->get_text()); })));
  // The link names no address: GTK's own handler must not try to open one.
  subscriptions_ += platform::Subscription(ForgotPassword->signal_activate_link().connect(
      [this] {
        platform::guarded([this] { forgotPassword(); });
        return true;
      },
      false));
}

void LockPage::shown() {
  // The user types at once, with no click or Tab to find the field first.
  UserNameField->grab_focus();
  login_.pageShown();
}

void LockPage::forgotPassword() {
  CredentialsReset::ask(navigator_, platform::whileHeld<bool>(reset_, [this](bool reset) {
    if (reset) login_.openAfterReset();
  }));
}

}  // namespace Velunar
