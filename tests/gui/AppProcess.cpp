#include "AppProcess.h"

#include <gtest/gtest.h>
#include <sys/wait.h>

#include "Command.h"
#include "SanitizerExit.h"
#include "support/MainLoop.h"

AppProcess::AppProcess(const std::string& serviceHost, const std::vector<std::string>& options,
                       const std::string& errorFile) {
  std::vector<std::string> arguments{VELUNAR_APP_BINARY, "--service-host=" + serviceHost};
  arguments.insert(arguments.end(), options.begin(), options.end());
  pid_ = startProgram(std::move(arguments), errorFile);
}

AppProcess::~AppProcess() {
  // A child that has already exited is reaped by ended() and its status kept; only one still
  // running is signalled and waited for.
  if (!ended()) status_ = stopProgram(pid_);
  EXPECT_FALSE(sanitizerReported(status_)) << "the application's sanitizer found an error (its report is above)";
}

bool AppProcess::press(const std::string& keys) const {
  const std::string shown = window();
  return !shown.empty() && runCommand({"xdotool", "windowfocus", "--sync", shown, "key", keys});
}

bool AppProcess::type(const std::string& text) const {
  const std::string shown = window();
  return !shown.empty() && runCommand({"xdotool", "windowfocus", "--sync", shown, "type", "--delay", "40", text});
}

std::string AppProcess::window() const {
  // A search fails now and then while the toolkit makes and drops windows of its own: ask again.
  std::string found;
  platform::iterateUntil(
      [&] {
        // The application's name, or once loaded the demo client's title.
        found = commandOutput({"xdotool", "search", "--sync", "--onlyvisible", "--pid", std::to_string(pid_), "--name",
                               "^Velunar$|Tandemo$"});
        return !found.empty();
      },
      std::chrono::seconds(60));
  return found.substr(0, found.find('\n'));
}

bool AppProcess::ended() {
  // Once reaped, the id is not waited for again: the system may give the number to another
  // process.
  if (!ended_ && pid_ > 0 && waitpid(pid_, &status_, WNOHANG) == pid_) ended_ = true;
  return ended_;
}

bool AppProcess::endedWell() const { return ended_ && WIFEXITED(status_) && WEXITSTATUS(status_) == 0; }
