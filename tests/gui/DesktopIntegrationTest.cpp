// Notifications, downloads, a dying web process and the remembered zoom, against the demo service.
#include <gtest/gtest.h>
#include <gtk/gtk.h>
#include <signal.h>
#include <webkit/webkit.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <sstream>
#include <utility>
#include <vector>

#include "AppSession.h"
#include "DemoService.h"
#include "Keyboard.h"
#include "WindowManager.h"
#include "WindowProbe.h"
#include "support/MainLoop.h"
#include "platform/Window.h"
#include "settings/Settings.h"
#include "web/Notifications.h"

namespace {

using Shown = std::vector<std::pair<std::string, std::string>>;

// Collects what the desktop would show, for the life of one test.
struct NotificationSink {
  Shown shown;
  NotificationSink() {
    Velunar::Notifications::setSinkForTesting(
        [this](const std::string& title, const std::string& body) { shown.emplace_back(title, body); });
  }
  ~NotificationSink() { Velunar::Notifications::setSinkForTesting(nullptr); }
};

std::string fileText(const std::filesystem::path& path) {
  std::ifstream in(path);
  return std::string((std::istreambuf_iterator<char>(in)), {});
}

// Parent process id from /proc/PID/stat (the name in parentheses may hold spaces).
int parentOf(int pid) {
  // A process that has ended meanwhile reads as empty text; the missing parenthesis then gives 0,
  // which also ends a walk up the parents.
  const std::string stat = fileText("/proc/" + std::to_string(pid) + "/stat");
  // The last parenthesis is the one that closes the name, even when the name itself contains some.
  const auto close = stat.rfind(')');
  if (close == std::string::npos) return 0;
  // Skips the parenthesis and the space after it: "42 (a b) S 7 ..." leaves "S 7 ...", so the
  // state is S and the parent 7.
  std::istringstream rest(stat.substr(close + 2));
  std::string state;
  int parent = 0;
  rest >> state >> parent;
  return parent;
}

// The engine's web processes started by this test process (directly or through its sandbox).
std::vector<int> ourWebProcesses() {
  // Looks at every numbered entry of /proc and keeps a web process if this process is among its
  // ancestors, so that the engine processes of other programs on the desktop are left alone.
  std::vector<int> found;
  for (const auto& entry : std::filesystem::directory_iterator("/proc")) {
    const std::string name = entry.path().filename();
    // Entries such as "self" or "meminfo" are not processes, and stoi would throw on them.
    if (name.find_first_not_of("0123456789") != std::string::npos) continue;
    const int pid = std::stoi(name);
    // The kernel cuts the name in comm to 15 characters, which is why the last "s" is missing
    // here.
    if (fileText(entry.path() / "comm").rfind("WebKitWebProces", 0) != 0) continue;
    // Goes up through at most eight ancestors, since a sandbox may put processes of its own
    // between the engine and this one. It stops at pid 1, or at 0 when a parent cannot be read.
    for (int up = parentOf(pid), steps = 0; up > 1 && steps < 8; up = parentOf(up), ++steps)
      if (up == getpid()) {
        found.push_back(pid);
        break;
      }
  }
  return found;
}

}  // namespace

TEST(DesktopNotifications, ShowTheirTextUnlockedAndOnlyANeutralLineLocked) {
  NotificationSink sink;
  DemoService demo;
  AppSession session(demo.hostAndPort());
  Velunar::MainPage* page = session.waitForLoadedMainPage();
  ASSERT_TRUE(page);
  ASSERT_EQ(session.evaluate(page->TandemoWebView, "demoRequestNotifications()"), "granted");

  ASSERT_EQ(session.evaluate(page->TandemoWebView, "demoShowNotification()"), "shown");
  ASSERT_TRUE(session.waitUntil([&] { return sink.shown.size() == 1; }));
  EXPECT_EQ(sink.shown[0], Shown::value_type("Ada Lovelace", "See you at noon"));

  session.showLoginStandIn();
  ASSERT_TRUE(session.waitUntil([&] { return AppSession::shownPageName() == "login" && !AppSession::isShown(*page); }));
  ASSERT_EQ(session.evaluate(page->TandemoWebView, "demoShowNotification()"), "shown");
  ASSERT_TRUE(session.waitUntil([&] { return sink.shown.size() == 2; }));
  EXPECT_EQ(sink.shown[1], Shown::value_type("Velunar", "New activity"));
}

