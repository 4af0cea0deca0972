// A settings file or folder the application cannot use: each launch shows its window, the user
// is told once, in one message, and what is on disk stays as it was. Each test runs in a process
// of its own, in a home prepared before the toolkit starts.
#include <gtest/gtest.h>
#include <gtk/gtk.h>
#include <grp.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <stdexcept>

#include "../TempFolder.h"
#include "AppSession.h"
#include "DemoService.h"
#include "OpenDialogs.h"
#include "PreparedProcess.h"
#include "support/MainLoop.h"
#include "settings/PasswordRecord.h"
#include "settings/Settings.h"

namespace {

namespace fs = std::filesystem;

std::string settingsFolder(const std::string& home) { return home + "/.config/velunar"; }
std::string settingsFile(const std::string& home) { return settingsFolder(home) + "/settings.ini"; }

// The one message shown, once it says `words`; nullptr when none does.
GtkWindow* waitForMessage(const std::string& words) {
  GtkWindow* message = nullptr;
  platform::iterateUntil(
      [&] {
        for (GtkWindow* window : OpenDialogs::shown())
          if (OpenDialogs::text(window).find(words) != std::string::npos) message = window;
        return message != nullptr;
      },
      std::chrono::seconds(30));
  return message;
}

// Long enough for a second message, queued behind the first, to have shown.
std::size_t messagesAfterSettling() {
  platform::iterateFor(std::chrono::milliseconds(700));
  return OpenDialogs::shown().size();
}

bool windowShown(const AppSession& session) { return gtk_widget_get_visible(GTK_WIDGET(session.window())); }

ProcessSetup preparedBy(std::function<void(const std::string& home)> prepare) {
  ProcessSetup setup;
  setup.prepareHome = std::move(prepare);
  return setup;
}

struct HomeCase {
  const char* name;
  std::function<void(const std::string& home)> prepare;
  const char* told;  // words of the one message
  // What must stay as it was: the unreadable file, or the folder nothing could be saved in.
  std::function<std::string(const std::string& home)> kept;
};

std::string caseName(const testing::TestParamInfo<HomeCase>& info) { return info.param.name; }

// Root reads any file whatever its mode: from here on this process acts as "nobody", owner of its
// home, so that a file of another owner with mode 000 refuses it as it would refuse a user. Root
// stays the saved user, for the test to look at the file afterwards.
void becomeNobody(const std::string& home) {
  constexpr uid_t NOBODY = 65534;
  constexpr gid_t NOGROUP = 65534;
  const std::string runtime = home + "/.runtime";
  fs::create_directories(runtime);
  fs::permissions(runtime, fs::perms::owner_all);
  if (const char* authority = std::getenv("XAUTHORITY")) {
    fs::copy_file(authority, home + "/.Xauthority", fs::copy_options::overwrite_existing);
    setenv("XAUTHORITY", (home + "/.Xauthority").c_str(), 1);
  }
  setenv("XDG_RUNTIME_DIR", runtime.c_str(), 1);
  const std::string settings = settingsFile(home);
  if (lchown(home.c_str(), NOBODY, NOGROUP) != 0) throw std::runtime_error("cannot hand the home over");
  for (const auto& entry : fs::recursive_directory_iterator(home))
    if (entry.path() != settings && lchown(entry.path().c_str(), NOBODY, NOGROUP) != 0)
      throw std::runtime_error("cannot hand the home over");
  if (setgroups(0, nullptr) != 0 || setresgid(NOGROUP, NOGROUP, 0) != 0 || setresuid(NOBODY, NOBODY, 0) != 0)
    throw std::runtime_error("cannot become nobody");
}

class SettingsCannotBeUsed : public testing::TestWithParam<HomeCase> {};

// The application runs on what it could read (no credentials, so the main page), says once where
// the settings live, and leaves what is on disk alone.
TEST_P(SettingsCannotBeUsed, WindowShowsAndTheUserIsToldOnceAndNothingOnDiskChanges) {
  if (!inPreparedProcess(preparedBy(GetParam().prepare))) return;
  const std::string home = preparedHome();
  const std::string kept = GetParam().kept(home);
  const std::string before = describePath(kept);
  DemoService demo;
  AppSession session(demo.hostAndPort(), LaunchOptions::inTestHome());
  ASSERT_TRUE(session.waitForWebClient());
  EXPECT_TRUE(windowShown(session));
  GtkWindow* message = waitForMessage(GetParam().told);
  ASSERT_TRUE(message);
  EXPECT_NE(OpenDialogs::text(message).find(settingsFile(home)), std::string::npos) << OpenDialogs::text(message);
  EXPECT_EQ(messagesAfterSettling(), 1u);
  EXPECT_EQ(describePath(kept), before);
}

INSTANTIATE_TEST_SUITE_P(
    Settings, SettingsCannotBeUsed,
    testing::Values(HomeCase{"Fifo",
                             [](const std::string& home) {
                               fs::create_directories(settingsFolder(home));
                               mkfifo(settingsFile(home).c_str(), 0600);
                             },
                             "cannot read", settingsFile},
                    HomeCase{"Folder", [](const std::string& home) { writeBytes(settingsFile(home) + "/kept", "x"); },
                             "cannot read", settingsFile},
                    HomeCase{"DanglingLink",
                             [](const std::string& home) {
                               fs::create_directories(settingsFolder(home));
                               fs::create_symlink(home + "/dotfiles/velunar.ini", settingsFile(home));
                             },
                             "cannot read", settingsFile},
                    HomeCase{"FileInPlaceOfTheFolder",
                             [](const std::string& home) { writeBytes(settingsFolder(home), "not a folder"); },
                             "cannot save", settingsFolder},
                    HomeCase{"FolderInPlaceOfTheLock",
                             [](const std::string& home) { fs::create_directories(settingsFile(home) + ".lock"); },
                             "cannot save", settingsFolder}),
    caseName);

struct SizeCase {
  const char* name;
  long size;
  bool read;
};

std::string sizeCaseName(const testing::TestParamInfo<SizeCase>& info) { return info.param.name; }

// Stored credentials and a manual lock, padded with a comment to exactly `size` bytes.
std::string lockedSettingsOfSize(long size) {
  const std::string head = "[Tandemo]\nLockType=MANUALL\nManualLockLastStaus=LOCKED\nLoginSavedUserName=Alice\n"
                           "LoginSavedPassword=" + Velunar::PasswordRecord::create("s3cret pass", 1000) + "\n#";
  return head + std::string(static_cast<std::size_t>(size) - head.size() - 1, 'x') + "\n";
}

class SettingsOfSize : public testing::TestWithParam<SizeCase> {};

// Whatever it holds, a file over the limit is not parsed: it is kept aside byte for byte, the
// defaults apply (no credentials, so no login) and the user is told. One a little smaller is read.
TEST_P(SettingsOfSize, OverTheLimitIsKeptAsideAndTheUserToldUnderItIsRead) {
  if (!inPreparedProcess(preparedBy(
          [](const std::string& home) { writeBytes(settingsFile(home), lockedSettingsOfSize(GetParam().size)); })))
    return;
  const std::string home = preparedHome();
  const std::string before = readBytes(settingsFile(home));
  DemoService demo;
  AppSession session(demo.hostAndPort(), LaunchOptions::inTestHome());
  if (GetParam().read) {
    EXPECT_TRUE(session.waitForLoginPage());
    EXPECT_EQ(messagesAfterSettling(), 0u);
    return;
  }
  ASSERT_TRUE(session.waitForWebClient());
  EXPECT_TRUE(windowShown(session));
  GtkWindow* message = waitForMessage("could not be read");
  ASSERT_TRUE(message);
  EXPECT_EQ(messagesAfterSettling(), 1u);
  std::vector<std::string> kept;
  for (const auto& entry : fs::directory_iterator(settingsFolder(home)))
    if (entry.path().filename().string().rfind("settings.ini.broken-", 0) == 0) kept.push_back(entry.path());
  ASSERT_EQ(kept.size(), 1u);
  EXPECT_TRUE(readBytes(kept[0]) == before) << "the copy kept aside differs";
  EXPECT_NE(OpenDialogs::text(message).find(kept[0]), std::string::npos) << OpenDialogs::text(message);
}

// A little under the limit leaves room for what the application writes while it runs.
INSTANTIATE_TEST_SUITE_P(Settings, SettingsOfSize,
                         testing::Values(SizeCase{"OneByteOver", Velunar::Settings::LARGEST_FILE + 1, false},
                                         SizeCase{"JustUnder", Velunar::Settings::LARGEST_FILE - 1024, true}),
                         sizeCaseName);

// Storing "UNLOCKED" fails, yet the matching credentials, typed, unlock; the failure is told
// once and the settings file keeps every byte.
TEST(SettingsTrouble, CorrectCredentialsUnlockWhenTheStoreCannotBeWritten) {
  if (!inPreparedProcess(preparedBy([](const std::string& home) {
        writeBytes(settingsFile(home), "[Tandemo]\nLockType=MANUALL\nManualLockLastStaus=LOCKED\n"
                                       "LoginSavedUserName=Alice\nLoginSavedPassword=" +
                                           Velunar::PasswordRecord::create("s3cret pass", 1000) + "\n");
        fs::create_directories(settingsFile(home) + ".lock");
      })))
    return;
  const std::string home = preparedHome();
  const std::string before = readBytes(settingsFile(home));
  DemoService demo;
  AppSession session(demo.hostAndPort(), LaunchOptions::inTestHome());
  ASSERT_TRUE(session.waitForLoginPage());
  EXPECT_TRUE(windowShown(session));
  platform::iterateFor(std::chrono::milliseconds(500));
  ASSERT_TRUE(session.page<Velunar::LockPage>()) << "let through without the credentials";
  session.typeUserName("alice");
  session.typePassword("s3cret pass");
  EXPECT_TRUE(session.waitForWebClient());
  EXPECT_TRUE(waitForMessage("cannot save"));
  EXPECT_EQ(messagesAfterSettling(), 1u);
  EXPECT_EQ(readBytes(settingsFile(home)), before);
}

// The file is damaged while the application runs: the next change finds it, keeps it aside and
// the user hears of it at once, once.
TEST(SettingsTrouble, DamageFoundWhileRunningIsToldAtOnce) {
  if (!inPreparedProcess()) return;
  const std::string home = preparedHome();
  const std::string junk = "[Tandemo\nLockType=\xff\n";
  DemoService demo;
  AppSession session(demo.hostAndPort(), LaunchOptions::inTestHome());
  ASSERT_TRUE(session.waitForWebClient());
  platform::iterateFor(std::chrono::milliseconds(500));
  ASSERT_TRUE(OpenDialogs::shown().empty());
  writeBytes(settingsFile(home), junk);
  session.keyboard().press("ctrl+plus");
  GtkWindow* message = waitForMessage("could not be read");
  ASSERT_TRUE(message);
  EXPECT_TRUE(windowShown(session));
  EXPECT_EQ(messagesAfterSettling(), 1u);
  std::vector<std::string> kept;
  for (const auto& entry : fs::directory_iterator(settingsFolder(home)))
    if (entry.path().filename().string().rfind("settings.ini.broken-", 0) == 0) kept.push_back(entry.path());
  ASSERT_EQ(kept.size(), 1u);
  EXPECT_EQ(readBytes(kept[0]), junk);
  EXPECT_NE(OpenDialogs::text(message).find(kept[0]), std::string::npos) << OpenDialogs::text(message);
}

// A settings file the user may not read: told, left byte for byte, and the application runs on
// its defaults without touching it.
TEST(SettingsTrouble, FileRefusedByItsPermissionsIsToldAndLeftAsItIs) {
  if (geteuid() != 0) GTEST_SKIP() << "needs root, to act as another user";
  if (!inPreparedProcess(preparedBy([](const std::string& home) {
        writeBytes(settingsFile(home), "[Tandemo]\nLockType=STARTUP\nSavedTheme=Dark\n");
        fs::permissions(settingsFile(home), fs::perms::none);
      })))
    return;
  const std::string home = preparedHome();
  const std::string before = describePath(settingsFile(home));
  becomeNobody(home);
  DemoService demo;
  AppSession session(demo.hostAndPort(), LaunchOptions::inTestHome());
  ASSERT_TRUE(session.waitForWebClient());
  EXPECT_TRUE(windowShown(session));
  GtkWindow* message = waitForMessage("cannot read");
  ASSERT_TRUE(message);
  EXPECT_NE(OpenDialogs::text(message).find(settingsFile(home)), std::string::npos) << OpenDialogs::text(message);
  EXPECT_EQ(messagesAfterSettling(), 1u);
  ASSERT_EQ(seteuid(0), 0);
  EXPECT_EQ(describePath(settingsFile(home)), before);
  EXPECT_EQ(fs::status(settingsFile(home)).permissions(), fs::perms::none);
  struct stat info {};
  ASSERT_EQ(stat(settingsFile(home).c_str(), &info), 0);
  EXPECT_EQ(info.st_uid, 0u) << "replaced by a file of this user";
}

// Settings kept with the user's other dotfiles: the link stays and its target takes the writes.
TEST(SettingsTrouble, WritesGoThroughALinkedSettingsFile) {
  if (!inPreparedProcess(preparedBy([](const std::string& home) {
        writeBytes(home + "/dotfiles/velunar.ini", "# mine\n[Tandemo]\nSavedTheme=Dark\n");
        fs::create_directories(settingsFolder(home));
        fs::create_symlink("../../dotfiles/velunar.ini", settingsFile(home));
      })))
    return;
  const std::string home = preparedHome();
  DemoService demo;
  AppSession session(demo.hostAndPort(), LaunchOptions::inTestHome());
  ASSERT_TRUE(session.waitForWebClient());
  EXPECT_EQ(fs::read_symlink(settingsFile(home)), "../../dotfiles/velunar.ini");
  const std::string target = readBytes(home + "/dotfiles/velunar.ini");
  EXPECT_NE(target.find("# mine"), std::string::npos) << target;
  EXPECT_NE(target.find("SavedTheme=Dark"), std::string::npos) << target;
  EXPECT_NE(target.find("LockType=MANUALL"), std::string::npos) << target;
  EXPECT_EQ(messagesAfterSettling(), 0u);
}

}  // namespace
