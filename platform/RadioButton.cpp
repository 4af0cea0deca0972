#include "platform/RadioButton.h"

#include <gtk/gtk.h>

#include "platform/Signals.h"

namespace platform {
namespace {
constexpr const char* groupKey = "velunar-group-name";
}

RadioButton RadioButton::cast(Element element) {
  return element && GTK_IS_CHECK_BUTTON(element.widget()) ? RadioButton(element.widget()) : RadioButton();
}

bool RadioButton::IsChecked() const { return gtk_check_button_get_active(GTK_CHECK_BUTTON(widget_)); }
void RadioButton::setIsChecked(bool value) { gtk_check_button_set_active(GTK_CHECK_BUTTON(widget_), value); }

std::string RadioButton::GroupName() const {
  auto* name = static_cast<const char*>(g_object_get_data(G_OBJECT(widget_), groupKey));
  return name ? name : "";
}
void RadioButton::setGroupName(const std::string& value) {
  g_object_set_data_full(G_OBJECT(widget_), groupKey, g_strdup(value.c_str()), g_free);
}

void RadioButton::onClick(std::function<void(Element)> handler) {
  GtkWidget* widget = widget_;
  auto click = [widget, handler = std::move(handler)] {
    // After the button has taken its new state.
    runLater(0, [widget, handler] { handler(Element(widget)); });
  };
  // Keyboard activation and programmatic activation.
  signals::connect(widget_, "activate", click);
  // Pointer clicks, which GTK reports as no signal when the option is already chosen.
  GtkGesture* gesture = gtk_gesture_click_new();
  gtk_event_controller_set_propagation_phase(GTK_EVENT_CONTROLLER(gesture), GTK_PHASE_CAPTURE);
  auto* data = new std::function<void()>(click);
  g_signal_connect_data(
      gesture, "released",
      G_CALLBACK(+[](GtkGestureClick*, int, double, double, gpointer user) {
        guarded(*static_cast<std::function<void()>*>(user));
      }),
      data, [](gpointer user, GClosure*) { delete static_cast<std::function<void()>*>(user); }, GConnectFlags(0));
  gtk_widget_add_controller(widget_, GTK_EVENT_CONTROLLER(gesture));
}

}  // namespace platform