// Clicking a notification runs its default action on the application.
TEST(DesktopNotifications, ActivatingOneBringsTheWindowForward) {
  NotificationSink sink;
  DemoService demo;
  WindowManager windowManager;
  GtkApplication* application = nullptr;
  AppSession session(demo.hostAndPort(), {.beforeLaunch = [&] {
                       application = gtk_application_new("app.orvalis.VelunarTest", G_APPLICATION_NON_UNIQUE);
                       ASSERT_TRUE(g_application_register(G_APPLICATION(application), nullptr, nullptr));
                     }});
  Velunar::MainPage* page = session.waitForLoadedMainPage();
  ASSERT_TRUE(page);
  GtkWindow* window = platform::Window::get().native();
  ASSERT_TRUE(session.waitUntil([&] { return gtk_window_is_active(window); }));
  ASSERT_EQ(session.evaluate(page->TandemoWebView, "demoRequestNotifications()"), "granted");
  ASSERT_EQ(session.evaluate(page->TandemoWebView, "demoShowNotification()"), "shown");
  ASSERT_TRUE(session.waitUntil([&] { return sink.shown.size() == 1; }));

  // Another program's window has the focus when the user clicks the notification.
  GtkWindow* other = GTK_WINDOW(gtk_window_new());
  gtk_window_present(other);
  ASSERT_TRUE(session.waitUntil([&] { return gtk_window_is_active(other) && !gtk_window_is_active(window); }));
  g_action_group_activate_action(G_ACTION_GROUP(application), "activate-window", nullptr);
  EXPECT_TRUE(session.waitUntil([&] { return gtk_window_is_active(window); }));
  gtk_window_destroy(other);
  g_object_unref(application);
}

// The demo page's attachment, downloaded into a Downloads folder the test prepares.
class DesktopDownloads : public testing::Test {
 protected:
  // Launches with `prepare` run on the fresh home's Downloads path, clicks the
  // page's attachment (or what `click` clicks) and waits for the notice about it.
  void download(const std::function<void(const std::filesystem::path&)>& prepare,
                const std::string& click = "document.getElementById('download').click()") {
    // HOME is read inside the callback, when it already points to the session's home; the path is
    // kept for the checks that follow.
    session = std::make_unique<AppSession>(demo.hostAndPort(), LaunchOptions{.beforeLaunch = [&] {
                                             downloads = std::filesystem::path(getenv("HOME")) / "Downloads";
                                             prepare(downloads);
                                           }});
    Velunar::MainPage* page = session->waitForLoadedMainPage();
    ASSERT_TRUE(page);
    session->evaluate(page->TandemoWebView, click);
    // Returns at the first notice, whether it tells of success or failure. A failed assertion
    // leaves just this helper, which is why the tests check the list again before they index it.
    ASSERT_TRUE(session->waitUntil([&] { return !sink.shown.empty(); }));
  }

  // Members are destroyed in reverse order: the session goes first, while the service still runs
  // and the sink can still take notices.
  NotificationSink sink;
  DemoService demo;
  std::filesystem::path downloads;
  std::unique_ptr<AppSession> session;
};

TEST_F(DesktopDownloads, LandInDownloadsUnderAFreshNameBesideAnExistingFileAndSaySo) {
  download([](const std::filesystem::path& folder) {
    std::filesystem::create_directories(folder);
    // Occupies the name that the attachment suggests, so the download has to move on to "notes
    // (1).txt".
    std::ofstream(folder / "notes.txt") << "mine";
  });
  ASSERT_FALSE(sink.shown.empty());
  EXPECT_EQ(sink.shown[0].second, "Saved notes (1).txt to Downloads");
  // The user's own file must keep its content.
  EXPECT_EQ(fileText(downloads / "notes.txt"), "mine");
  EXPECT_FALSE(fileText(downloads / "notes (1).txt").empty());
}

// Directory iteration has no defined order, so the names are sorted to make them comparable with a
// fixed list.
static std::vector<std::string> namesIn(const std::filesystem::path& folder) {
  std::vector<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator(folder)) names.push_back(entry.path().filename());
  std::sort(names.begin(), names.end());
  return names;
}

TEST_F(DesktopDownloads, LeaveOnlyTheDownloadedFile) {
  download([](const std::filesystem::path& folder) { std::filesystem::create_directories(folder); });
  ASSERT_FALSE(sink.shown.empty());
  EXPECT_EQ(sink.shown[0].second, "Saved notes.txt to Downloads");
  // Compares the whole folder, so a partial or placeholder file left behind would show up as an
  // extra name.
  EXPECT_EQ(namesIn(downloads), std::vector<std::string>{"notes.txt"});
  EXPECT_FALSE(fileText(downloads / "notes.txt").empty());
}

