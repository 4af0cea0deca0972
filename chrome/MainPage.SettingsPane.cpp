// The settings pane.
#include <exception>

#include "app/Configuration.h"
#include "app/Dialogs.h"
#include "chrome/ContactLink.h"
#include "platform/ContentDialog.h"
#include "platform/Culture.h"
#include "platform/ResourceLoader.h"
#include "web/MainPage.h"

namespace Velunar {
namespace {
// Close glyph of a pane that sits on the right, for right-to-left languages.
const std::string closeGlyphRightToLeft = "\uE0E3";
}  // namespace

void MainPage::Hamburger_Click(platform::Element) {
  if (SplitViewContainer) SplitViewContainer.setIsPaneOpen(!SplitViewContainer.IsPaneOpen());
}

void MainPage::ClosePanel_Click(platform::Element) {
  if (SplitViewContainer) SplitViewContainer.setIsPaneOpen(false);
}

void MainPage::ClosePanel_Loaded(platform::Element) {
  if (ClosePanel && platform::Culture::current().isRightToLeft()) ClosePanel.setContent(closeGlyphRightToLeft);
}

void MainPage::ContactUsEmail_Loaded(platform::Element) {
  if (ContactUsEmail) ContactUsEmail.setNavigateUri(ContactLink::mailto(Configuration::current().contactEmail));
}

// Shows the privacy statement; nothing waits for the dialog. A dialog that cannot
// be shown (another one is open) is reported in a plain message instead.
void MainPage::Privacy_Click(platform::Element) {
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
    dialog.setMaxWidth(ActualWidth());
    dialog.setHorizontalAlignment(platform::HorizontalAlignment::Stretch);
    dialog.setVerticalAlignment(platform::VerticalAlignment::Center);
    dialog.setPrimaryButtonText(close);
    dialog.onPrimaryButtonClick([](platform::ContentDialog& sender, platform::ContentDialogButtonClickEventArgs&) {
      sender.Hide();
    });
    dialog.ShowAsync(nullptr);
  } catch (const std::exception& failure) {
    showPlainMessage(failure.what());
  }
}

}  // namespace Velunar
