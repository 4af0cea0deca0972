/*
 * Shows the platform layer's dialogs as real GTK windows and answers them by button, key or window
 * close. Each test calls ShowAsync, which returns at once, finds the window through shownDialog,
 * acts on it, and then runs the main loop until the callback has told the result. Callbacks are
 * expected from the outermost main loop, neither inside the click nor in a nested loop.
 * shownDialog needs exactly one visible window, so a dialog left open by one test would disturb
 * the next.
 */
#include <gtest/gtest.h>
#include <gtk/gtk.h>
#include <gtkmm/init.h>

#include <algorithm>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "Keyboard.h"
#include "MainLoop.h"
#include "WindowProbe.h"
#include "platform/Dialogs.h"
#include "platform/ContentDialog.h"
#include "platform/MessageDialog.h"
#include "platform/PasswordBox.h"
#include "platform/StackPanel.h"
#include "platform/TextBlock.h"
#include "platform/TextBox.h"

namespace {

using platform::ContentDialog;
using platform::ContentDialogButtonClickEventArgs;
using platform::MessageDialog;
using platform::UICommand;

// GTK, and gtkmm's wrappers of it, need initialising before any widget exists
// (the application does it through Gtk::Application). Both calls are idempotent.
class ToolkitEnvironment : public testing::Environment {
 public:
  void SetUp() override {
    gtk_init();
    Gtk::init_gtkmm_internals();
  }
};
// Runs during static initialisation, so the environment is registered before the tests start.
// GoogleTest owns and deletes the object; the variable exists only to make the call happen.
testing::Environment* const toolkit = testing::AddGlobalTestEnvironment(new ToolkitEnvironment);

// The one dialog on screen, once it has appeared and been laid out.
GtkWindow* shownDialog() {
  // Refilled at each check inside the condition, so after the wait it holds the last state seen.
  // With no window, or with two, the wait runs out and the result is null.
  std::vector<GtkWindow*> windows;
  runMainLoopUntil([&] {
    return (windows = visibleWindows()).size() == 1 && gtk_widget_get_width(GTK_WIDGET(windows.front())) > 0;
  });
  return windows.size() == 1 ? windows.front() : nullptr;
}

// Asks the toolkit's list rather than the window: a closed message window is already gone.
bool isShown(GtkWindow* window) {
  // Only addresses are compared. The window is not dereferenced, so the question can be asked
  // about one that has been destroyed.
  const std::vector<GtkWindow*> windows = visibleWindows();
  return std::find(windows.begin(), windows.end(), window) != windows.end();
}

// What a dialog's `done` saw when it ran.
struct Completion {
  // The depth starts at -1, a value g_main_depth cannot return, so a callback that never ran is
  // told apart from one run outside a main loop, which gives 0.
  bool ran = false;
  int mainDepth = -1;
};

void complete(Completion& completion) {
  completion.ran = true;
  // GLib counts the dispatches in progress: 1 means called straight from the test's own loop, 2 or
  // more that another dispatch was still running below it.
  completion.mainDepth = static_cast<int>(g_main_depth());
}

// Goes through both buttons and the closing of the window with a fresh dialog each time, since an
// answer ends the dialog.
TEST(MessageDialogTest, AnswersTheChosenCommandOrNothing) {
  const struct {
    const char* action;  // a button label, or "" to close the window
    std::optional<UICommand> answer;
  } cases[] = {{"Keep", UICommand{"Keep", 0}}, {"Reset", UICommand{"Reset", 1}}, {"", std::nullopt}};
  for (const auto& c : cases) {
    MessageDialog dialog("Reset everything?", "Reset");
    dialog.addCommand({"Keep", 0});
    dialog.addCommand({"Reset", 1});
    // The outer optional says whether the callback ran, the inner one whether a command was
    // chosen. Closing the window must give an engaged outer value that holds nullopt, which
    // differs from no answer yet.
    std::optional<std::optional<UICommand>> answer;
    Completion completion;
    dialog.ShowAsync([&](std::optional<UICommand> chosen) {
      answer = chosen;
      complete(completion);
    });
    GtkWindow* window = shownDialog();
    ASSERT_TRUE(window);
    EXPECT_TRUE(gtk_window_get_modal(window));
    EXPECT_EQ(buttonLabels(window), (std::vector<std::string>{"Keep", "Reset"}));
    // The first character of "" is the terminating zero, so the empty action takes the branch that
    // closes the window.
    if (*c.action)
      click(window, c.action);
    else
      gtk_window_close(window);
    // No main loop has run since the click, so an answer here could only have come from within the
    // signal itself.
    EXPECT_FALSE(answer) << "answered inside the click, not from the main loop";
    ASSERT_TRUE(runMainLoopUntil([&] { return answer.has_value(); })) << c.action;
    EXPECT_EQ(*answer, c.answer) << c.action;
    EXPECT_EQ(completion.mainDepth, 1) << "a nested main loop ran the dialog";
    EXPECT_FALSE(isShown(window));
  }
}

TEST(MessageDialogTest, WithoutCommandsShowsOneDismissButton) {
  bool answered = false;
  // Starts as a command no button has, so that nullopt at the end can only have been written by
  // the callback.
  std::optional<UICommand> answer{UICommand{"unset", -1}};
  // The dialog object is a temporary that is gone after this statement; its window and callback
  // have to outlive it.
  MessageDialog("Failed to share").ShowAsync([&](std::optional<UICommand> chosen) {
    answered = true;
    answer = chosen;
  });
  GtkWindow* window = shownDialog();
  ASSERT_TRUE(window);
  const auto labels = buttonLabels(window);
  // The label's wording is left open: the test takes whatever the one button says and clicks that.
  ASSERT_EQ(labels.size(), 1u);
  click(window, labels.front());
  ASSERT_TRUE(runMainLoopUntil([&] { return answered; }));
  EXPECT_EQ(answer, std::nullopt);
}

// Closing the window counts as a refusal: of the three actions only "Reset", the last label passed
// in, gives true.
TEST(DialogsTest, OnlyTheConfirmingCommandConfirms) {
  const struct {
    const char* action;
    bool confirmed;
  } cases[] = {{"Reset", true}, {"Cancel", false}, {"", false}};
  for (const auto& c : cases) {
    std::optional<bool> confirmed;
    platform::confirmWithCommands("ForgotPasswordTitle", "ForgotPasswordContent", "Cancel", "Reset",
                                 [&](bool answer) { confirmed = answer; });
    GtkWindow* window = shownDialog();
    ASSERT_TRUE(window);
    EXPECT_EQ(buttonLabels(window), (std::vector<std::string>{"Cancel", "Reset"}));
    if (*c.action)
      click(window, c.action);
    else
      gtk_window_close(window);
    ASSERT_TRUE(runMainLoopUntil([&] { return confirmed.has_value(); })) << c.action;
    EXPECT_EQ(*confirmed, c.confirmed) << c.action;
  }
}

// A credentials-like dialog: two boxes in a padded panel, save and cancel buttons.
struct CredentialsDialog {
  ContentDialog dialog;
  platform::TextBox user = platform::TextBox::create();
  platform::PasswordBox password = platform::PasswordBox::create();