// 300 characters: more than a file name may hold.
TEST_F(DesktopDownloads, UnderANameTooLongForTheFileSystemAreSavedShortened) {
  // 296 letters and the 4 characters of ".txt" make 300. There is nothing to escape in it, so it
  // can go straight into the script's quoted link.
  const std::string suggested = std::string(296, 'n') + ".txt";
  download([](const std::filesystem::path& folder) { std::filesystem::create_directories(folder); },
           "const link = document.createElement('a'); link.href = '/download/" + suggested +
               "'; document.body.append(link); link.click()");
  // 239 letters plus ".txt" are 243 characters. With the 11 of ".wkdownload", the partial file's
  // name takes 254, just within the 255 bytes that common Linux file systems allow.
  const std::string saved = std::string(239, 'n') + ".txt";
  ASSERT_FALSE(sink.shown.empty());
  EXPECT_EQ(sink.shown[0].second, "Saved " + saved + " to Downloads");
  EXPECT_EQ(namesIn(downloads), std::vector<std::string>{saved});
  EXPECT_FALSE(fileText(downloads / saved).empty());
}

TEST_F(DesktopDownloads, ThatCannotBeSavedSaySo) {
  // A file where the folder should be: nothing can be saved there.
  download([](const std::filesystem::path& folder) { std::ofstream(folder) << "not a folder"; });
  // download() returns at the first notice; this gives a second one for the same failure the time
  // to arrive.
  platform::iterateFor(std::chrono::milliseconds(500));
  ASSERT_EQ(sink.shown.size(), 1u) << "one notice for one download";
  EXPECT_EQ(sink.shown[0], Shown::value_type("Download failed", "Could not save notes.txt"));
  // The file in the folder's place must be neither replaced nor changed.
  EXPECT_EQ(fileText(downloads), "not a folder");
}

// Someone with access to Downloads plants links at every name the download
// may take: the reserved names, the engine's partial file beside each, some
// pointing at a file outside, some at nothing yet.
TEST_F(DesktopDownloads, NeverWriteThroughALinkPlantedInDownloads) {
  std::filesystem::path outside;
  // Link name and target outside. Names 0 and 1 are blocked by a link at the final name, 2 and 3
  // by one at the partial file's name alone, so "notes (4).txt" is the first with both places
  // free.
  const std::vector<std::pair<std::string, std::string>> links = {
      {"notes.txt", "kept.txt"},
      {"notes.txt.wkdownload", "kept.txt"},
      {"notes (1).txt", "new-1"},
      {"notes (2).txt.wkdownload", "new-2"},
      {"notes (3).txt.wkdownload", "kept.txt"},
  };
  download([&](const std::filesystem::path& folder) {
    outside = folder.parent_path() / "outside";  // in the test's own home
    std::filesystem::create_directories(folder);
    std::filesystem::create_directories(outside);
    std::ofstream(outside / "kept.txt") << "outside";
    // A symbolic link can be made to a target that does not exist, so "new-1" and "new-2" dangle;
    // writing through them would create those files.
    for (const auto& [name, target] : links) std::filesystem::create_symlink(outside / target, folder / name);
  });
  ASSERT_FALSE(sink.shown.empty());
  EXPECT_EQ(sink.shown[0].second, "Saved notes (4).txt to Downloads");
  EXPECT_FALSE(fileText(downloads / "notes (4).txt").empty());
  EXPECT_FALSE(std::filesystem::is_symlink(downloads / "notes (4).txt"));
  // symlink_status looks at the entry itself and does not follow it, so even a dangling link at
  // this name would count as existing.
  EXPECT_FALSE(std::filesystem::exists(std::filesystem::symlink_status(downloads / "notes (4).txt.wkdownload")))
      << "the partial file is gone once the download is complete";

  EXPECT_EQ(fileText(outside / "kept.txt"), "outside");
  std::vector<std::string> outsideFiles;
  for (const auto& entry : std::filesystem::directory_iterator(outside))
    outsideFiles.push_back(entry.path().filename().string());
  EXPECT_EQ(outsideFiles, std::vector<std::string>{"kept.txt"}) << "nothing created through a dangling link";
  for (const auto& [name, target] : links) {
    // The links must still be links: the download may not replace or remove them either.
    EXPECT_TRUE(std::filesystem::is_symlink(downloads / name)) << name;
  }
}

