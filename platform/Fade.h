#pragma once
#include <functional>

namespace Gtk {
class Widget;
}

namespace platform {

// A short linear fade from the widget's present opacity to transparent, or to opaque. `whenDone`
// runs once it has ended (at once for a widget not on screen); the widget is kept until then.
void fadeOut(Gtk::Widget& widget, std::function<void()> whenDone = {});
void fadeIn(Gtk::Widget& widget);

}  // namespace platform
