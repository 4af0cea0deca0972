#include "lock/AppLock.h"

#include "lock/CredentialsDialog.h"
#include "lock/LockPolicy.h"
#include "platform/Dialogs.h"

namespace Velunar {

void AppLock::tryLock() {
  switch (LockPolicy::lockAction()) {
    case LockPolicy::LockAction::AskForCredentials:
      requestLoginDetails();
      return;
    case LockPolicy::LockAction::Nothing:
      return;
    case LockPolicy::LockAction::Lock:
      lockTheApp();
      return;
  }
}

void AppLock::lockTheApp() {
  LockPolicy::markManualLock();
  // A locked window shows nothing of the page: no dialog, no message, no half-done save.
  platform::closeDialogs();
  // The window keeps the main page, web view and all, and shows it again after the login.
  navigator_.showLoginPage();
}

void AppLock::requestLoginDetails() {
  CredentialsDialog::show(credentialsSaved_, [this] { lockTheApp(); });
}

}  // namespace Velunar
