#pragma once
#include <string>

namespace platform {

// A message about an address the user may need elsewhere: a heading, a line of
// text, the address in a label that can be selected and copied, and one Close
// button. Modal over the window; nothing waits for it.
void showAddressMessage(const std::string& heading, const std::string& body, const std::string& address);

}  // namespace platform
