#pragma once
#include <functional>
#include <string>

#include "lock/CredentialsSaver.h"
#include "platform/Subscription.h"

typedef struct _AdwMessageDialog AdwMessageDialog;
typedef struct _GtkWidget GtkWidget;

namespace Velunar {

// Asks for a user name and a password to lock with, and stores them. One
// showing; it lives as long as its window.
class CredentialsDialog {
 public:
  // Shows the dialog; `saved` runs once both are stored and the dialog has
  // closed, as long as `holders` hold it. Throws std::runtime_error while
  // another dialog that asks for input is open.
  static void show(platform::Subscriptions& holders, std::function<void()> saved);

 private:
  explicit CredentialsDialog(std::function<void()> saved);
  void answer(const std::string& response);
  void save();
  void refuse(const std::string& problem);
  void showSaving(bool busy);
  void close();

  std::function<void()> saved_;
  AdwMessageDialog* dialog_;
  GtkWidget* user_;
  GtkWidget* password_;
  GtkWidget* saving_;
  // The text field that had the focus last, where typing goes on after a message.
  GtkWidget* lastField_ = nullptr;
  CredentialsSaver saver_;
};

}  // namespace Velunar
