// Locking the application from the main page.
#include "web/MainPage.h"

namespace Velunar {

void MainPage::tryLock() {}
void MainPage::lockTheApp() {}
void MainPage::requestLoginDetails() {}
void MainPage::ForgotPassword_Click(platform::Element) {}

}  // namespace Velunar
