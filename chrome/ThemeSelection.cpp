/*
 * Lets two radio buttons choose the theme. The constructor gives them their group name and tag,
 * which radioClick() reads back to find the theme it hands to Tools::SelectTheme(). On loading,
 * both consult the same stored choice with opposite tests, so one choice checks only one button.
 */
#include "chrome/ThemeSelection.h"

#include "chrome/ThemeChoice.h"
#include "chrome/Tools.h"
#include "settings/StoredTheme.h"

namespace Velunar {
namespace {
const std::string groupName = "ThemeRadio";
}  // namespace

ThemeSelection::ThemeSelection(platform::Page& page, Navigator& navigator, platform::RadioButton dark,
                               platform::RadioButton light)
    : page_(page), navigator_(navigator), dark_(dark), light_(light) {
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
  // Anything but a radio button of this group is ignored.
  if (!radio || radio.GroupName() != groupName) return;
  const auto theme = ThemeChoice::forTag(radio.tag());
  if (!theme) return;
  Tools::SelectTheme(*theme, &page_, &navigator_);
}

void ThemeSelection::darkRadioLoaded() {
  if (dark_ && StoredTheme::radioButtonsShowDark()) dark_.setIsChecked(true);
}

void ThemeSelection::lightRadioLoaded() {
  if (light_ && !StoredTheme::radioButtonsShowDark()) light_.setIsChecked(true);
}

}  // namespace Velunar
