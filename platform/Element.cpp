#include "platform/Element.h"

#include <adwaita.h>
#include <gtk/gtk.h>
#include <gtkmm/gestureclick.h>
#include <gtkmm/widget.h>

#include "platform/Event.h"

namespace platform {
namespace {
constexpr const char* tagKey = "velunar-tag";
constexpr const char* loadedKey = "velunar-loaded-handlers";

using Loaded = Event<Element>;

// The widget's Loaded event lives as long as the widget.
Loaded& loadedOf(GtkWidget* widget) {
  auto* loaded = static_cast<Loaded*>(g_object_get_data(G_OBJECT(widget), loadedKey));
  if (!loaded) {
    loaded = new Loaded;
    // The destroy notifier frees the event with the widget, so no handle has to.
    g_object_set_data_full(G_OBJECT(widget), loadedKey, loaded, [](gpointer data) { delete static_cast<Loaded*>(data); });
  }
  return *loaded;
}

constexpr guint fadeMilliseconds = 100;

// Owned by the "done" signal's closure. The reference on the widget keeps it alive until the
// closure is destroyed.
struct FadeEnd {
  GtkWidget* widget;
  std::function<void()> whenDone;
};

// Drops the reference fade got when it created the animation, so an animation serves one fade.
void onFadeDone(AdwAnimation* animation, gpointer data) {
  const auto* end = static_cast<FadeEnd*>(data);
  if (end->whenDone) guarded(end->whenDone);
  g_object_unref(animation);
}

// The toolkit's own animation, so the fade follows the frame clock and ends at once off screen.
void fade(GtkWidget* widget, double to, std::function<void()> whenDone) {
  // Starting from the present opacity avoids a jump: a widget at 0.4 that fades in goes from 0.4
  // to 1.0, still in 100 ms.
  AdwAnimation* animation =
      adw_timed_animation_new(widget, gtk_widget_get_opacity(widget), to, fadeMilliseconds,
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
  // Played last, because for a widget off screen "done" comes within this call: the handler must
  // be connected by then, and the animation may be gone on return.
  adw_animation_play(animation);
}

// Named, not included: only web/ includes the engine, and a tree without a web view has no such type.
bool overWebContent(GtkWidget* widget, double x, double y) {
  const GType webView = g_type_from_name("WebKitWebView");
  GtkWidget* picked = gtk_widget_pick(widget, x, y, GTK_PICK_DEFAULT);
  return webView && picked && gtk_widget_get_ancestor(picked, webView);
}
}  // namespace

bool Element::isKindOf(GtkWidget* widget) { return G_TYPE_CHECK_INSTANCE_TYPE(widget, GTK_TYPE_WIDGET); }

Visibility Element::visibility() const {
  // This is the widget's own flag: a widget inside a hidden parent still answers Visible.
  return gtk_widget_get_visible(widget_) ? Visibility::Visible : Visibility::Collapsed;
}
void Element::setVisibility(Visibility value) { gtk_widget_set_visible(widget_, value == Visibility::Visible); }
double Element::opacity() const { return gtk_widget_get_opacity(widget_); }
void Element::setOpacity(double value) { gtk_widget_set_opacity(widget_, value); }
void Element::fadeOut(std::function<void()> whenDone) { fade(widget_, 0.0, std::move(whenDone)); }
void Element::fadeIn() { fade(widget_, 1.0, {}); }

FlowDirection Element::flowDirection() const {
  return gtk_widget_get_direction(widget_) == GTK_TEXT_DIR_RTL ? FlowDirection::RightToLeft : FlowDirection::LeftToRight;
}
void Element::setFlowDirection(FlowDirection value) {
  // A GTK widget does not take its parent's direction: set it on the whole tree.
  gtk_widget_set_direction(widget_, value == FlowDirection::RightToLeft ? GTK_TEXT_DIR_RTL : GTK_TEXT_DIR_LTR);
  // Only children present now are reached; one added later needs its own call.
  for (GtkWidget* child = gtk_widget_get_first_child(widget_); child; child = gtk_widget_get_next_sibling(child))
    Element(child).setFlowDirection(value);
}

int Element::actualWidth() const { return gtk_widget_get_width(widget_); }
int Element::actualHeight() const { return gtk_widget_get_height(widget_); }
bool Element::hasFocus() const { return gtk_widget_has_focus(widget_); }

void Element::setAccessibleName(const std::string& value) {
  // The -1 ends the list of property and value pairs.
  gtk_accessible_update_property(GTK_ACCESSIBLE(widget_), GTK_ACCESSIBLE_PROPERTY_LABEL, value.c_str(), -1);
}
void Element::setToolTip(const std::string& value) { gtk_widget_set_tooltip_text(widget_, value.c_str()); }

std::vector<Element> Element::children() const {
  std::vector<Element> result;
  for (GtkWidget* child = gtk_widget_get_first_child(widget_); child; child = gtk_widget_get_next_sibling(child))
    result.emplace_back(child);
  return result;
}

std::string Element::tag() const {
  auto* tag = static_cast<const char*>(g_object_get_data(G_OBJECT(widget_), tagKey));
  return tag ? tag : "";
}
void Element::setTag(const std::string& value) {
  // Stores a private copy and frees the previous one. An empty tag reads back the same as no tag.
  g_object_set_data_full(G_OBJECT(widget_), tagKey, g_strdup(value.c_str()), g_free);
}

Subscription Element::onLoaded(std::function<void(Element)> handler) {
  return loadedOf(widget_).subscribe(std::move(handler));
}

Subscription Element::onDoubleTapped(std::function<void(Element)> handler) {
  auto gesture = Gtk::GestureClick::create();
  // Capture phase: children that take presses (buttons, labels) must not hide
  // double taps from it. Those on web content are left to the page.
  gesture->set_propagation_phase(Gtk::PropagationPhase::CAPTURE);
  // The raw pointer is captured, not this handle, which may be a temporary. The widget owns the
  // gesture.
  GtkWidget* widget = widget_;
  auto pressed = [widget, handler = std::move(handler)](int pressCount, double x, double y) {
    // The count rises with each quick press, so a triple click gives 1, 2, 3 and runs the handler
    // once, at 2.
    if (pressCount == 2 && !overWebContent(widget, x, y)) handler(Element(widget));
  };
  Glib::wrap(widget_)->add_controller(gesture);
  return Subscription(gesture->signal_pressed().connect(guardedSlot(std::move(pressed))));
}

void raiseLoaded(GtkWidget* root) {
  // Looks the event up directly instead of through loadedOf, which would create one for every
  // widget visited. Parents are raised before their children.
  if (auto* loaded = static_cast<Loaded*>(g_object_get_data(G_OBJECT(root), loadedKey))) loaded->raise(Element(root));
  for (GtkWidget* child = gtk_widget_get_first_child(root); child; child = gtk_widget_get_next_sibling(child))
    raiseLoaded(child);
}

}  // namespace platform
