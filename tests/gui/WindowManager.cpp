/*
 * Starts openbox for the object's lifetime and returns from the constructor only once it has run
 * its startup command. That command creates a file in a private temporary folder, which the
 * constructor polls for. The destructor stops the program before deleting the folder.
 */
#include "WindowManager.h"

#include <stdlib.h>

#include <chrono>
#include <filesystem>
#include <stdexcept>
#include <thread>

#include "Command.h"

WindowManager::WindowManager() {
  folder_ = (std::filesystem::temp_directory_path() / "velunar-wm-XXXXXX").string();
  if (!mkdtemp(folder_.data())) throw std::runtime_error("mkdtemp failed");
  const std::string readyFile = folder_ + "/ready";
  pid_ = startProgram({"openbox", "--sm-disable", "--startup", "touch '" + readyFile + "'"});
  if (pid_ < 0) throw std::runtime_error("cannot start openbox");

  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
  // Checked every 20 ms for up to 20 seconds.
  while (!std::filesystem::exists(readyFile)) {
    if (std::chrono::steady_clock::now() > deadline) throw std::runtime_error("the window manager did not start");
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  }
}

WindowManager::~WindowManager() {
  stopProgram(pid_);
  std::error_code ignored;
  std::filesystem::remove_all(folder_, ignored);
}
