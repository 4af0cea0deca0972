// Choosing the dark or light theme.
#include "app/ThemeNames.h"
#include "app/Tools.h"
#include "chrome/ThemeChoice.h"
#include "platform/Window.h"
#include "settings/MyRoaming.h"
#include "settings/RoamingFields.h"
#include "web/MainPage.h"

namespace Velunar {
namespace {
// With no stored choice the radio buttons show the dark option.
std::string choiceForRadioButtons() {
  return MyRoaming::getRoamingField(RoamingFields::SAVED_THEME, themeName(platform::ElementTheme::Dark));
}
}  // namespace

// Both radio buttons come here; every click applies its theme, also a click on the chosen one.
void MainPage::DarkRadio_Click(platform::Element sender) {
  const platform::RadioButton radio = platform::RadioButton::cast(sender);
  if (!radio || radio.GroupName() != "ThemeRadio") return;
  platform::Frame* rootFrame = platform::Window::Current().Content();
  const auto theme = ThemeChoice::forTag(radio.tag());
  if (!theme) return;
  Tools::SelectTheme(*theme, this, rootFrame);
}

void MainPage::DarkRadio_Loaded(platform::Element) {
  if (DarkRadio && ThemeChoice::showsDark(choiceForRadioButtons())) DarkRadio.setIsChecked(true);
}

void MainPage::LightRadio_Loaded(platform::Element) {
  if (LightRadio && !ThemeChoice::showsDark(choiceForRadioButtons())) LightRadio.setIsChecked(true);
}

}  // namespace Velunar
