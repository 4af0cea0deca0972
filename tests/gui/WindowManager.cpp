#include "WindowManager.h"

#include <signal.h>
#include <spawn.h>
#include <stdlib.h>
#include <sys/wait.h>

#include <chrono>
#include <filesystem>
#include <stdexcept>
#include <thread>
#include <vector>

extern char** environ;

WindowManager::WindowManager() {
  folder_ = (std::filesystem::temp_directory_path() / "velunar-wm-XXXXXX").string();
  if (!mkdtemp(folder_.data())) throw std::runtime_error("mkdtemp failed");
  const std::string readyFile = folder_ + "/ready";
  std::vector<std::string> arguments = {"openbox", "--sm-disable", "--startup", "touch '" + readyFile + "'"};
  std::vector<char*> argv;
  for (auto& argument : arguments) argv.push_back(argument.data());
  argv.push_back(nullptr);
  if (posix_spawnp(&pid_, argv[0], nullptr, nullptr, argv.data(), environ) != 0)
    throw std::runtime_error("cannot start openbox");

  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
  while (!std::filesystem::exists(readyFile)) {
    if (std::chrono::steady_clock::now() > deadline) throw std::runtime_error("the window manager did not start");
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  }
}

WindowManager::~WindowManager() {
  if (pid_ > 0) {
    kill(pid_, SIGTERM);
    waitpid(pid_, nullptr, 0);
  }
  std::error_code ignored;
  std::filesystem::remove_all(folder_, ignored);
}
