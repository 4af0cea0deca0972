#pragma once
#include "platform/HyperlinkButton.h"
#include "platform/SplitView.h"

namespace Velunar {

// The settings pane beside the web client: opening and closing it, the
// privacy statement and the contact link.
class SettingsPane {
 public:
  SettingsPane(platform::SplitView container, platform::HyperlinkButton contactUsEmail)
      : container_(container), contactUsEmail_(contactUsEmail) {}

  void toggle();
  void close();
  void contactUsEmailLoaded();
  // Shows the privacy statement, no wider than `maxWidth`; nothing waits for the dialog.
  void showPrivacyStatement(int maxWidth);

 private:
  platform::SplitView container_;
  platform::HyperlinkButton contactUsEmail_;
};

}  // namespace Velunar
