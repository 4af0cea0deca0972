#include "chrome/ThemeSelection.h"

#include "chrome/ThemeChoice.h"
#include "chrome/Tools.h"
#include "settings/StoredTheme.h"

namespace Velunar {
namespace {
const std::string groupName = "ThemeRadio";
}  // namespace

ThemeSelection::ThemeSelection(Navigator& navigator, platform::RadioButton dark, platform::RadioButton light)
    : navigator_(navigator), dark_(dark), light_(light) {
  if (dark_) {
    dark_.setGroupName(groupName);
    dark_.setTag("0");
  }
  if (light_) {
    light_.setGroupName(groupName);
    light_.setTag("1");
  }
}

void ThemeSelection::radioClick(platform::Element sender) {
  const platform::RadioButton radio = platform::RadioButton::cast(sender);
  if (!radio || radio.GroupName() != groupName) return;
  const auto theme = ThemeChoice::forTag(radio.tag());
  if (!theme) return;
  Tools::SelectTheme(*theme, navigator_);
}

void ThemeSelection::darkRadioLoaded() {
  if (dark_ && StoredTheme::radioButtonsShowDark()) dark_.setIsChecked(true);
}

void ThemeSelection::lightRadioLoaded() {
  if (light_ && !StoredTheme::radioButtonsShowDark()) light_.setIsChecked(true);
}

}  // namespace Velunar
