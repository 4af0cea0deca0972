#pragma once
#include "platform/Button.h"
#include "platform/HyperlinkButton.h"
#include "platform/SplitView.h"

namespace Velunar {

// The settings pane beside the web client: opening and closing it, the
// privacy statement and the contact link.
class SettingsPane {
 public:
  SettingsPane(platform::SplitView container, platform::Button closePanel, platform::HyperlinkButton contactUsEmail)
      : container_(container), closePanel_(closePanel), contactUsEmail_(contactUsEmail) {}

  void toggle();
  void close();
  // A pane on the right, for right-to-left languages, closes with a glyph that points there.
  void closePanelLoaded();
  void contactUsEmailLoaded();
  // Shows the privacy statement, no wider than `maxWidth`; nothing waits for the dialog.
  void showPrivacyStatement(int maxWidth);

 private:
  platform::SplitView container_;
  platform::Button closePanel_;
  platform::HyperlinkButton contactUsEmail_;
};

}  // namespace Velunar
