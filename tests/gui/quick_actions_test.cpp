// The quick-action bar of the running application: dispatch, expander, double taps.
#include <gtest/gtest.h>

#include <sstream>
#include <utility>

#include "MainLoop.h"
#include "MainPageHarness.h"
#include "OpenDialogs.h"
#include "PreparedProcess.h"
#include "platform/ApplicationView.h"
#include "platform/Button.h"
#include "platform/TextBlock.h"
#include "ui/MainPage.h"

namespace {

using platform::Visibility;

// The tag is compared exactly, case included. An unknown tag gives an empty Button, so callers
// assert on the result before they click it.
platform::Button item(Velunar::MainPage& page, const std::string& tag) {
  for (const platform::Element& element : page.QuickActionsContainer.Items())
    if (element.tag() == tag) return platform::Button::cast(element);
  return {};
}

// Makes a sender that is not part of the bar, for calling the click handler directly. An empty tag
// is not set at all, so that case is a button nobody gave a tag.
platform::Element sender(bool isButton, const std::string& tag) {
  platform::Element element = isButton ? platform::Element(platform::Button::create()) : platform::TextBlock::create();
  if (!tag.empty()) element.setTag(tag);
  return element;
}

TEST(QuickActionsTest, ButtonsReachTheActionTheirTagNames) {
  // A false result ends the test here, so nothing below runs outside the prepared process.
  if (!inPreparedProcess()) return;
  MainPageHarness app;
  ASSERT_TRUE(app.start());
  Velunar::MainPage& page = app.page();

  // Refresh shows its effect at once: it hides the error panel before the reload ends.
  const struct {
    bool isButton;
    const char* tag;
    bool refreshes;
  } cases[] = {
      {true, "Refresh", true}, {true, "REFRESH", true}, {true, "refresh", true},  {true, "Refresh ", false},
      {true, "Reload", false}, {true, "", false},       {false, "Refresh", false},
  };
  // The panel is shown again in each round, because a "Refresh" round collapses it and the next
  // round would otherwise read the old result.
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.isButton ? "button " : "label ") + '"' + c.tag + '"');
    page.NavigationErrorContainer.setVisibility(Visibility::Visible);
    page.QuickActionsContainer_ItemClick(sender(c.isButton, c.tag));
    // Read right after the call, with no main loop in between, so only an effect made inside the
    // handler counts. "REFRESH" collapses the panel, while "Refresh " with its trailing space
    // matches nothing.
    EXPECT_EQ(page.NavigationErrorContainer.visibility(), c.refreshes ? Visibility::Collapsed : Visibility::Visible);
  }

  // Without stored credentials, locking first asks for them in a dialog.
  page.QuickActionsContainer_ItemClick(sender(false, "Lock"));
  page.QuickActionsContainer_ItemClick(sender(true, "Locks"));
  // That no dialog opens can only be shown by giving it time. One wait serves both senders above,
  // the label and the misspelt tag.
  runMainLoopUntil([] { return !OpenDialogs::shown().empty(); }, std::chrono::milliseconds(500));
  EXPECT_TRUE(OpenDialogs::shown().empty());
  // This comes after the check for no dialogs, since the dialog it opens would make that check
  // fail.
  page.QuickActionsContainer_ItemClick(sender(true, "LOCK"));
  EXPECT_TRUE(OpenDialogs::waitForShown()) << "LOCK runs the lock action";

  // The bar's own item, tapped.
  page.NavigationErrorContainer.setVisibility(Visibility::Visible);
  // Unlike the made-up senders above, this click starts at the bar's real item, so it also covers
  // the way from the item to the handler.
  const platform::Button refresh = item(page, "Refresh");
  ASSERT_TRUE(refresh);
  MainPageHarness::click(refresh);
  EXPECT_EQ(page.NavigationErrorContainer.visibility(), Visibility::Collapsed);
}

