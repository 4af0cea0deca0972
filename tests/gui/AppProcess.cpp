#include "AppProcess.h"

#include <sys/wait.h>

#include "Command.h"

AppProcess::AppProcess(const std::string& serviceHost, const std::vector<std::string>& options) {
  std::vector<std::string> arguments{VELUNAR_APP_BINARY, "--service-host=" + serviceHost};
  arguments.insert(arguments.end(), options.begin(), options.end());
  pid_ = startProgram(std::move(arguments));
}

AppProcess::~AppProcess() {
  if (!ended()) stopProgram(pid_);
}

bool AppProcess::press(const std::string& keys) const {
  const std::string shown = window();
  return !shown.empty() && runCommand({"xdotool", "windowfocus", "--sync", shown, "key", keys});
}

std::string AppProcess::window() const {
  const std::string found = commandOutput({"xdotool", "search", "--sync", "--onlyvisible", "--pid", std::to_string(pid_), ""});
  return found.substr(0, found.find('\n'));
}

bool AppProcess::ended() {
  if (!ended_ && pid_ > 0 && waitpid(pid_, &status_, WNOHANG) == pid_) ended_ = true;
  return ended_;
}

bool AppProcess::endedWell() const { return ended_ && WIFEXITED(status_) && WEXITSTATUS(status_) == 0; }
