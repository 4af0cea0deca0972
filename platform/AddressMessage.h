#pragma once
#include <string>

namespace platform {

// A message about an address the user may need elsewhere: a heading, a line of
// text, the address in a label that can be selected and copied, and one Close
// button. Modal over the window; nothing waits for it. While one is open,
// another is not shown, and the window's shortcuts still work.
void showAddressMessage(const std::string& heading, const std::string& body, const std::string& address);

}  // namespace platform
