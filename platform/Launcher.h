#pragma once
#include <functional>
#include <string>

#include "platform/Subscription.h"

namespace Gtk {
class LinkButton;
}

namespace platform {

// Hands an address to the desktop's default program for its scheme. A
// hand-over that fails is reported in a message that shows the address,
// selectable: no program for the scheme, a program that cannot be started,
// or one that ends with a failure status within a few seconds. A program
// that takes the address and drops it while reporting success cannot be
// told apart from one that opened it, nor can a program started by D-Bus
// activation that fails later.
void handOver(const std::string& uri);

// From now on a click on the link hands its address, if it has one, over as
// above: never to GTK's own handler, which knows nothing of these reports.
Subscription handLinkOver(Gtk::LinkButton& link);

// The address as a person copies it: a mail link's recipient, any other address as it is.
std::string shownAddress(const std::string& uri);

// Tests replace the desktop with a recorder; an empty function restores it.
void setUriLauncherForTesting(std::function<void(const std::string&)> launcher);

}  // namespace platform
