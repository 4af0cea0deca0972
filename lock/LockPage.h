#pragma once
#include <memory>

#include <gtkmm/builder.h>
#include <gtkmm/box.h>
#include <gtkmm/entry.h>
#include <gtkmm/label.h>
#include <gtkmm/linkbutton.h>
#include <gtkmm/passwordentry.h>

#include "lock/Login.h"
#include "lock/Navigator.h"
#include "platform/Subscription.h"

namespace Velunar {

// The login page: shown first at every launch and after every lock, built anew
// each time. It lets the user through by itself, or once both fields match the
// stored credentials.
class LockPage {
 public:
  explicit LockPage(Navigator& navigator);
  LockPage(const LockPage&) = delete;
  LockPage& operator=(const LockPage&) = delete;

  // The page is in the window: when no login is asked for, the user goes through at once.
  void shown();

  Gtk::Box* Root;
  Gtk::Entry* UserNameField;
  Gtk::PasswordEntry* PasswordField;
  Gtk::Label* DamagedPasswordNotice;
  Gtk::LinkButton* ForgotPassword;

 private:
  void forgotPassword();

  // Keeps every widget of the layout alive as long as the page.
  Glib::RefPtr<Gtk::Builder> ui_;
  Navigator& navigator_;
  Login login_;
  platform::Subscription reset_;
  platform::Subscriptions subscriptions_;
};

}  // namespace Velunar
