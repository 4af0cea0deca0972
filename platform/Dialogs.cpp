/*
 * Builds ready-made dialogs on MessageDialog and reduces its result to a plain callback. The
 * caller's `done` is moved into the completion handler, so it outlives the call that showed the
 * dialog.
 */
#include "platform/Dialogs.h"

#include "platform/MessageDialog.h"

namespace platform {

void showTitledMessage(const platform::ResourceLoader& loader, const std::string& contentKey,
                       const std::string& titleKey, std::function<void()> done) {
  platform::MessageDialog(loader.GetString(contentKey), loader.GetString(titleKey))
      .ShowAsync([done = std::move(done)](auto) {
        // Calling an empty std::function throws, so `done` is tested first and callers may pass
        // none.
        if (done) done();
      });
}

void confirmWithCommands(const std::string& titleKey, const std::string& contentKey, const std::string& cancelKey,
                         const std::string& confirmKey, std::function<void(bool confirmed)> done) {
  const platform::ResourceLoader loader;
  platform::MessageDialog dialog(loader.GetString(contentKey), loader.GetString(titleKey));
  dialog.addCommand({loader.GetString(cancelKey), 0});
  dialog.addCommand({loader.GetString(confirmKey), 1, platform::CommandAppearance::Destructive});
  // Enter, like Escape, keeps what the question puts at stake.
  dialog.setDefaultCommandIndex(0);
  dialog.setCancelCommandIndex(0);
  dialog.ShowAsync([done = std::move(done)](std::optional<platform::UICommand> chosen) {
    // Without a choice the optional is empty, and the test before `&&` keeps Id from being read;
    // the answer is then false.
    if (done) done(chosen && chosen->Id == 1);
  });
}

void showPlainMessage(const std::string& text, std::function<void()> done) {
  platform::MessageDialog(text).ShowAsync([done = std::move(done)](auto) {
    if (done) done();
  });
}

}  // namespace platform
