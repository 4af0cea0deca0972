#include "chrome/FindBar.h"

#include <glib/gi18n-lib.h>
#include <gtkmm/eventcontrollerkey.h>

#include "platform/Event.h"
#include "platform/Text.h"

namespace Velunar {

FindBar::FindBar(const Controls& controls, WebView view)
    : bar_(controls.bar),
      entry_(controls.entry),
      matches_(controls.matches),
      view_(view),
      finder_(view, [this](unsigned count) { showCount(count); }) {
  bar_.connect_entry(entry_);
  subscriptions_ += platform::Subscription(
      controls.previous.signal_clicked().connect(platform::guardedSlot([this] { finder_.previous(); })));
  subscriptions_ += platform::Subscription(
      controls.next.signal_clicked().connect(platform::guardedSlot([this] { finder_.next(); })));
  subscriptions_ += platform::Subscription(
      controls.close.signal_clicked().connect(platform::guardedSlot([this] { bar_.set_search_mode(false); })));
  subscriptions_ += platform::Subscription(
      entry_.signal_search_changed().connect(platform::guardedSlot([this] { searchChanged(); })));
  subscriptions_ += platform::Subscription(entry_.signal_activate().connect(platform::guardedSlot([this] {
    finder_.next();
  })));
  subscriptions_ += platform::Subscription(
      entry_.signal_next_match().connect(platform::guardedSlot([this] { finder_.next(); })));
  subscriptions_ += platform::Subscription(
      entry_.signal_previous_match().connect(platform::guardedSlot([this] { finder_.previous(); })));
  // Shift+Enter: the entry itself takes any Enter as plain activation.
  auto keys = Gtk::EventControllerKey::create();
  keys->set_propagation_phase(Gtk::PropagationPhase::CAPTURE);
  subscriptions_ += platform::Subscription(keys->signal_key_pressed().connect(
      [this](guint key, guint, Gdk::ModifierType state) {
        const bool enter = key == GDK_KEY_Return || key == GDK_KEY_KP_Enter || key == GDK_KEY_ISO_Enter;
        if (!enter || (state & Gdk::ModifierType::SHIFT_MASK) != Gdk::ModifierType::SHIFT_MASK) return false;
        platform::guarded([this] { finder_.previous(); });
        return true;
      },
      false));
  entry_.add_controller(keys);
  subscriptions_ += platform::Subscription(bar_.property_search_mode_enabled().signal_changed().connect(
      platform::guardedSlot([this] {
        if (!bar_.get_search_mode()) closed();
      })));
}

void FindBar::open() {
  // Back after Escape: the matches of the text still there are marked again.
  if (!bar_.get_search_mode()) searchChanged();
  bar_.set_search_mode(true);
  entry_.grab_focus();
  entry_.select_region(0, -1);
}

void FindBar::searchChanged() {
  const std::string text = entry_.get_text();
  if (text.empty()) matches_.set_text("");
  finder_.find(text);
}

void FindBar::showCount(unsigned count) {
  if (count == 0)
    matches_.set_text(_("No matches"));
  else if (count > PageFinder::maxCount)
    matches_.set_text(platform::fillIn(_("More than {0} matches"), {std::to_string(PageFinder::maxCount)}));
  else
    matches_.set_text(platform::fillIn(ngettext("{0} match", "{0} matches", count), {std::to_string(count)}));
}

// The page is left unmarked, and the keys go back to it.
void FindBar::closed() {
  finder_.find("");
  matches_.set_text("");
  if (GtkWidget* view = view_.widget()) gtk_widget_grab_focus(view);
}

}  // namespace Velunar
