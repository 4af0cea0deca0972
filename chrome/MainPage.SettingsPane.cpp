// The settings pane.
#include "web/MainPage.h"

namespace Velunar {

void MainPage::Hamburger_Click(platform::Element) {}
void MainPage::ClosePanel_Click(platform::Element) {}
void MainPage::ClosePanel_Loaded(platform::Element) {}
void MainPage::Privacy_Click(platform::Element) {}
void MainPage::ContactUsEmail_Loaded(platform::Element) {}

}  // namespace Velunar
