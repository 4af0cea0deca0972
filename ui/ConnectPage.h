#pragma once
#include <functional>
#include <memory>

#include "lock/Login.h"
#include "lock/Navigator.h"
#include "platform/Element.h"
#include "platform/HyperlinkButton.h"
#include "platform/Page.h"
#include "platform/PasswordBox.h"
#include "platform/Subscription.h"
#include "platform/TextBlock.h"
#include "platform/TextBox.h"

namespace Velunar {

// The login page: shown first at every launch and after every lock. It lets
// the user through by itself, or once both fields match the stored credentials.
class ConnectPage : public platform::Page {
 public:
  ConnectPage(Navigator& navigator, platform::FlowDirection direction);

  // Asks whether to reset the stored credentials; on reset, unloads the web
  // client, clears the credentials and all website data, then `done(true)`
  // (after a message saying so when some website data could not be cleared).
  // `done(false)` when the user does not confirm.
  static void ResetTheLoginDetails(Navigator& navigator, std::function<void(bool reset)> done);

  platform::FlowDirection currentDirection;

  platform::Element Logo;
  platform::Element FieldsContainer;
  platform::TextBox UserNameField;
  platform::PasswordBox PasswordField;
  platform::TextBlock DamagedPasswordNotice;
  platform::HyperlinkButton ForgotPassword;

  void InitializeComponent();

 private:
  void ConnectPage_Loaded();
  void UserNameField_TextChanged(platform::Element sender);
  void PasswordField_PasswordChanged(platform::Element sender);
  void ForgotPassword_Click(platform::Element sender);

  bool _contentLoaded = false;
  Navigator& navigator_;
  std::unique_ptr<Login> login_;
  platform::Subscription reset_;
  platform::Subscriptions subscriptions_;
};

}  // namespace Velunar
