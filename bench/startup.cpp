// Start-up time and memory of Velunar beside a bare GTK + WebKitGTK window
// loading the same demo page, cold and warm, measured in the same run.
//
//   xvfb-run -a build/bench/bench_startup [runs]
//
// Cold: a fresh home with an empty cache folder for every start (no shader or
// web cache). Warm: a second start in the home a cold start left behind.
// Start-up: from spawning the process to the demo service receiving the page
// request. Memory: total PSS of the process and every process below it (the
// web and network processes) 4 s after that request. Velunar's start-up
// timeline (VELUNAR_TIMELINE=1) is printed as the median of each mark.
#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <map>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "Figures.h"
#include "Processes.h"

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

namespace {

using bench::countLines;
using bench::pssKilobytes;
using bench::processTree;
using bench::readFile;
using bench::spawn;

std::string buildDir() { return fs::canonical("/proc/self/exe").parent_path().parent_path(); }

// "name milliseconds" lines, as VELUNAR_TIMELINE=1 prints them; other lines are skipped.
std::map<std::string, double> timelineMarks(const std::string& text) {
  std::map<std::string, double> marks;
  std::istringstream lines(text);
  std::string line;
  while (std::getline(lines, line)) {
    std::istringstream fields(line);
    std::string name, rest;
    double milliseconds = 0;
    if (fields >> name >> milliseconds && !(fields >> rest) &&
        name.find_first_not_of("abcdefghijklmnopqrstuvwxyz-") == std::string::npos)
      marks[name] = milliseconds;
  }
  return marks;
}

struct Sample {
  double startMilliseconds = 0;
  double pssMegabytes = 0;
  std::map<std::string, double> marks;
};

class Bench {
 public:
  Bench(std::string folder, std::string logFile) : folder_(std::move(folder)), logFile_(std::move(logFile)) {}

  // A fresh home, empty caches included, as on a first start on a fresh machine.
  std::string freshHome() {
    const std::string home = folder_ + "/home-" + std::to_string(++homes_);
    for (const char* sub : {"config", "data", "cache"}) fs::create_directories(home + "/" + sub);
    return home;
  }

  Sample measure(const std::vector<std::string>& command, const std::string& home) {
    const std::size_t pagesBefore = countLines(readFile(logFile_), "\"path\":\"/\"");
    const std::string errorFile = folder_ + "/stderr";
    const auto started = Clock::now();
    const pid_t pid = spawn(command,
                            {"HOME=" + home, "XDG_CONFIG_HOME=" + home + "/config", "XDG_DATA_HOME=" + home + "/data",
                             "XDG_CACHE_HOME=" + home + "/cache", "VELUNAR_TIMELINE=1",
                             // No accessibility bus: one run must not lean on a bus another run started.
                             "GTK_A11Y=none", "NO_AT_BRIDGE=1"},
                            errorFile);
    Sample sample;
    const auto deadline = started + std::chrono::seconds(60);
    while (countLines(readFile(logFile_), "\"path\":\"/\"") == pagesBefore && Clock::now() < deadline)
      std::this_thread::sleep_for(std::chrono::milliseconds(2));
    sample.startMilliseconds = bench::milliseconds(Clock::now() - started);
    std::this_thread::sleep_for(std::chrono::seconds(4));
    long total = 0;
    for (pid_t member : processTree(pid)) total += pssKilobytes(member);
    sample.pssMegabytes = total / 1024.0;
    kill(pid, SIGTERM);
    waitpid(pid, nullptr, 0);
    sample.marks = timelineMarks(readFile(errorFile));
    if (!sample.marks.empty()) sample.marks["request-at-service"] = sample.startMilliseconds;
    return sample;
  }

