#pragma once
#include "platform/Element.h"
#include "platform/HyperlinkButton.h"
#include "platform/Page.h"
#include "platform/PageType.h"

namespace Velunar {

// The login page: shown first at every launch and after every lock.
class ConnectPage : public platform::Page {
 public:
  ConnectPage();
  static const platform::PageType& Type();

  platform::FlowDirection currentDirection;

  platform::Element Logo;
  platform::Element FieldsContainer;
  platform::Element UserNameField;
  platform::Element PasswordField;
  platform::HyperlinkButton ForgotPassword;

  void InitializeComponent();

 private:
  bool _contentLoaded = false;
};

}  // namespace Velunar
