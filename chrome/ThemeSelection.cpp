#include "chrome/ThemeSelection.h"

#include <glibmm/signalproxy.h>
#include <gtkmm/gestureclick.h>

#include "chrome/Tools.h"
#include "platform/Event.h"
#include "settings/StoredTheme.h"

namespace Velunar {
namespace {
// Keyboard and programmatic activation; gtkmm has no proxy for it.
const Glib::SignalProxyInfo activateInfo = {"activate", G_CALLBACK(&Glib::SignalProxyNormal::slot0_void_callback),
                                            G_CALLBACK(&Glib::SignalProxyNormal::slot0_void_callback)};
}  // namespace

ThemeSelection::ThemeSelection(Gtk::CheckButton& dark, Gtk::CheckButton& light) : dark_(dark), light_(light) {
  listen(dark_, platform::ElementTheme::Dark);
  listen(light_, platform::ElementTheme::Light);
}

void ThemeSelection::listen(Gtk::CheckButton& radio, platform::ElementTheme theme) {
  auto chose = [this, theme] { choose(theme); };
  chosen_ += platform::Subscription(Glib::SignalProxy<void()>(&radio, &activateInfo).connect(chose));
  // Pointer clicks, which GTK reports as no signal when the option is already chosen.
  auto gesture = Gtk::GestureClick::create();
  gesture->set_propagation_phase(Gtk::PropagationPhase::CAPTURE);
  chosen_ += platform::Subscription(gesture->signal_released().connect([chose](int, double, double) { chose(); }));
  radio.add_controller(gesture);
}

void ThemeSelection::choose(platform::ElementTheme theme) {
  platform::guarded([&] { Tools::SelectTheme(theme); });
}

void ThemeSelection::showStoredTheme() {
  if (StoredTheme::radioButtonsShowDark())
    dark_.set_active(true);
  else
    light_.set_active(true);
}

}  // namespace Velunar
