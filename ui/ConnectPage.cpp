#include "ui/ConnectPage.h"

#include <glib/gi18n-lib.h>

#include "lock/CredentialsReset.h"
#include "platform/Layout.h"
#include "settings/StoredTheme.h"

namespace Velunar {

ConnectPage::ConnectPage(Navigator& navigator, platform::FlowDirection direction)
    : currentDirection(direction), navigator_(navigator) {
  InitializeComponent();
  setRequestedTheme(StoredTheme::forLoginPage());
  login_ = std::make_unique<Login>(navigator);
  if (login_->isStoredPasswordDamaged()) {
    DamagedPasswordNotice.setText(
        _("The stored password is damaged. Reset the app lock with “Forgot your password?” to set a new one."));
    DamagedPasswordNotice.setVisibility(platform::Visibility::Visible);
  }
}

void ConnectPage::InitializeComponent() {
  if (_contentLoaded) return;
  _contentLoaded = true;
  platform::Layout layout("ConnectPage.ui");
  setRoot(layout.root());

  Logo = layout.find("Logo");
  FieldsContainer = layout.find("FieldsContainer");
  UserNameField = layout.get<platform::TextBox>("UserNameField");
  PasswordField = layout.get<platform::PasswordBox>("PasswordField");
  DamagedPasswordNotice = layout.get<platform::TextBlock>("DamagedPasswordNotice");
  ForgotPassword = layout.get<platform::HyperlinkButton>("ForgotPassword");

  using platform::Element;
  subscriptions_ += onLoaded([this] { ConnectPage_Loaded(); });
  subscriptions_ += UserNameField.onTextChanged([this](Element sender) { UserNameField_TextChanged(sender); });
  subscriptions_ += PasswordField.onPasswordChanged([this](Element sender) { PasswordField_PasswordChanged(sender); });
  subscriptions_ += ForgotPassword.onClick([this](Element sender) { ForgotPassword_Click(sender); });
}

void ConnectPage::ConnectPage_Loaded() { login_->pageShown(); }
void ConnectPage::UserNameField_TextChanged(platform::Element) { login_->userNameChanged(UserNameField.text()); }
void ConnectPage::PasswordField_PasswordChanged(platform::Element) { login_->passwordChanged(PasswordField.password()); }
void ConnectPage::ForgotPassword_Click(platform::Element) {
  ResetTheLoginDetails(navigator_, platform::whileHeld<bool>(reset_, [this](bool reset) {
    if (reset) login_->openAfterReset();
  }));
}

void ConnectPage::ResetTheLoginDetails(Navigator& navigator, std::function<void(bool reset)> done) {
  CredentialsReset::ask(navigator, std::move(done));
}

}  // namespace Velunar
