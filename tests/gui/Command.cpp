#include "Command.h"

#include <fcntl.h>
#include <signal.h>
#include <stdio.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include "support/MainLoop.h"

extern char** environ;

int startProgram(std::vector<std::string> arguments, const std::string& errorFile) {
  std::vector<char*> argv;
  // argv points into the strings of arguments, which must stay unchanged until the spawn.
  for (auto& argument : arguments) argv.push_back(argument.data());
  argv.push_back(nullptr);
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  if (!errorFile.empty())
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, errorFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
  pid_t pid = -1;
  const int failed = posix_spawnp(&pid, argv[0], &actions, nullptr, argv.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  return failed ? -1 : pid;
}

int stopProgram(int pid) {
  // An id of -1 must not reach kill(), where it would mean every process this one may signal.
  if (pid <= 0) return 0;
  kill(pid, SIGTERM);
  int status = 0;
  waitpid(pid, &status, 0);
  return status;
}

bool runCommand(std::vector<std::string> arguments) {
  const pid_t pid = startProgram(std::move(arguments));
  if (pid < 0) return false;
  int status = 0;
  const bool ended =
      platform::iterateUntil([&] { return waitpid(pid, &status, WNOHANG) == pid; }, std::chrono::seconds(60));
  return ended && WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

std::string commandOutput(const std::vector<std::string>& arguments) {
  std::string command;
  for (const auto& argument : arguments) {
    std::string quoted = "'";
    // A single quote closes the quoted part, adds an escaped quote and opens a new part: it's
    // becomes 'it'\''s'. The shell thus leaves characters such as $ and | alone.
    for (char c : argument) quoted += c == '\'' ? std::string("'\\''") : std::string(1, c);
    command += quoted + "' ";
  }
  FILE* pipe = popen(command.c_str(), "r");
  if (!pipe) return "";
  std::string output;
  char buffer[256];
  for (size_t read; (read = fread(buffer, 1, sizeof buffer, pipe)) > 0;) output.append(buffer, read);
  return pclose(pipe) == 0 ? output : "";
}
