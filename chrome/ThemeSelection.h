#pragma once
#include "lock/Navigator.h"
#include "platform/RadioButton.h"

namespace Velunar {

// The dark and light radio buttons of the settings pane.
class ThemeSelection {
 public:
  ThemeSelection(Navigator& navigator, platform::RadioButton dark, platform::RadioButton light);

  // Every click applies its theme, also a click on the chosen one.
  void radioClick(platform::Element sender);
  void darkRadioLoaded();
  void lightRadioLoaded();

 private:
  Navigator& navigator_;
  platform::RadioButton dark_;
  platform::RadioButton light_;
};

}  // namespace Velunar
