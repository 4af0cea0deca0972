// Finding a layout's widgets: by name, and only as the kind of widget under that name.
#include "platform/Layout.h"

#include <gtest/gtest.h>
#include <gtkmm/button.h>
#include <gtkmm/label.h>
#include <gtkmm/linkbutton.h>
#include <gtkmm/switch.h>

#include <functional>
#include <set>
#include <stdexcept>
#include <string>

#include "TestHome.h"
#include "support/MainLoop.h"
#include "support/Toolkit.h"
#include "web/WebView.h"

namespace {

using Kinds = std::set<std::string>;

struct NameCase {
  const char* name;
  Kinds kinds;  // the kinds the name may be had as
};

const NameCase nameCases[] = {
    {"ClosePanel", {"Widget", "Button"}},
    {"ForgotPassword", {"Widget", "Button", "LinkButton"}},  // a link is a button too
    {"AppName", {"Widget", "Label"}},
    {"MediaFullScreenSwitch", {"Widget", "Switch"}},
    {"TandemoWebView", {"Widget", "WebView"}},
    {"NoSuchElement", {}},
};

template <typename T>
std::function<bool(const platform::Layout&, const std::string&)> finds() {
  return [](const platform::Layout& layout, const std::string& name) {
    try {
      layout.widget<T>(name);
      return true;
    } catch (const std::runtime_error&) {
      return false;
    }
  };
}

TEST(Layout, GivesAWidgetOnlyAsItsOwnKind) {
  TestHome home;
  platform::initToolkit();
  Velunar::WebView::registerType();
  const platform::Layout layout("MainPage.ui");
  const std::pair<std::string, std::function<bool(const platform::Layout&, const std::string&)>> kinds[] = {
      {"Widget", finds<Gtk::Widget>()},
      {"Button", finds<Gtk::Button>()},
      {"LinkButton", finds<Gtk::LinkButton>()},
      {"Label", finds<Gtk::Label>()},
      {"Switch", finds<Gtk::Switch>()},
      {"WebView", [](const platform::Layout& layout, const std::string& name) {
         try {
           return bool(layout.get<Velunar::WebView>(name));
         } catch (const std::runtime_error&) {
           return false;
         }
       }},
  };
  for (const NameCase& c : nameCases)
    for (const auto& [kind, found] : kinds)
      EXPECT_EQ(found(layout, c.name), c.kinds.count(kind) == 1) << c.name << " as " << kind;
}

}  // namespace
