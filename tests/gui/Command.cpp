#include "Command.h"

#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>

#include "platform/MainLoop.h"

extern char** environ;

int startProgram(std::vector<std::string> arguments) {
  std::vector<char*> argv;
  for (auto& argument : arguments) argv.push_back(argument.data());
  argv.push_back(nullptr);
  pid_t pid = -1;
  if (posix_spawnp(&pid, argv[0], nullptr, nullptr, argv.data(), environ) != 0) return -1;
  return pid;
}

void stopProgram(int pid) {
  if (pid <= 0) return;
  kill(pid, SIGTERM);
  waitpid(pid, nullptr, 0);
}

bool runCommand(std::vector<std::string> arguments) {
  const pid_t pid = startProgram(std::move(arguments));
  if (pid < 0) return false;
  int status = 0;
  const bool ended =
      platform::iterateUntil([&] { return waitpid(pid, &status, WNOHANG) == pid; }, std::chrono::seconds(60));
  return ended && WIFEXITED(status) && WEXITSTATUS(status) == 0;
}
