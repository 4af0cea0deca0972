// Locking the application from the main page, and the credentials dialog.
#include <memory>

#include "app/Dialogs.h"
#include "lock/ConnectPage.h"
#include "lock/LockPolicy.h"
#include "platform/ContentDialog.h"
#include "platform/Culture.h"
#include "platform/PasswordBox.h"
#include "platform/ResourceLoader.h"
#include "platform/StackPanel.h"
#include "platform/Text.h"
#include "platform/TextBox.h"
#include "platform/Window.h"
#include "settings/MyRoaming.h"
#include "settings/RoamingFields.h"
#include "web/MainPage.h"

namespace Velunar {
namespace {

// The credentials dialog's state, shared by its two button handlers.
struct LoginDetailsRequest {
  platform::TextBox user;
  platform::PasswordBox password;
  platform::ContentDialog dialog;
  MainPage* page;
  platform::ResourceLoader loader;
};

void saveLoginDetails(LoginDetailsRequest& request, platform::ContentDialogButtonClickEventArgs& args) {
  args.Cancel = true;
  const std::string user = request.user.text();
  const std::string password = request.password.password();
  if (const auto problem = LockPolicy::credentialsProblem(user, password)) {
    showTitledMessage(request.loader, *problem, "LoginDetailsErrorTitle", {});
    return;
  }
  MyRoaming::setRoamingField(RoamingFields::SAVED_USERNAME, platform::trimWhiteSpace(user));
  MyRoaming::setSavedPassword(platform::trimWhiteSpace(password));
  request.dialog.Hide();
  request.page->lockTheApp();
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
  auto request = std::make_shared<LoginDetailsRequest>(
      LoginDetailsRequest{platform::TextBox::create(), platform::PasswordBox::create(), {}, this, {}});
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
  request->user.setMargin(platform::Thickness(3));
  request->password.setPlaceholderText(loader.GetString("PasswordTitle"));
  request->password.setMargin(platform::Thickness(3));
  panel.append(request->user);
  panel.append(request->password);

  dialog.onPrimaryButtonClick([request](platform::ContentDialog&, platform::ContentDialogButtonClickEventArgs& args) {
    saveLoginDetails(*request, args);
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
