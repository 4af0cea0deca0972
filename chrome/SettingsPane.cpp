#include "chrome/SettingsPane.h"

#include <glib/gi18n-lib.h>
#include <gtkmm/eventcontrollerkey.h>

#include <algorithm>
#include <exception>

#include "chrome/ContactLink.h"
#include "platform/Dialogs.h"
#include "platform/Event.h"
#include "platform/Launcher.h"
#include "settings/Configuration.h"

namespace Velunar {
namespace {
// Content left visible beside an open pane must be at least this wide to be of
// use; on a narrower page (a phone) the pane takes the whole width instead.
constexpr int usefulContentWidth = 120;
}  // namespace

SettingsPane::SettingsPane(AdwFlap& flap, Gtk::Button& closeButton, Gtk::Button& privacyButton,
                           Gtk::LinkButton& contactUsEmail)
    : flap_(flap), pane_(*Glib::wrap(adw_flap_get_flap(&flap))), contactUsEmail_(contactUsEmail) {
  g_weak_ref_init(&focusBeforeOpening_, nullptr);
  subscriptions_ +=
      platform::Subscription(closeButton.signal_clicked().connect(platform::guardedSlot([this] { close(); })));
  subscriptions_ += platform::Subscription(
      privacyButton.signal_clicked().connect(platform::guardedSlot([this] { showPrivacyStatement(); })));
  subscriptions_ += platform::handLinkOver(contactUsEmail_);
  // Capture phase: Escape reaches the pane before the web content can take it.
  auto keys = Gtk::EventControllerKey::create();
  keys->set_propagation_phase(Gtk::PropagationPhase::CAPTURE);
  subscriptions_ += platform::Subscription(keys->signal_key_pressed().connect(
      [this](guint key, guint, Gdk::ModifierType) { return closeOnEscape(key); }, false));
  Glib::wrap(GTK_WIDGET(&flap_))->add_controller(keys);
}

SettingsPane::~SettingsPane() { g_weak_ref_clear(&focusBeforeOpening_); }

bool SettingsPane::isOpen() const { return adw_flap_get_reveal_flap(&flap_); }

void SettingsPane::toggle() { setOpen(!isOpen()); }

void SettingsPane::close() { setOpen(false); }

void SettingsPane::setOpen(bool open) {
  GtkRoot* root = gtk_widget_get_root(GTK_WIDGET(&flap_));
  GtkWidget* focus = root ? gtk_root_get_focus(root) : nullptr;
  const bool focusInPane = focus && gtk_widget_is_ancestor(focus, pane_.gobj());
  const bool opening = open && !isOpen();
  if (opening) fitPane();
  adw_flap_set_reveal_flap(&flap_, open);
  if (opening) {
    g_weak_ref_set(&focusBeforeOpening_, focus);
    focusPaneWhenShown();
  } else if (!open && focusInPane) {
    if (auto* before = static_cast<GtkWidget*>(g_weak_ref_get(&focusBeforeOpening_))) {
      gtk_widget_grab_focus(before);
      g_object_unref(before);
    }
  }
}

// At its natural width, or over the whole page when that leaves too little of the content in view.
void SettingsPane::fitPane() {
  int minimum = 0;
  int natural = 0;
  int baseline = 0;
  pane_.measure(Gtk::Orientation::HORIZONTAL, -1, minimum, natural, baseline, baseline);
  pane_.set_hexpand(natural + usefulContentWidth > gtk_widget_get_width(GTK_WIDGET(&flap_)));
}

// The pane can take the focus once it is mapped, at the first frame of the slide.
void SettingsPane::focusPaneWhenShown() {
  auto focusFirstControl = [this] {
    paneShown_.disconnect();
    if (isOpen()) pane_.child_focus(Gtk::DirectionType::TAB_FORWARD);
  };
  if (pane_.get_mapped())
    focusFirstControl();
  else
    paneShown_ = platform::Subscription(pane_.signal_map().connect(platform::guardedSlot(focusFirstControl)));
}

bool SettingsPane::closeOnEscape(guint key) {
  if (key != GDK_KEY_Escape || !isOpen()) return false;
  close();
  return true;
}

void SettingsPane::showContactAddress() {
  contactUsEmail_.set_uri(ContactLink::mailto(Configuration::current().contactEmail));
}

// A dialog that cannot be shown (another one is open) is reported in a plain message instead.
void SettingsPane::showPrivacyStatement() {
  AdwMessageDialog* dialog = platform::newMessageDialog(
      _("Privacy statement"),
      _("Velunar keeps its settings, including those of the app lock, only on this device. The lock password itself "
        "is never stored: only a salted PBKDF2 hash of it is kept. The Tandemo web client is loaded from the Tandemo "
        "service, and what you do there is covered by Tandemo's own privacy policy. Velunar collects no analytics "
        "and sends nothing about you anywhere else."));
  auto* window = GTK_WINDOW(dialog);
  try {
    platform::takeDialogPlace(window);
  } catch (const std::exception& failure) {
    platform::showMessage(failure.what());
    return;
  }
  adw_message_dialog_add_response(dialog, "close", _("Close"));
  adw_message_dialog_set_close_response(dialog, "close");
  // Opens at the statement's natural width, capped at the page's.
  const int maxWidth = gtk_widget_get_width(GTK_WIDGET(&flap_));
  int minimum = 0;
  int natural = 0;
  gtk_widget_measure(GTK_WIDGET(window), GTK_ORIENTATION_HORIZONTAL, -1, &minimum, &natural, nullptr, nullptr);
  gtk_window_set_default_size(window, std::max(minimum, std::min(natural, maxWidth)), -1);
  gtk_window_present(window);
}

}  // namespace Velunar
