// Finding a layout's elements: by name, and only as the kind of handle the
// widget under that name is.
#include "platform/Layout.h"

#include <gtest/gtest.h>

#include <functional>
#include <set>
#include <string>

#include "TestHome.h"
#include "platform/Button.h"
#include "platform/HyperlinkButton.h"
#include "platform/MainLoop.h"
#include "platform/TextBlock.h"
#include "platform/ToggleSwitch.h"
#include "platform/Toolkit.h"
#include "web/WebView.h"

namespace {

using Kinds = std::set<std::string>;

struct NameCase {
  const char* name;
  Kinds kinds;  // the handles the name may be had as
};

const NameCase nameCases[] = {
    {"ClosePanel", {"Element", "Button"}},
    {"ForgotPassword", {"Element", "Button", "HyperlinkButton"}},  // a link is a button too
    {"AppName", {"Element", "TextBlock"}},
    {"MediaFullScreenSwitch", {"Element", "ToggleSwitch"}},
    {"TandemoWebView", {"Element", "WebView"}},
    {"NoSuchElement", {}},
};

template <typename T>
std::function<bool(const platform::Layout&, const std::string&)> finds() {
  return [](const platform::Layout& layout, const std::string& name) { return bool(layout.get<T>(name)); };
}

TEST(Layout, GivesAHandleOnlyOfTheWidgetsOwnKind) {
  TestHome home;
  platform::initToolkit();
  Velunar::WebView::registerType();
  const platform::Layout layout("MainPage.ui");
  const std::pair<std::string, std::function<bool(const platform::Layout&, const std::string&)>> kinds[] = {
      {"Element", finds<platform::Element>()},
      {"Button", finds<platform::Button>()},
      {"HyperlinkButton", finds<platform::HyperlinkButton>()},
      {"TextBlock", finds<platform::TextBlock>()},
      {"ToggleSwitch", finds<platform::ToggleSwitch>()},
      {"WebView", finds<Velunar::WebView>()},
  };
  for (const NameCase& c : nameCases)
    for (const auto& [kind, found] : kinds)
      EXPECT_EQ(found(layout, c.name), c.kinds.count(kind) == 1) << c.name << " as " << kind;
  EXPECT_EQ(bool(layout.find("NoSuchElement")), false);
  EXPECT_EQ(layout.find("AppName"), layout.get<platform::TextBlock>("AppName"));
}

}  // namespace
