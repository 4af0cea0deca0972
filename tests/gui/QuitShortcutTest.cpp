// Ctrl+Q ends the application, as its own process, from the main page only.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <string>
#include <vector>

#include "Command.h"
#include "DemoService.h"
#include "TestHome.h"
#include "platform/MainLoop.h"
#include "platform/SettingsFile.h"
#include "settings/PasswordRecord.h"
#include "settings/RoamingFields.h"

namespace {

using Velunar::RoamingFields;

// velunar started from its binary in the test's home; killed at the end if still running.
class AppProcess {
 public:
  explicit AppProcess(const std::string& serviceHost)
      : pid_(startProgram({VELUNAR_APP_BINARY, "--service-host=" + serviceHost})) {}
  ~AppProcess() {
    if (!ended()) stopProgram(pid_);
  }
  bool started() const { return pid_ > 0; }
  // Keys into the process's window, as a user types them.
  bool press(const std::string& keys) const {
    return runCommand({"xdotool", "search", "--sync", "--onlyvisible", "--pid", std::to_string(pid_), "", "windowfocus",
                       "--sync", "key", keys});
  }
  bool ended() {
    if (!ended_ && pid_ > 0 && waitpid(pid_, &status_, WNOHANG) == pid_) ended_ = true;
    return ended_;
  }
  bool endedWell() const { return ended_ && WIFEXITED(status_) && WEXITSTATUS(status_) == 0; }

 private:
  pid_t pid_ = -1;
  bool ended_ = false;
  int status_ = 0;
};

}  // namespace

TEST(QuitShortcut, EndsTheApplicationFromTheMainPage) {
  TestHome home;
  DemoService demo;
  AppProcess app(demo.hostAndPort());
  ASSERT_TRUE(app.started());
  ASSERT_TRUE(platform::iterateUntil([&] { return !demo.pageRequests().empty(); }, std::chrono::seconds(60)));
  ASSERT_TRUE(app.press("ctrl+q"));
  EXPECT_TRUE(platform::iterateUntil([&] { return app.ended(); }, std::chrono::seconds(30)));
  EXPECT_TRUE(app.endedWell());
}

TEST(QuitShortcut, DoesNothingOnTheLoginPage) {
  TestHome home;
  platform::SettingsFile settings(home.settingsFile());
  settings.write("Tandemo", RoamingFields::LOCK_TYPE, "STARTUP");
  settings.write("Tandemo", RoamingFields::SAVED_USERNAME, "Alice");
  settings.write("Tandemo", RoamingFields::SAVED_PASSWORD, Velunar::PasswordRecord::create("s3cret pass", 1000));
  DemoService demo;
  AppProcess app(demo.hostAndPort());
  ASSERT_TRUE(app.started());
  ASSERT_TRUE(app.press("ctrl+q"));
  platform::iterateFor(std::chrono::seconds(1));
  EXPECT_FALSE(app.ended()) << "quit from the login page";
  EXPECT_TRUE(demo.pageRequests().empty()) << "the login page let the user through";
}
