// Screenshots of the conversation.
#include "web/MainPage.h"

namespace Velunar {

void MainPage::takeScreenshot() {}

}  // namespace Velunar
