#include "chrome/SettingsPane.h"

#include <exception>

#include "chrome/ContactLink.h"
#include "platform/ContentDialog.h"
#include "platform/Culture.h"
#include "platform/Dialogs.h"
#include "platform/ResourceLoader.h"
#include "platform/TextBlock.h"
#include "settings/Configuration.h"

namespace Velunar {
void SettingsPane::toggle() {
  if (container_) container_.setIsPaneOpen(!container_.IsPaneOpen());
}

void SettingsPane::close() {
  if (container_) container_.setIsPaneOpen(false);
}

void SettingsPane::contactUsEmailLoaded() {
  if (contactUsEmail_) contactUsEmail_.setNavigateUri(ContactLink::mailto(Configuration::current().contactEmail));
}

// A dialog that cannot be shown (another one is open) is reported in a plain message instead.
void SettingsPane::showPrivacyStatement(int maxWidth) {
  try {
    const platform::ResourceLoader loader;
    const std::string title = loader.GetString("PrivacyTitle");
    const std::string close = loader.GetString("Close");

    platform::ContentDialog dialog;
    platform::TextBlock statement = platform::TextBlock::create();
    dialog.setContent(statement);  // owned by the dialog from here on
    statement.setHorizontalAlignment(platform::HorizontalAlignment::Stretch);
    statement.setVerticalAlignment(platform::VerticalAlignment::Stretch);
    statement.setText(loader.GetString("PrivacyContent"));
    statement.setTextWrapping(platform::TextWrapping::Wrap);

    dialog.setTitle(title);
    dialog.setIsPrimaryButtonEnabled(true);
    dialog.setFlowDirection(platform::Culture::current().flowDirection());
    dialog.setMaxWidth(maxWidth);
    dialog.setHorizontalAlignment(platform::HorizontalAlignment::Stretch);
    dialog.setVerticalAlignment(platform::VerticalAlignment::Center);
    dialog.setPrimaryButtonText(close);
    privacyDialog_ += dialog.onPrimaryButtonClick([](platform::ContentDialog& sender, platform::ContentDialogButtonClickEventArgs&) {
      sender.Hide();
    });
    dialog.ShowAsync(nullptr);
  } catch (const std::exception& failure) {
    platform::showPlainMessage(failure.what());
  }
}

}  // namespace Velunar