  // The panel handle ends with the constructor, while the boxes stay members so that tests can
  // fill them and look at their widgets.
  CredentialsDialog() {
    auto panel = platform::StackPanel::create();
    panel.setPadding(platform::Thickness(5));
    user.setPlaceholderText("User name");
    user.setMargin(platform::Thickness(3));
    password.setPlaceholderText("Password");
    password.setMargin(platform::Thickness(3));
    panel.append(user);
    panel.append(password);
    dialog.setTitle("Choose a user name and password");
    dialog.setPrimaryButtonText("Save");
    dialog.setSecondaryButtonText("Cancel");
    dialog.setContent(panel);
  }
};

TEST(ContentDialogTest, CancelledClickKeepsItOpenUntilHide) {
  CredentialsDialog credentials;
  int saveClicks = 0;
  const auto save = credentials.dialog.onPrimaryButtonClick([&](ContentDialog&, ContentDialogButtonClickEventArgs& args) {
    // Cancel is read after the handler returns; setting it keeps the dialog open, as a failed
    // check of the input would.
    args.Cancel = true;
    ++saveClicks;
  });
  Completion completion;
  credentials.dialog.ShowAsync([&] { complete(completion); });
  GtkWindow* window = shownDialog();
  ASSERT_TRUE(window);
  // Save is the primary button and was set first, yet it is expected after Cancel.
  EXPECT_EQ(buttonLabels(window), (std::vector<std::string>{"Cancel", "Save"})) << "the affirmative answer goes last";

  credentials.user.setText("ab");
  click(window, "Save");
  // The condition is never true, so the loop runs for the full 100 ms. A dialog that wrongly
  // closed after the click would have the time to do so.
  runMainLoopUntil([] { return false; }, std::chrono::milliseconds(100));
  EXPECT_EQ(saveClicks, 1);
  EXPECT_TRUE(isShown(window));
  EXPECT_FALSE(completion.ran);
  EXPECT_EQ(credentials.user.text(), "ab") << "the input stays";

  credentials.dialog.Hide();
  // Hide only starts the end of the dialog; code after it cannot count on the callback having run.
  EXPECT_FALSE(completion.ran) << "done runs from the main loop, after Hide returns";
  ASSERT_TRUE(runMainLoopUntil([&] { return completion.ran; }));
  EXPECT_EQ(completion.mainDepth, 1);
  EXPECT_FALSE(isShown(window));
}

TEST(ContentDialogTest, ClosesOnAnUncancelledClickOrEscape) {
  // The empty string stands for Escape. No handler runs then, so clicked stays empty and still
  // equals the action in the check below.
  for (const char* action : {"Save", "Cancel", ""}) {
    CredentialsDialog credentials;
    std::string clicked;
    const auto save = credentials.dialog.onPrimaryButtonClick(
        [&](ContentDialog&, ContentDialogButtonClickEventArgs&) { clicked = "Save"; });
    const auto cancel = credentials.dialog.onSecondaryButtonClick(
        [&](ContentDialog&, ContentDialogButtonClickEventArgs&) { clicked = "Cancel"; });
    bool done = false;
    credentials.dialog.ShowAsync([&] { done = true; });
    GtkWindow* window = shownDialog();
    ASSERT_TRUE(window);
    if (*action)
      click(window, action);
    else
      Keyboard(window).press("Escape");
    ASSERT_TRUE(runMainLoopUntil([&] { return done; })) << action;
    EXPECT_EQ(clicked, action);
    EXPECT_FALSE(isShown(window));
  }
}

TEST(ContentDialogTest, OnlyOneIsOpenAtATime) {
  ContentDialog first;
  first.setTitle("First");
  first.setPrimaryButtonText("Close");
  bool firstDone = false;
  first.ShowAsync([&] { firstDone = true; });
  ASSERT_TRUE(shownDialog());

  // The refused attempt must not use the dialog up: this same object is shown with success once
  // the first has closed.
  ContentDialog second;
  try {
    second.ShowAsync([] {});
    ADD_FAILURE() << "a second dialog opened";
  } catch (const std::runtime_error& error) {
    EXPECT_STREQ(error.what(), "Another dialog is already open");
  }
  EXPECT_EQ(visibleWindows().size(), 1u);

  first.Hide();
  // Waiting for the first callback matters, as the dialog is not over when Hide returns.
  ASSERT_TRUE(runMainLoopUntil([&] { return firstDone; }));
  bool secondDone = false;
  second.ShowAsync([&] { secondDone = true; });
  ASSERT_TRUE(shownDialog());
  second.Hide();
  EXPECT_TRUE(runMainLoopUntil([&] { return secondDone; }));
  // This refusal has another cause and another type: std::logic_error for showing a dialog again,
  // std::runtime_error above for showing one beside another.
  EXPECT_THROW(second.ShowAsync([] {}), std::logic_error) << "a dialog is shown once";
}

TEST(ContentDialogTest, MessageOnTopBelongsToTheDialog) {
  CredentialsDialog credentials;
  // The message opens from inside the click handler, and the cancelled click leaves the dialog in
  // place beneath it.
  const auto save = credentials.dialog.onPrimaryButtonClick([](ContentDialog&, ContentDialogButtonClickEventArgs& args) {
    args.Cancel = true;
    MessageDialog("The user name must be at least 4 characters long.", "Check your login details").ShowAsync({});
  });
  credentials.dialog.ShowAsync({});
  GtkWindow* dialog = shownDialog();
  ASSERT_TRUE(dialog);
  click(dialog, "Save");
  std::vector<GtkWindow*> windows;
  ASSERT_TRUE(runMainLoopUntil([&] { return (windows = visibleWindows()).size() == 2; }));
  // Takes the one that is not the dialog, so the order of GTK's window list does not matter.
  GtkWindow* message = windows[0] == dialog ? windows[1] : windows[0];
  EXPECT_EQ(gtk_window_get_transient_for(message), dialog);
  EXPECT_TRUE(gtk_window_get_modal(message));
  gtk_window_close(message);
  ASSERT_TRUE(runMainLoopUntil([&] { return !isShown(message); }));
  // Closing the message must not take the dialog below with it.
  EXPECT_TRUE(isShown(dialog));
  credentials.dialog.Hide();
}

TEST(ContentDialogTest, RightToLeftReachesTheContent) {
  CredentialsDialog credentials;
  // Set on the dialog alone, before it is shown; the boxes inside the panel have to pick it up.
  credentials.dialog.setFlowDirection(platform::FlowDirection::RightToLeft);
  credentials.dialog.ShowAsync({});
  GtkWindow* window = shownDialog();
  ASSERT_TRUE(window);
  EXPECT_EQ(gtk_widget_get_direction(GTK_WIDGET(window)), GTK_TEXT_DIR_RTL);
  EXPECT_EQ(gtk_widget_get_direction(credentials.user.widget()), GTK_TEXT_DIR_RTL);
  EXPECT_EQ(gtk_widget_get_direction(credentials.password.widget()), GTK_TEXT_DIR_RTL);
  credentials.dialog.Hide();
}

TEST(ContentDialogTest, NeverWiderThanItsMaximum) {
  auto text = platform::TextBlock::create();
  std::string statement;
  // Forty sentences of 48 characters make 1920 characters, far more than fits in 320 pixels on one
  // line, so the limit is really put to work.
  for (int i = 0; i < 40; ++i) statement += "Velunar keeps its settings only on this device. ";
  text.setText(statement);
  text.setTextWrapping(platform::TextWrapping::Wrap);
  ContentDialog dialog;
  dialog.setTitle("Privacy statement");
  dialog.setContent(text);
  dialog.setPrimaryButtonText("Close");
  dialog.setMaxWidth(320);
  dialog.ShowAsync({});
  GtkWindow* window = shownDialog();
  ASSERT_TRUE(window);
  ASSERT_TRUE(runMainLoopUntil([&] { return gtk_widget_get_width(GTK_WIDGET(window)) > 0; }));
  EXPECT_LE(gtk_widget_get_width(GTK_WIDGET(window)), 320);
  dialog.Hide();
}

// A handler that holds its own dialog must not keep the dialog's window alive.
TEST(ContentDialogTest, LetsGoOfItsWindowAfterClosing) {
  GtkWindow* window = nullptr;
  platform::Subscription closing;
  {
    ContentDialog dialog;
    dialog.setPrimaryButtonText("Close");
    // The handler holds a copy of the dialog, and closing, declared outside the block, holds on to
    // the subscription after the local dialog is gone. Cancel is set, so only Hide can end the
    // dialog.
    closing = dialog.onPrimaryButtonClick([dialog](ContentDialog&, ContentDialogButtonClickEventArgs& args) mutable {
      args.Cancel = true;
      dialog.Hide();
    });
    dialog.ShowAsync({});
    window = shownDialog();
    ASSERT_TRUE(window);
  }
  // GObject sets the variable to null when the window is disposed of, which is what the wait below
  // looks for.
  g_object_add_weak_pointer(G_OBJECT(window), reinterpret_cast<gpointer*>(&window));
  click(window, "Close");
  EXPECT_TRUE(runMainLoopUntil([&] { return window == nullptr; }));
}

}  // namespace
