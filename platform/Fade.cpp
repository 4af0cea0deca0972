#include "platform/Fade.h"

#include <adwaita.h>
#include <gtkmm/widget.h>

#include "platform/Dispatch.h"

namespace platform {
namespace {

constexpr guint fadeMilliseconds = 100;

struct FadeEnd {
  GtkWidget* widget;
  std::function<void()> whenDone;
};

void onFadeDone(AdwAnimation* animation, gpointer data) {
  const auto* end = static_cast<FadeEnd*>(data);
  if (end->whenDone) guarded(end->whenDone);
  g_object_unref(animation);
}

// The toolkit's own animation, so the fade follows the frame clock and ends at once off screen.
void fade(GtkWidget* widget, double to, std::function<void()> whenDone) {
  AdwAnimation* animation = adw_timed_animation_new(widget, gtk_widget_get_opacity(widget), to, fadeMilliseconds,
                                                    adw_property_animation_target_new(G_OBJECT(widget), "opacity"));
  adw_timed_animation_set_easing(ADW_TIMED_ANIMATION(animation), ADW_LINEAR);
  g_signal_connect_data(
      animation, "done", G_CALLBACK(onFadeDone), new FadeEnd{GTK_WIDGET(g_object_ref(widget)), std::move(whenDone)},
      [](gpointer data, GClosure*) {
        const auto* end = static_cast<FadeEnd*>(data);
        g_object_unref(end->widget);
        delete end;
      },
      GConnectFlags(0));
  adw_animation_play(animation);
}

}  // namespace

void fadeOut(Gtk::Widget& widget, std::function<void()> whenDone) { fade(widget.gobj(), 0.0, std::move(whenDone)); }

void fadeIn(Gtk::Widget& widget) { fade(widget.gobj(), 1.0, {}); }

}  // namespace platform
