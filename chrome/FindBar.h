#pragma once
#include <gtkmm/button.h>
#include <gtkmm/label.h>
#include <gtkmm/searchbar.h>
#include <gtkmm/searchentry.h>

#include "platform/Subscription.h"
#include "web/PageFinder.h"
#include "web/WebView.h"

namespace Velunar {

// Find in page: the search bar above the web client. Typing finds, Enter and
// Shift+Enter go to the next and the previous match, the number of matches
// shows beside the entry, and Escape closes the bar and unmarks the page.
class FindBar {
 public:
  struct Controls {
    Gtk::SearchBar& bar;
    Gtk::SearchEntry& entry;
    Gtk::Button& previous;
    Gtk::Button& next;
    Gtk::Label& matches;
    Gtk::Button& close;
  };
  FindBar(const Controls& controls, WebView view);

  // Opens the bar, or goes back to its entry, with the text there selected to be typed over.
  void open();

 private:
  void searchChanged();
  void showCount(unsigned count);
  void closed();

  Gtk::SearchBar& bar_;
  Gtk::SearchEntry& entry_;
  Gtk::Label& matches_;
  WebView view_;
  PageFinder finder_;
  platform::Subscriptions subscriptions_;
};

}  // namespace Velunar