TEST(QuickActionsTest, TheFullScreenActionListensToTheWindowOnce) {
  if (!inPreparedProcess()) return;
  MainPageHarness app;
  ASSERT_TRUE(app.start());
  Velunar::MainPage& page = app.page();
  platform::ApplicationView& view = platform::ApplicationView::GetForCurrentView();

  EXPECT_EQ(view.visibleBoundsChangedSubscriptions(), 0u) << "nothing listens before the first use";
  page.QuickActionsContainer_ItemClick(sender(false, "FullScreen"));
  EXPECT_EQ(view.visibleBoundsChangedSubscriptions(), 0u) << "a label is no quick action";

  const platform::Button fullScreen = item(page, "FullScreen");
  ASSERT_TRUE(fullScreen);
  // The condition is never true, so each wait is a plain pause of 50 ms in which the main loop
  // handles what the tap started. Three taps must still leave one subscription, not three.
  for (int tap = 0; tap < 3; ++tap) {
    MainPageHarness::click(fullScreen);
    runMainLoopUntil([] { return false; }, std::chrono::milliseconds(50));
  }
  EXPECT_EQ(view.visibleBoundsChangedSubscriptions(), 1u);
}

TEST(QuickActionsTest, TheExpanderFadesTheBarAndTheMenuButtonTogether) {
  if (!inPreparedProcess()) return;
  MainPageHarness app;
  ASSERT_TRUE(app.start());
  Velunar::MainPage& page = app.page();
  // These are handles to the page's own elements, not snapshots: reading them later shows what the
  // page has changed since.
  const platform::GridView bar = page.QuickActionsContainer;
  const platform::Button menu = page.Hamburger;
  ASSERT_EQ(bar.visibility(), Visibility::Visible);
  // Needs both elements, so a wait on it ends only when the later of the two has collapsed.
  auto bothCollapsed = [&] {
    return bar.visibility() == Visibility::Collapsed && menu.visibility() == Visibility::Collapsed;
  };

  MainPageHarness::click(page.QuickActionExpander);
  EXPECT_EQ(page.QuickActionExpander.content(), "\uE0E5");
  EXPECT_EQ(bar.visibility(), Visibility::Visible) << "the bar stays while it fades";
  EXPECT_EQ(menu.visibility(), Visibility::Visible);
  ASSERT_TRUE(runMainLoopUntil(bothCollapsed));
  // Collapsing ends the fade, so by now the opacity has to be all the way down.
  EXPECT_EQ(bar.opacity(), 0.0);
  EXPECT_EQ(menu.opacity(), 0.0);

  MainPageHarness::click(page.QuickActionExpander);
  EXPECT_EQ(page.QuickActionExpander.content(), "\uE0E4");
  EXPECT_EQ(bar.visibility(), Visibility::Visible) << "both show at once";
  EXPECT_EQ(menu.visibility(), Visibility::Visible);
  // Visibility comes back at once but the opacity climbs slowly. Waiting for 1.0 on both keeps
  // this fade-in from mixing with the taps that follow.
  ASSERT_TRUE(runMainLoopUntil([&] { return bar.opacity() == 1.0 && menu.opacity() == 1.0; }));

  // Two taps within the fade both fade out; the bar ends collapsed.
  MainPageHarness::click(page.QuickActionExpander);
  MainPageHarness::click(page.QuickActionExpander);
  // The glyph is the one for a hidden bar: the second tap counted as another hide, not as a show.
  EXPECT_EQ(page.QuickActionExpander.content(), "\uE0E5");
  ASSERT_TRUE(runMainLoopUntil(bothCollapsed));
  // Gives the end of the second fade time to arrive, to prove that it does not bring anything
  // back.
  runMainLoopUntil([] { return false; }, std::chrono::milliseconds(300));
  EXPECT_TRUE(bothCollapsed());

  // The menu button a double tap hid comes back with the bar.
  page.ContentMainPanel_DoubleTapped(page.ContentMainPanel);
  MainPageHarness::click(page.QuickActionExpander);
  EXPECT_EQ(menu.visibility(), Visibility::Visible);
  ASSERT_TRUE(runMainLoopUntil([&] { return menu.opacity() == 1.0; }));
}

