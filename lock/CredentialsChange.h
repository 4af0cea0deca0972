#pragma once
#include <memory>
#include <string>

#include <gtkmm/button.h>

#include "lock/PasswordCheck.h"
#include "platform/Subscription.h"

namespace Velunar {

// The settings pane's way to the lock's credentials: with none stored, the credentials
// dialog, which stores them without locking; with credentials stored, the current password
// first (checked on the worker, as the login checks it), then the new user name and password
// in the credentials dialog. Nothing stored changes until that dialog has saved both.
class CredentialsChange {
 public:
  explicit CredentialsChange(Gtk::Button& button);

  // Each time the page is shown, and after a change: the button says what it does.
  void showStored();

 private:
  void clicked();
  void askCurrentPassword();
  void currentPasswordChecked(bool matches);
  void askNewCredentials();

  Gtk::Button& button_;
  std::unique_ptr<PasswordCheck> check_;
  platform::Subscriptions pending_;
  platform::Subscription clicked_;
  platform::Subscription closed_;
};

}  // namespace Velunar
