#pragma once
#include <functional>

#include "platform/Subscription.h"

namespace Gtk {
class Widget;
}

namespace platform {

// Runs `handler` on a double click or double tap on the widget or anything in it, except
// web content: the web content takes its own pointer input.
Subscription onDoubleTap(Gtk::Widget& widget, std::function<void()> handler);

}  // namespace platform