static bool noticeShows(Velunar::MainPage* page, const std::string& text) {
  return shownText(page->Notices->gobj()).find(text + "\n") != std::string::npos;
}

// A dead web process leaves a blank view: the user is told at once and the page
// loads again by itself. Dying again soon after, it waits for the user's F5.
TEST(DesktopWebProcess, ItsDeathIsToldAndReloadsOnceThenWaitsForTheUser) {
  DemoService demo;
  AppSession session(demo.hostAndPort());
  Velunar::MainPage* page = session.waitForLoadedMainPage();
  ASSERT_TRUE(page);
  const std::size_t loads = demo.pageRequests().size();
  auto killWebProcesses = [] {
    const std::vector<int> processes = ourWebProcesses();
    ASSERT_FALSE(processes.empty());
    for (int pid : processes) kill(pid, SIGKILL);
  };

  killWebProcesses();
  EXPECT_TRUE(session.waitUntil([&] { return noticeShows(page, "The page stopped working and is loading again."); }));
  ASSERT_TRUE(session.waitUntil([&] { return demo.pageRequests().size() == loads + 1; }));
  ASSERT_EQ(session.waitForLoadedMainPage(), page);
  EXPECT_EQ(session.evaluate(page->TandemoWebView, "typeof demoState"), "function");
  EXPECT_FALSE(page->NavigationErrorContainer->get_visible());

  killWebProcesses();
  ASSERT_TRUE(session.waitUntil(
      [&] { return page->NavigationErrorContainer->get_visible(); }));
  EXPECT_EQ(page->ErrorTextInfo->get_text().raw(), "Error: WebProcessTerminated");
  EXPECT_TRUE(session.waitUntil(
      [&] { return noticeShows(page, "The page stopped working again. Press F5 to load it again."); }));
  // A reload would have started when the panel was shown.
  EXPECT_FALSE(webkit_web_view_is_loading(WEBKIT_WEB_VIEW(page->TandemoWebView.widget())));
  EXPECT_FALSE(page->WebLoadingRing->get_spinning());
  EXPECT_EQ(demo.pageRequests().size(), loads + 1);

  // What the refresh quick action and F5 do.
  session.keyboard().press("F5");
  ASSERT_EQ(session.waitForLoadedMainPage(), page);
  EXPECT_EQ(demo.pageRequests().size(), loads + 2);
  EXPECT_FALSE(page->NavigationErrorContainer->get_visible());
  EXPECT_EQ(session.evaluate(page->TandemoWebView, "typeof demoState"), "function");
}

TEST(DesktopZoom, IsReadWhenThePageIsBuiltAndKeptByTheShortcuts) {
  DemoService demo;
  AppSession session(demo.hostAndPort(), {.beforeLaunch = [] {
                       Velunar::Settings::current().set(Velunar::Settings::WEB_ZOOM_LEVEL, "1.7");
                     }});
  Velunar::MainPage* page = session.waitForLoadedMainPage();
  ASSERT_TRUE(page);
  EXPECT_DOUBLE_EQ(page->TandemoWebView.zoomLevel(), 1.7);

  const Keyboard keyboard(platform::Window::get().native());
  keyboard.press("ctrl+minus");
  keyboard.press("ctrl+minus");
  ASSERT_TRUE(session.waitUntil([&] { return page->TandemoWebView.zoomLevel() < 1.55; }));
  EXPECT_EQ(Velunar::Settings::current().get(Velunar::Settings::WEB_ZOOM_LEVEL, ""), "1.5");

  // A page built afresh, as after a restart, starts at the kept level.
  session.navigator().showNewMainPage();
  Velunar::MainPage* rebuilt = session.waitForLoadedMainPage();
  ASSERT_TRUE(rebuilt);
  EXPECT_DOUBLE_EQ(rebuilt->TandemoWebView.zoomLevel(), 1.5);

  // Odd stored text starts at the normal size and is left alone until a zoom shortcut.
  Velunar::Settings::current().set(Velunar::Settings::WEB_ZOOM_LEVEL, "huge");
  session.showLoginStandIn();
  session.navigator().showNewMainPage();
  rebuilt = session.waitForLoadedMainPage();
  ASSERT_TRUE(rebuilt);
  EXPECT_DOUBLE_EQ(rebuilt->TandemoWebView.zoomLevel(), 1.0);
  EXPECT_EQ(Velunar::Settings::current().get(Velunar::Settings::WEB_ZOOM_LEVEL, ""), "huge");
}
