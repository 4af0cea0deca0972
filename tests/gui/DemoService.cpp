#include "DemoService.h"

#include <spawn.h>
#include <sys/wait.h>

#include <chrono>
#include <csignal>
#include <fstream>
#include <stdexcept>
#include <thread>

#include "TestHome.h"

extern char** environ;

DemoService::DemoService() {
  static int started = 0;
  const std::string readyFile = testHome() + "/demo-ready-" + std::to_string(++started);
  std::string binary = VELUNAR_DEMO_BINARY;
  std::string port = "--port=0";
  std::string ready = "--ready-file=" + readyFile;
  char* argv[] = {binary.data(), port.data(), ready.data(), nullptr};
  if (posix_spawn(&pid_, binary.c_str(), nullptr, nullptr, argv, environ) != 0)
    throw std::runtime_error("cannot start " + binary);
  // The file holds "READY http://127.0.0.1:PORT" once the server listens.
  const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(30);
  const std::string prefix = "READY http://";
  while (host_.empty() && std::chrono::steady_clock::now() < end) {
    std::string line;
    if (std::ifstream in(readyFile); std::getline(in, line) && line.rfind(prefix, 0) == 0)
      host_ = line.substr(prefix.size());
    else
      std::this_thread::sleep_for(std::chrono::milliseconds(20));
  }
  if (host_.empty()) {
    stop();
    throw std::runtime_error("velunar-demo did not get ready");
  }
}

DemoService::~DemoService() { stop(); }

void DemoService::stop() {
  kill(pid_, SIGTERM);
  waitpid(pid_, nullptr, 0);
}
