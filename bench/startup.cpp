// Start-up time and memory of Velunar beside a bare GTK + WebKitGTK window and
// `chromium --app` loading the same demo page, cold and warm, measured in the
// same run.
//
//   xvfb-run -a build/bench/bench_startup [runs]
//
// Cold: a fresh home with an empty cache folder for every start (no shader or
// web cache; chromium a fresh profile in it). Warm: a second start in the home
// a cold start left behind.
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
#include <functional>
#include <iostream>
#include <map>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "Figures.h"
#include "Processes.h"
#include "settings/PasswordRecord.h"

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

namespace {

using bench::countLines;
using bench::pssKilobytes;
using bench::processTree;
using bench::readFile;
using bench::spawn;

std::string buildDir() { return fs::canonical("/proc/self/exe").parent_path().parent_path(); }

// What a shell command writes to its standard output.
std::string output(const std::string& command) {
  std::string text;
  if (FILE* pipe = popen(command.c_str(), "r")) {
    char buffer[256];
    while (std::fgets(buffer, sizeof buffer, pipe)) text += buffer;
    pclose(pipe);
  }
  return text;
}

// Whether `pid` still runs (a zombie waiting for its parent does not).
bool isRunning(pid_t pid) {
  const std::string stat = readFile("/proc/" + std::to_string(pid) + "/stat");
  return !stat.empty() && stat.substr(stat.rfind(')') + 2, 1) != "Z";
}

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
    const std::size_t pagesBefore = pages();
    const std::string errorFile = folder_ + "/stderr";
    const auto started = Clock::now();
    const pid_t pid = spawn(command, environment(home), errorFile);
    Sample sample;
    waitForPage(pagesBefore, started);
    sample.startMilliseconds = bench::milliseconds(Clock::now() - started);
    std::this_thread::sleep_for(std::chrono::seconds(4));
    long total = 0;
    const std::vector<pid_t> tree = processTree(pid);
    for (pid_t member : tree) total += pssKilobytes(member);
    sample.pssMegabytes = total / 1024.0;
    stop(pid, tree);
    sample.marks = timelineMarks(readFile(errorFile));
    if (!sample.marks.empty()) sample.marks["request-at-service"] = sample.startMilliseconds;
    return sample;
  }

  // A start whose login page asks (a lock at start): from the last typed key of the
  // password to the page request. The user types once the window has shown for 2 s.
  double measureUnlock(const std::vector<std::string>& command, const std::string& home) {
    fs::create_directories(home + "/config/velunar");
    std::ofstream(home + "/config/velunar/settings.ini")
        << "[Tandemo]\nLockType=STARTUP\nLoginSavedUserName=Alice\nLoginSavedPassword="
        << Velunar::PasswordRecord::create("s3cret", 1000) << "\n";
    const pid_t pid = spawn(command, environment(home));
    std::string window;
    const auto deadline = Clock::now() + std::chrono::seconds(60);
    while ((window = output("xdotool search --onlyvisible --pid " + std::to_string(pid) + " --name .")).empty() &&
           Clock::now() < deadline)
      std::this_thread::sleep_for(std::chrono::milliseconds(20));
    std::this_thread::sleep_for(std::chrono::seconds(2));
    const std::size_t pagesBefore = pages();
    // The user name field has the focus when the login page shows.
    output("xdotool windowfocus --sync " + window.substr(0, window.find('\n')));
    output("xdotool type --delay 30 Alice");
    output("xdotool key Tab");
    output("xdotool type --delay 30 s3cret");
    const auto typed = Clock::now();
    waitForPage(pagesBefore, typed);
    const double milliseconds = bench::milliseconds(Clock::now() - typed);
    stop(pid, processTree(pid));
    return milliseconds;
  }

 private:
  static std::vector<std::string> environment(const std::string& home) {
    return {"HOME=" + home, "XDG_CONFIG_HOME=" + home + "/config", "XDG_DATA_HOME=" + home + "/data",
            "XDG_CACHE_HOME=" + home + "/cache", "VELUNAR_TIMELINE=1",
            // No accessibility bus: one run must not lean on a bus another run started.
            "GTK_A11Y=none", "NO_AT_BRIDGE=1"};
  }

  std::size_t pages() const { return countLines(readFile(logFile_), "\"path\":\"/\""); }

  void waitForPage(std::size_t pagesBefore, Clock::time_point since) const {
    while (pages() == pagesBefore && Clock::now() < since + std::chrono::seconds(60))
      std::this_thread::sleep_for(std::chrono::milliseconds(2));
  }

  // The next start must not share the machine with this one's helpers still ending.
  static void stop(pid_t pid, const std::vector<pid_t>& tree) {
    kill(pid, SIGTERM);
    waitpid(pid, nullptr, 0);
    const auto ending = Clock::now() + std::chrono::seconds(10);
    while (std::any_of(tree.begin(), tree.end(), isRunning) && Clock::now() < ending)
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }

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

void printGoal(const char* what, double ratio, const char* baseline, double goal) {
  std::printf("goal %-26s %.2fx of %s, at most %.2fx: %s\n", what, ratio, baseline, goal,
              ratio <= goal ? "met" : "NOT met");
}

}  // namespace