 private:
  std::string folder_;
  std::string logFile_;
  int homes_ = 0;
};

struct Figures {
  double start = 0;
  double memory = 0;
};

Figures medians(const std::vector<Sample>& samples) {
  std::vector<double> starts, memories;
  for (const Sample& sample : samples) {
    starts.push_back(sample.startMilliseconds);
    memories.push_back(sample.pssMegabytes);
  }
  return {bench::median(starts), bench::median(memories)};
}

void printTimeline(const std::string& title, const std::vector<Sample>& samples) {
  std::map<std::string, std::vector<double>> byMark;
  for (const Sample& sample : samples)
    for (const auto& [name, milliseconds] : sample.marks) byMark[name].push_back(milliseconds);
  std::vector<std::pair<double, std::string>> rows;
  for (const auto& [name, values] : byMark) rows.emplace_back(bench::median(values), name);
  std::sort(rows.begin(), rows.end());
  std::printf("timeline of velunar, %s (ms since process start, median of %zu):\n", title.c_str(), samples.size());
  for (const auto& [milliseconds, name] : rows) std::printf("  %-22s %7.0f\n", name.c_str(), milliseconds);
}

void printGoal(const char* what, double ratio, double goal) {
  std::printf("goal %-28s %.2fx of the bare window, at most %.2fx: %s\n", what, ratio, goal,
              ratio <= goal ? "met" : "NOT met");
}

}  // namespace

int main(int argc, char** argv) {
  const int runs = argc > 1 ? std::max(1, std::atoi(argv[1])) : 3;
  const std::string build = buildDir();
  const std::string folder = fs::temp_directory_path() / ("velunar-bench-startup-" + std::to_string(getpid()));
  fs::create_directories(folder);
  const bench::Demo demo = bench::startDemo(build, folder);
  const std::string &logFile = demo.logFile, &address = demo.address, &hostAndPort = demo.hostAndPort;

  std::cout << "command: xvfb-run -a build/bench/bench_startup " << runs << "\n"
            << "demo service: " << address << ", " << runs << " cold and " << runs << " warm starts each, medians\n";
  const std::string bareName = "bare GTK 4 + WebKitGTK window";
  const std::vector<std::pair<std::string, std::vector<std::string>>> programs = {
      {bareName, {build + "/bench/bench_bare_webview", address}},
      {"velunar", {build + "/velunar", "--service-host=" + hostAndPort, "--device-family=desktop"}},
  };
  Bench bench(folder, logFile);
  // Alternate the programs so that both see the same machine load.
  std::map<std::string, std::vector<Sample>> cold, warm;
  for (int run = 0; run < runs; ++run)
    for (const auto& [name, command] : programs) {
      const std::string home = bench.freshHome();
      cold[name].push_back(bench.measure(command, home));
      warm[name].push_back(bench.measure(command, home));
    }

  const Figures bareCold = medians(cold[bareName]), bareWarm = medians(warm[bareName]);
  for (const auto& [name, command] : programs) {
    const Figures c = medians(cold[name]), w = medians(warm[name]);
    std::printf("%-30s cold: first request %6.0f ms (%.2fx)  warm: first request %6.0f ms (%.2fx)  PSS warm %6.1f MB (%.2fx)\n",
                name.c_str(), c.start, c.start / bareCold.start, w.start, w.start / bareWarm.start, w.memory,
                w.memory / bareWarm.memory);
  }
  for (const char* which : {"cold", "warm"}) {
    std::printf("each start, %s (first request ms / PSS MB):\n", which);
    for (const auto& [name, command] : programs) {
      std::printf("  %-30s", name.c_str());
      for (const Sample& sample : (which == std::string("cold") ? cold : warm)[name])
        std::printf("  %6.0f / %5.1f", sample.startMilliseconds, sample.pssMegabytes);
      std::printf("\n");
    }
  }
  printTimeline("cold", cold["velunar"]);
  printTimeline("warm", warm["velunar"]);
  const Figures velunarCold = medians(cold["velunar"]), velunarWarm = medians(warm["velunar"]);
  printGoal("first request, warm start", velunarWarm.start / bareWarm.start, 1.1);
  printGoal("first request, cold start", velunarCold.start / bareCold.start, 1.3);
  printGoal("memory, warm start", velunarWarm.memory / bareWarm.memory, 1.1);

  kill(demo.pid, SIGTERM);
  waitpid(demo.pid, nullptr, 0);
  // The homes stay until the end: helpers started by a run may still point into them.
  fs::remove_all(folder);
  return 0;
}