// The middle of the first word of the first message, in the web view's coordinates.
std::pair<double, double> firstWordOfAMessage(MainPageHarness& app) {
  // Puts a range at the start of the first message's text, widens it to the word and returns the
  // centre of its box as two numbers with a space between. A box at left 20, top 100, 40 wide and
  // 16 high gives "40 108".
  const std::string place = app.evaluate(
      "(() => { const range = document.createRange();"
      " range.setStart(document.querySelector('#messages li').firstChild, 0);"
      " range.expand('word'); const box = range.getBoundingClientRect();"
      " return (box.left + box.width / 2) + ' ' + (box.top + box.height / 2); })()");
  // An answer that holds no numbers leaves both at 0, the corner of the web view.
  double x = 0, y = 0;
  std::istringstream(place) >> x >> y;
  return {x, y};
}

TEST(QuickActionsTest, DoubleTapsOutsideTheWebContentHideAndShowTheMenuButton) {
  if (!inPreparedProcess()) return;
  MainPageHarness app;
  ASSERT_TRUE(app.start());
  Velunar::MainPage& page = app.page();
  const platform::Button menu = page.Hamburger;
  ASSERT_EQ(menu.visibility(), Visibility::Visible);

  // A word in a message: the page selects it and the menu button stays.
  const auto [x, y] = firstWordOfAMessage(app);
  app.doubleClick(page.TandemoWebView, x, y);
  // The selection proves that the double click reached the page. Without it, an unchanged menu
  // button would say nothing.
  EXPECT_TRUE(runMainLoopUntil([&] { return app.evaluate("window.getSelection().toString()") == "Good"; }));
  // Waits for a change that must not come, and ends early if it does.
  runMainLoopUntil([&] { return menu.visibility() != Visibility::Visible; }, std::chrono::seconds(1));
  EXPECT_EQ(menu.visibility(), Visibility::Visible) << "a double click on the web content toggled the menu button";

  // The content area outside the web content: the error panel of a failed load.
  page.NavigationErrorContainer.setVisibility(Visibility::Visible);
  // The panel has to be visible first, or there would be nothing of it to click on.
  app.doubleClick(page.ErrorTitle);
  ASSERT_TRUE(runMainLoopUntil([&] { return menu.visibility() == Visibility::Collapsed; }));
  // Sent only after the first double click has taken effect, so each of them is checked for one
  // change of its own.
  app.doubleClick(page.ErrorTitle);
  ASSERT_TRUE(runMainLoopUntil([&] { return menu.visibility() == Visibility::Visible; }));
  // On the menu button itself, a double tap hides it too.
  app.doubleClick(menu);
  ASSERT_TRUE(runMainLoopUntil([&] { return menu.visibility() == Visibility::Collapsed; }));
  // The page's own record must agree with what the button shows.
  EXPECT_TRUE(page.controlsHidden());
}

// The menu button can be hidden in two ways: a double tap collapses it and the expander's fade
// takes its opacity to 0. This test uses both in turn, because a button made visible with the
// opacity still at 0 would be there but unseen.
TEST(QuickActionsTest, AMenuButtonShownAgainAfterTheBarFadedOutIsFullyThere) {
  if (!inPreparedProcess()) return;
  MainPageHarness app;
  ASSERT_TRUE(app.start());
  Velunar::MainPage& page = app.page();
  const platform::Button menu = page.Hamburger;
  page.NavigationErrorContainer.setVisibility(Visibility::Visible);

  app.doubleClick(page.ErrorTitle);
  ASSERT_TRUE(runMainLoopUntil([&] { return menu.visibility() == Visibility::Collapsed; }));
  app.pointAndClick(page.QuickActionExpander);
  ASSERT_TRUE(runMainLoopUntil([&] { return page.QuickActionsContainer.visibility() == Visibility::Collapsed; }));
  // The button was already collapsed, so only its opacity can tell that the fade included it.
  ASSERT_EQ(menu.opacity(), 0.0) << "the expander faded the menu button out with the bar";

  app.doubleClick(page.ErrorTitle);
  ASSERT_TRUE(runMainLoopUntil([&] { return menu.visibility() == Visibility::Visible; }));
  // Read as soon as the button is visible, without waiting for a fade: the opacity must already be
  // full.
  EXPECT_EQ(menu.opacity(), 1.0);
  // An opened pane shows that the button also takes clicks again.
  app.pointAndClick(menu);
  EXPECT_TRUE(runMainLoopUntil([&] { return page.SplitViewContainer.IsPaneOpen(); }));
}

}  // namespace
