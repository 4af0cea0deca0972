#pragma once
#include <memory>
#include <string>

#include "lock/Navigator.h"
#include "lock/PasswordCheck.h"
#include "platform/Subscription.h"

namespace Velunar {

// What the login page decides: it lets the user through by itself, or once
// both typed texts match the stored credentials.
class Login {
 public:
  // Reads the stored credentials and decides whether a login is asked for.
  explicit Login(Navigator& navigator);
  // The page is in the window: when no login is asked for, the user goes
  // through at once, before the page has cost a frame.
  void pageShown();

  bool isNoLoginRequired();
  // The stored password is a damaged record that no text matches: only a reset gets past.
  bool isStoredPasswordDamaged() const;
  void getSavedUserAndPassword();
  void userNameChanged(const std::string& typed);
  void passwordChanged(const std::string& typed);
  // The stored credentials were reset: the way is open.
  void openAfterReset();
  void tryLogin();

  // Whether this process has let the user through before.
  static bool islogged;

 private:
  void passwordChecked(const PasswordCheck::Answer& answer);

  Navigator& navigator_;
  std::string savedUser;
  std::string savedPassword;
  bool isUserMatch = false;
  bool isPassMatch = false;
  std::unique_ptr<PasswordCheck> passwordCheck;
};

}  // namespace Velunar
