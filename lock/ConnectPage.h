#pragma once
#include <functional>
#include <memory>
#include <string>

#include "lock/PasswordCheck.h"
#include "platform/Element.h"
#include "platform/HyperlinkButton.h"
#include "platform/Page.h"
#include "platform/PageType.h"
#include "platform/PasswordBox.h"
#include "platform/TextBox.h"
#include "ui/ConnectPage_obj1_Bindings.h"

namespace Velunar {

// The login page: shown first at every launch and after every lock. It lets
// the user through by itself, or once both fields match the stored credentials.
class ConnectPage : public platform::Page {
 public:
  ConnectPage();
  static const platform::PageType& Type();

  // Asks whether to reset the stored credentials; on reset, unloads the web
  // client, clears the credentials and all website data, then `done(true)`
  // (after a message saying so when some website data could not be cleared).
  // `done(false)` when the user does not confirm.
  static void ResetTheLoginDetails(std::function<void(bool reset)> done);

  platform::FlowDirection currentDirection;
  std::unique_ptr<ConnectPage_obj1_Bindings> Bindings;

  platform::Element Logo;
  platform::Element FieldsContainer;
  platform::TextBox UserNameField;
  platform::PasswordBox PasswordField;
  platform::HyperlinkButton ForgotPassword;

  void InitializeComponent();

 private:
  bool isNoLoginRequired();
  void getSavedUserAndPassword();
  void UserNameField_TextChanged(platform::Element sender);
  void PasswordField_PasswordChanged(platform::Element sender);
  void PasswordField_Checked(const PasswordCheck::Answer& answer);
  void ForgotPassword_Click(platform::Element sender);
  void tryLogin();

  static bool islogged;
  std::string savedUser;
  std::string savedPassword;
  bool isUserMatch = false;
  bool isPassMatch = false;
  std::unique_ptr<PasswordCheck> passwordCheck;
  bool _contentLoaded = false;
  // Deferred steps find it expired once the page is gone.
  std::shared_ptr<ConnectPage*> self_ = std::make_shared<ConnectPage*>(this);
};

}  // namespace Velunar
