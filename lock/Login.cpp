#include "lock/Login.h"

#include "lock/LockPolicy.h"
#include "lock/LockStatusType.h"
#include "platform/Text.h"
#include "settings/PasswordRecord.h"
#include "settings/Settings.h"

namespace Velunar {

bool Login::islogged = false;

Login::Login(Navigator& navigator) : navigator_(navigator) {
  getSavedUserAndPassword();
  passwordCheck = std::make_unique<PasswordCheck>(
      savedPassword, [this](const PasswordCheck::Answer& answer) { passwordChecked(answer); });
  // Nothing navigates yet, since the page is not in the window during construction.
  if (isNoLoginRequired() || savedUser.empty() || savedPassword.empty()) isUserMatch = isPassMatch = true;
}

void Login::pageShown() {
  // Also makes a repeated call harmless after a login, because tryLogin has cleared the flags.
  if (!isUserMatch || !isPassMatch) return;
  islogged = true;
  tryLogin();
}

bool Login::isNoLoginRequired() { return LockPolicy::isNoLoginRequired(islogged); }

bool Login::isStoredPasswordDamaged() const { return PasswordRecord::isDamaged(savedPassword); }

void Login::getSavedUserAndPassword() {
  savedUser = Settings::current().get(Settings::SAVED_USERNAME, "");
  savedPassword = Settings::current().get(Settings::SAVED_PASSWORD, "");
}

void Login::userNameChanged(const std::string& typed) {
  isUserMatch = platform::lowerCase(typed) == platform::lowerCase(savedUser);
  tryLogin();
}

void Login::passwordChanged(const std::string& typed) {
  // The derivation takes long: the new text does not match until its check answers.
  isPassMatch = false;
  passwordCheck->check(typed);
}

void Login::passwordChecked(const PasswordCheck::Answer& answer) {
  // Plain password text from an older version is replaced by a record, unless it changed meanwhile.
  if (answer.replacement && Settings::current().get(Settings::SAVED_PASSWORD, "") == savedPassword)
    Settings::current().set(Settings::SAVED_PASSWORD, *answer.replacement);
  isPassMatch = answer.matches;
  tryLogin();
}

void Login::tryLogin() {
  if (!isUserMatch || !isPassMatch) return;
  isUserMatch = isPassMatch = false;
  islogged = true;
  Settings::current().set(Settings::MANUAL_LOCK_LAST_STATUS, lockStatusName(LockStatusType::UNLOCKED));
  navigator_.showMainPage();
}

void Login::openAfterReset() {
  // Bypasses the comparison, as this object still holds the credentials read before the reset.
  isUserMatch = isPassMatch = true;
  tryLogin();
}

}  // namespace Velunar
