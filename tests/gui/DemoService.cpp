/*
 * Runs the demo service as a child process with a temporary folder that holds its ready file and
 * request log. The constructor waits until the child has written the ready file and takes the port
 * from it, so later calls can rely on the port. Request queries read the log from disk again at
 * every call, while control requests go over HTTP. The destructor stops the process before it
 * removes the folder.
 */
#include "DemoService.h"

#include <httplib.h>
#include <stdlib.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <thread>

#include "Command.h"

DemoService::DemoService(std::vector<std::string> arguments) {
  folder_ = (std::filesystem::temp_directory_path() / "velunar-demo-XXXXXX").string();
  // mkdtemp writes the unique name over the six X characters, so it needs the string's own buffer.
  if (!mkdtemp(folder_.data())) throw std::runtime_error("mkdtemp failed");
  const std::string readyFile = folder_ + "/ready";
  logFile_ = folder_ + "/requests.log";
  arguments.insert(arguments.begin(),
                   {VELUNAR_DEMO_BINARY, "--port=0", "--ready-file=" + readyFile, "--log=" + logFile_});
  pid_ = startProgram(std::move(arguments));
  if (pid_ < 0) throw std::runtime_error("cannot start velunar-demo");

  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
  std::string line;
  // A ready file that is absent or still empty leaves the line empty, and the loop tries again
  // until the deadline.
  while (line.empty()) {
    if (std::chrono::steady_clock::now() > deadline) throw std::runtime_error("velunar-demo did not get ready");
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
    std::ifstream ready(readyFile);
    std::getline(ready, line);
  }
  // The port is what follows the last colon: a line ending in ":4711" gives 4711. Without a colon,
  // npos + 1 wraps to 0 and the whole line is parsed.
  port_ = std::stoi(line.substr(line.rfind(':') + 1));
  hostAndPort_ = "127.0.0.1:" + std::to_string(port_);
}

DemoService::~DemoService() {
  stopProgram(pid_);
  std::error_code ignored;
  std::filesystem::remove_all(folder_, ignored);
}

std::string DemoService::requests() const {
  std::ifstream log(logFile_);
  return std::string(std::istreambuf_iterator<char>(log), {});
}

std::vector<std::string> DemoService::pageRequests() const {
  std::istringstream lines(requests());
  std::vector<std::string> pages;
  for (std::string line; std::getline(lines, line);)
    if (line.find(R"("path":"/")") != std::string::npos) pages.push_back(line);
  return pages;
}

void DemoService::post(const std::string& target) const {
  httplib::Client client("127.0.0.1", port_);
  client.Post(target.c_str(), "", "text/plain");
}
