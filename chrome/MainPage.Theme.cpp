// Choosing the dark or light theme.
#include "web/MainPage.h"

namespace Velunar {

void MainPage::DarkRadio_Click(platform::Element) {}
void MainPage::DarkRadio_Loaded(platform::Element) {}
void MainPage::LightRadio_Loaded(platform::Element) {}

}  // namespace Velunar
