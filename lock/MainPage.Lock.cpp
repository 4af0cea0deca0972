// Locking the application from the main page, and the credentials dialog.
#include <memory>

#include "app/Dialogs.h"
#include "lock/ConnectPage.h"
#include "lock/CredentialsSaver.h"
#include "lock/LockPolicy.h"
#include "platform/ContentDialog.h"
#include "platform/Culture.h"
#include "platform/PasswordBox.h"
#include "platform/ProgressRing.h"
#include "platform/ResourceLoader.h"
#include "platform/StackPanel.h"
#include "platform/Text.h"
#include "platform/TextBox.h"
#include "platform/Window.h"
#include "web/MainPage.h"

namespace Velunar {
namespace {

// The credentials dialog's state, shared by its two button handlers.
struct LoginDetailsRequest {
  explicit LoginDetailsRequest(std::weak_ptr<MainPage*> page) : page(std::move(page)) {}

  platform::TextBox user = platform::TextBox::create();
  platform::PasswordBox password = platform::PasswordBox::create();
  platform::ProgressRing saving = platform::ProgressRing::create();
  platform::ContentDialog dialog;
  std::weak_ptr<MainPage*> page;
  platform::ResourceLoader loader;
  CredentialsSaver saver;

  // While the key is derived the dialog shows that it works and cannot be
  // submitted again. The fields keep the focus, so that the next Enter does not
  // land on Cancel.
  void showSaving(bool busy) {
    saving.setIsActive(busy);
    dialog.setIsPrimaryButtonEnabled(!busy);
  }
};

void saveLoginDetails(const std::shared_ptr<LoginDetailsRequest>& request,
                      platform::ContentDialogButtonClickEventArgs& args) {
  args.Cancel = true;
  if (request->saver.isSaving()) return;
  const std::string user = request->user.text();
  const std::string password = request->password.password();
  if (const auto problem = LockPolicy::credentialsProblem(user, password)) {
    showTitledMessage(request->loader, *problem, "LoginDetailsErrorTitle", {});
    return;
  }
  request->showSaving(true);
  // The dialog's handlers own the request and the request owns the saver: once
  // the dialog has closed, nothing is stored and this never runs.
  request->saver.save(platform::trimWhiteSpace(user), platform::trimWhiteSpace(password),
                      [request = request.get()](platform::AsyncResult<void> saved) {
                        request->showSaving(false);
                        saved.get();
                        request->dialog.Hide();
                        if (const auto page = request->page.lock()) (*page)->lockTheApp();
                      });
}

}  // namespace

void MainPage::tryLock() {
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

void MainPage::lockTheApp() {
  LockPolicy::markManualLock();
  // The frame keeps this page, web view and all, and shows it again after the login.
  setNavigationCacheMode(platform::NavigationCacheMode::Required);
  platform::Frame* frame = platform::Window::Current().Content();
  if (frame->CanGoBack() && frame->BackStack().back().SourcePageType == ConnectPage::Type())
    frame->GoBack();
  else
    frame->Navigate(ConnectPage::Type(), "GoBack");
}

void MainPage::requestLoginDetails() {
  auto request = std::make_shared<LoginDetailsRequest>(lifetime_);
  const platform::ResourceLoader& loader = request->loader;
  platform::ContentDialog& dialog = request->dialog;
  dialog.setPrimaryButtonText(loader.GetString("Save"));
  dialog.setSecondaryButtonText(loader.GetString("Cancel"));
  dialog.setIsPrimaryButtonEnabled(true);
  dialog.setIsSecondaryButtonEnabled(true);
  dialog.setHorizontalAlignment(platform::HorizontalAlignment::Stretch);
  dialog.setVerticalAlignment(platform::VerticalAlignment::Stretch);
  const platform::FlowDirection direction = platform::Culture::current().flowDirection();
  dialog.setFlowDirection(direction);

  platform::StackPanel panel = platform::StackPanel::create();
  panel.setHorizontalAlignment(platform::HorizontalAlignment::Stretch);
  panel.setVerticalAlignment(platform::VerticalAlignment::Stretch);
  panel.setPadding(platform::Thickness(5));
  panel.setFlowDirection(direction);
  request->user.setPlaceholderText(loader.GetString("UsernameTitle"));
  request->user.setAccessibleLabel(loader.GetString("UsernameTitle"));
  request->user.setMargin(platform::Thickness(3));
  request->password.setPlaceholderText(loader.GetString("PasswordTitle"));
  request->password.setAccessibleLabel(loader.GetString("PasswordTitle"));
  request->password.setMargin(platform::Thickness(3));
  request->saving.setAccessibleLabel(loader.GetString("SavingLoginDetails"));
  panel.append(request->user);
  panel.append(request->password);
  panel.append(request->saving);

  dialog.onPrimaryButtonClick([request](platform::ContentDialog&, platform::ContentDialogButtonClickEventArgs& args) {
    saveLoginDetails(request, args);
  });
  dialog.onSecondaryButtonClick(
      [request](platform::ContentDialog&, platform::ContentDialogButtonClickEventArgs&) { request->dialog.Hide(); });
  dialog.setContent(panel);
  dialog.setTitle(loader.GetString("RequestLoginDetailsTitle"));
  dialog.ShowAsync({});
}

void MainPage::ForgotPassword_Click(platform::Element) {
  ConnectPage::ResetTheLoginDetails([](bool reset) {
    // The reset took the web client down; the main page shown loads it anew.
    auto* frame = platform::Window::Current().Content();
    auto* shown = frame ? dynamic_cast<MainPage*>(frame->Content()) : nullptr;
    if (reset && shown) shown->TandemoWebView_Loaded(shown->TandemoWebView);
  });
}

}  // namespace Velunar
