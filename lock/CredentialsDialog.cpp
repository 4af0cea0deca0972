/*
 * Builds the credentials dialog and handles its two buttons. Everything the dialog needs after
 * show has returned lives in one shared request, which both click handlers hold. Save checks the
 * typed texts, hands them trimmed to the saver, and on success hides the dialog and calls the
 * caller's function; Cancel only hides it. Busy state is kept in two places, the disabled Save
 * button and the saver's own flag.
 */
#include "lock/CredentialsDialog.h"

#include <memory>

#include "lock/CredentialsSaver.h"
#include "lock/LockPolicy.h"
#include "platform/ContentDialog.h"
#include "platform/Culture.h"
#include "platform/Dialogs.h"
#include "platform/PasswordBox.h"
#include "platform/ProgressRing.h"
#include "platform/ResourceLoader.h"
#include "platform/StackPanel.h"
#include "platform/Text.h"
#include "platform/TextBox.h"

namespace Velunar {
namespace {

// The dialog's state, shared by its two button handlers, which the dialog lets
// go of when it closes.
struct LoginDetailsRequest {
  // The function arrives already tied to the caller's holders, so calling it needs no further
  // check that the caller still exists.
  explicit LoginDetailsRequest(std::function<void()> saved) : saved(std::move(saved)) {}

  platform::TextBox user = platform::TextBox::create();
  platform::PasswordBox password = platform::PasswordBox::create();
  platform::ProgressRing saving = platform::ProgressRing::create();
  platform::ContentDialog dialog;
  std::function<void()> saved;
  platform::ResourceLoader loader;
  // Belongs to the request, so a running save is dropped together with the dialog's state.
  CredentialsSaver saver;
  platform::Subscriptions buttons;

  // While the key is derived the dialog shows that it works and cannot be
  // submitted again. The fields keep the focus, so that the next Enter does not
  // land on Cancel.
  void showSaving(bool busy) {
    // The ring and the Save button move in opposite directions; Cancel stays enabled, so the user
    // can leave during a long derivation.
    saving.setIsActive(busy);
    dialog.setIsPrimaryButtonEnabled(!busy);
  }
};

void saveLoginDetails(const std::shared_ptr<LoginDetailsRequest>& request,
                      platform::ContentDialogButtonClickEventArgs& args) {
  // Set before any return, so that the click itself does not close the dialog: it stays open after
  // a refused text and while the save runs, and closes through Hide.
  args.Cancel = true;
  // Covers a submission that arrives while the key is still being derived, whatever the button's
  // state.
  if (request->saver.isSaving()) return;
  const std::string user = request->user.text();
  const std::string password = request->password.password();
  // The check trims for itself, so the raw texts go in: " bob " counts as 3 characters, below the
  // minimum of 4, and yields "UserRequirements". The typed texts stay in the fields for
  // correction.
  if (const auto problem = LockPolicy::credentialsProblem(user, password)) {
    platform::showTitledMessage(request->loader, *problem, "LoginDetailsErrorTitle", {});
    return;
  }
  request->showSaving(true);
  // The request owns the saver: once the dialog has closed, nothing is stored and this never runs.
  request->saver.save(platform::trimWhiteSpace(user), platform::trimWhiteSpace(password),
                      [request = request.get()](platform::AsyncResult<void> saved) {
                        // Comes before the result is read, so that after a failure Save can be
                        // pressed again.
                        request->showSaving(false);
                        // Throws if the save failed, which skips both hiding the dialog and
                        // telling the caller.
                        saved.get();
                        request->dialog.Hide();
                        request->saved();
                      });
}

}  // namespace

void CredentialsDialog::show(platform::Subscriptions& holders, std::function<void()> saved) {
  // Wrapping the function in whileHeld ties it to the holders: if the caller lets go of them
  // first, it is not run.
  auto request = std::make_shared<LoginDetailsRequest>(platform::whileHeld<>(holders, std::move(saved)));
  // These references point into the request and stay valid after show returns for as long as the
  // handlers share it.
  const platform::ResourceLoader& loader = request->loader;
  platform::ContentDialog& dialog = request->dialog;
  dialog.setPrimaryButtonText(loader.GetString("Save"));
  dialog.setSecondaryButtonText(loader.GetString("Cancel"));
  dialog.setIsPrimaryButtonEnabled(true);
  dialog.setIsSecondaryButtonEnabled(true);
  dialog.setHorizontalAlignment(platform::HorizontalAlignment::Stretch);
  dialog.setVerticalAlignment(platform::VerticalAlignment::Stretch);
  // Read once and given to both the dialog and its panel, so that the two agree in right-to-left
  // languages.
  const platform::FlowDirection direction = platform::Culture::current().flowDirection();
  dialog.setFlowDirection(direction);

  platform::StackPanel panel = platform::StackPanel::create();
  panel.setHorizontalAlignment(platform::HorizontalAlignment::Stretch);
  panel.setVerticalAlignment(platform::VerticalAlignment::Stretch);
  panel.setPadding(platform::Thickness(5));
  panel.setFlowDirection(direction);
  request->user.setPlaceholderText(loader.GetString("UsernameTitle"));
  request->user.setAccessibleName(loader.GetString("UsernameTitle"));
  request->user.setMargin(platform::Thickness(3));
  request->password.setPlaceholderText(loader.GetString("PasswordTitle"));
  request->password.setAccessibleName(loader.GetString("PasswordTitle"));
  request->password.setMargin(platform::Thickness(3));
  request->saving.setAccessibleName(loader.GetString("SavingLoginDetails"));
  panel.append(request->user);
  panel.append(request->password);
  panel.append(request->saving);

  // Capturing the shared pointer by value is what keeps the request alive once this function's own
  // pointer is gone.
  request->buttons += dialog.onPrimaryButtonClick([request](platform::ContentDialog&, platform::ContentDialogButtonClickEventArgs& args) {
    saveLoginDetails(request, args);
  });
  request->buttons += dialog.onSecondaryButtonClick(
      [request](platform::ContentDialog&, platform::ContentDialogButtonClickEventArgs&) { request->dialog.Hide(); });
  dialog.setContent(panel);
  dialog.setTitle(loader.GetString("RequestLoginDetailsTitle"));
  // Comes last, with content, title and handlers in place; show does not wait for the user's
  // choice.
  dialog.ShowAsync({});
}

}  // namespace Velunar
