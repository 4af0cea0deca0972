#pragma once
#include <adwaita.h>
#include <gtkmm/button.h>
#include <gtkmm/linkbutton.h>

#include "platform/Subscription.h"

namespace Velunar {

// The settings pane, which slides over the web client from the start edge and
// never squeezes it, so it fits a phone's narrow window too; the privacy
// statement and the contact link in it. For keyboard users an opening pane
// takes the focus, Escape closes it, and closing gives the focus back to where
// it was before.
class SettingsPane {
 public:
  SettingsPane(AdwFlap& flap, Gtk::Button& closeButton, Gtk::Button& privacyButton, Gtk::LinkButton& contactUsEmail);
  ~SettingsPane();
  SettingsPane(const SettingsPane&) = delete;
  SettingsPane& operator=(const SettingsPane&) = delete;

  void toggle();
  void close();
  // Each time the page is shown: the link takes the configured address.
  void showContactAddress();

 private:
  bool isOpen() const;
  void setOpen(bool open);
  void fitPane();
  void focusPaneWhenShown();
  bool closeOnEscape(guint key);
  // Shows the privacy statement, no wider than the page; nothing waits for the dialog.
  void showPrivacyStatement();

  AdwFlap& flap_;
  Gtk::Widget& pane_;
  Gtk::LinkButton& contactUsEmail_;
  // Weakly: the widget may be gone by the time the pane closes.
  GWeakRef focusBeforeOpening_;
  platform::Subscriptions subscriptions_;
  platform::Subscription paneShown_;
};

}  // namespace Velunar