int main(int argc, char** argv) {
  const int runs = argc > 1 ? std::max(1, std::atoi(argv[1])) : 5;
  const std::string build = buildDir();
  const std::string folder = fs::temp_directory_path() / ("velunar-bench-startup-" + std::to_string(getpid()));
  fs::create_directories(folder);
  const bench::Demo demo = bench::startDemo(build, folder);
  const std::string &logFile = demo.logFile, &address = demo.address, &hostAndPort = demo.hostAndPort;
  std::cout << "command: xvfb-run -a build/bench/bench_startup " << runs << "\n"
            << "demo service: " << address << ", " << runs << " cold and " << runs << " warm starts each, medians\n";
  const std::string bareName = "bare GTK 4 + WebKitGTK window", chromiumName = "chromium --app";
  // Each gets the home of its start; chromium keeps its profile there.
  using Command = std::function<std::vector<std::string>(const std::string& home)>;
  const std::vector<std::pair<std::string, Command>> programs = {
      {bareName, [&](const std::string&) { return std::vector<std::string>{build + "/bench/bench_bare_webview", address}; }},
      {"velunar",
       [&](const std::string&) {
         return std::vector<std::string>{build + "/velunar", "--service-host=" + hostAndPort, "--device-family=desktop"};
       }},
      {chromiumName,
       [&](const std::string& home) {
         std::vector<std::string> command{"/usr/bin/chromium", "--app=" + address, "--user-data-dir=" + home + "/chromium",
                                          "--no-first-run", "--no-default-browser-check", "--disable-gpu",
                                          "--password-store=basic", "--disable-background-networking",
                                          "--disable-component-update", "--disable-sync"};
         // Chromium refuses to run as root with its sandbox on.
         if (geteuid() == 0) command.push_back("--no-sandbox");
         return command;
       }},
  };
  Bench bench(folder, logFile);
  // Alternate the programs so that all see the same machine load.
  std::map<std::string, std::vector<Sample>> cold, warm;
  for (int run = 0; run < runs; ++run)
    for (const auto& [name, command] : programs) {
      const std::string home = bench.freshHome();
      cold[name].push_back(bench.measure(command(home), home));
      warm[name].push_back(bench.measure(command(home), home));
    }

  // Velunar's login page asking at start, cold and then warm in one home.
  std::vector<double> coldUnlocks, warmUnlocks;
  for (int run = 0; run < runs; ++run) {
    const std::string home = bench.freshHome();
    const Command& velunar = programs[1].second;
    coldUnlocks.push_back(bench.measureUnlock(velunar(home), home));
    warmUnlocks.push_back(bench.measureUnlock(velunar(home), home));
  }

  std::map<std::string, Figures> coldFigures, warmFigures;
  for (const auto& [name, command] : programs) {
    coldFigures[name] = medians(cold[name]);
    warmFigures[name] = medians(warm[name]);
  }
  const auto ratios = [&](double value, double bare, double chromium) {
    char text[64];
    std::snprintf(text, sizeof text, "%.2fx bare %.2fx chr", value / bare, value / chromium);
    return std::string(text);
  };
  std::printf("%-30s %-29s %-29s %s\n", "", "cold: first request", "warm: first request", "PSS warm");
  for (const auto& [name, command] : programs) {
    const Figures c = coldFigures[name], w = warmFigures[name];
    const Figures bareC = coldFigures[bareName], bareW = warmFigures[bareName];
    const Figures chrC = coldFigures[chromiumName], chrW = warmFigures[chromiumName];
    std::printf("%-30s %5.0f ms %-20s %5.0f ms %-20s %5.1f MB %s\n", name.c_str(), c.start,
                ratios(c.start, bareC.start, chrC.start).c_str(), w.start, ratios(w.start, bareW.start, chrW.start).c_str(),
                w.memory, ratios(w.memory, bareW.memory, chrW.memory).c_str());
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
  std::printf("velunar with a lock at start, from the typed password to the page request: cold %.0f ms, warm %.0f ms\n",
              bench::median(coldUnlocks), bench::median(warmUnlocks));
  for (const auto& [which, unlocks] : {std::pair("cold", coldUnlocks), std::pair("warm", warmUnlocks)}) {
    std::printf("  each, %s:", which);
    for (double milliseconds : unlocks) std::printf("  %6.0f", milliseconds);
    std::printf("\n");
  }
  printTimeline("cold", cold["velunar"]);
  printTimeline("warm", warm["velunar"]);
  const Figures velunarCold = coldFigures["velunar"], velunarWarm = warmFigures["velunar"];
  const double warmToChromium = velunarWarm.start / warmFigures[chromiumName].start;
  printGoal("first request, warm start", warmToChromium, "chromium --app", 1.0);
  printGoal("first request, warm start", warmToChromium, "chromium --app", 0.8);
  printGoal("first request, cold start", velunarCold.start / coldFigures[bareName].start, "the bare window", 1.1);
  printGoal("memory, warm start", velunarWarm.memory / warmFigures[bareName].memory, "the bare window", 1.0);

  kill(demo.pid, SIGTERM);
  waitpid(demo.pid, nullptr, 0);
  // The homes stay until the end: helpers started by a run may still point into them.
  fs::remove_all(folder);
  return 0;
}
