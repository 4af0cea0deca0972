#include "lock/CredentialsReset.h"

#include <glib/gi18n-lib.h>

#include <exception>

#include "platform/Dialogs.h"
#include "platform/Text.h"
#include "settings/Settings.h"

namespace Velunar {

void CredentialsReset::ask(Navigator& navigator, std::function<void(bool reset)> done) {
  platform::askToConfirm(_("Reset the app lock?"),
                         _("This removes the saved user name and password, and the data that the web client keeps "
                           "on this device. You will need to sign in to Tandemo again."),
                         _("Cancel"), _("Reset"), [&navigator, done](bool confirmed) {
    if (!confirmed) {
      if (done) done(false);
      return;
    }
    // A web client left alive could write its session back after the clearing.
    navigator.unloadWebPages([&navigator, done] {
      Settings::current().set(Settings::SAVED_USERNAME, "");
      Settings::current().setSavedPassword("");
      navigator.clearWebData([done](platform::AsyncResult<void> cleared) {
        const auto finish = [done] {
          if (done) done(true);
        };
        try {
          cleared.get();
        } catch (const std::exception& failure) {
          // The credentials are gone all the same; the user must know the web client's data is not.
          const std::string text =
              _("The saved user name and password were removed, but Velunar could not clear the data "
                "that the web client keeps on this device. {0}");
          platform::showMessage(platform::fillIn(text, {failure.what()}), {}, finish);
          return;
        }
        finish();
      });
    });
  });
}

}  // namespace Velunar
