// Start-up time and memory of Velunar beside a bare GTK + WebKitGTK window
// loading the same demo page, measured in the same run.
//
//   xvfb-run -a build/bench/bench_startup [runs]
//
// Start-up: from spawning the process to the demo service receiving the page
// request. Memory: total PSS of the process and every process below it (the
// web and network processes) once the page's script has been fetched and the
// processes have settled.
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

extern char** environ;
namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

namespace {

std::string buildDir() { return fs::canonical("/proc/self/exe").parent_path().parent_path(); }

std::string readFile(const std::string& path) {
  std::ifstream in(path);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

pid_t spawn(std::vector<std::string> arguments, const std::vector<std::string>& environment) {
  std::vector<char*> argv;
  for (auto& argument : arguments) argv.push_back(argument.data());
  argv.push_back(nullptr);
  // The given variables replace those of this process.
  std::vector<std::string> env = environment;
  for (char** e = environ; *e; ++e) {
    const std::string entry = *e;
    const std::string key = entry.substr(0, entry.find('=') + 1);
    if (std::none_of(environment.begin(), environment.end(), [&](const std::string& v) { return v.rfind(key, 0) == 0; }))
      env.push_back(entry);
  }
  std::vector<char*> envp;
  for (auto& entry : env) envp.push_back(entry.data());
  envp.push_back(nullptr);
  pid_t pid = -1;
  if (posix_spawn(&pid, argv[0], nullptr, nullptr, argv.data(), envp.data()) != 0) throw std::runtime_error("spawn");
  return pid;
}

std::size_t countLines(const std::string& text, const std::string& needle) {
  std::size_t count = 0;
  std::istringstream lines(text);
  std::string line;
  while (std::getline(lines, line))
    if (line.find(needle) != std::string::npos) ++count;
  return count;
}

// Every process whose ancestry leads to `root`, root included.
std::vector<pid_t> processTree(pid_t root) {
  std::map<pid_t, pid_t> parentOf;
  for (const auto& entry : fs::directory_iterator("/proc")) {
    const std::string name = entry.path().filename();
    if (!std::all_of(name.begin(), name.end(), ::isdigit)) continue;
    std::istringstream stat(readFile(entry.path() / "stat"));
    std::string pid, comm, state;
    pid_t parent = 0;
    stat >> pid >> comm >> state >> parent;
    parentOf[std::stoi(name)] = parent;
  }
  std::vector<pid_t> tree{root};
  for (bool grew = true; grew;) {
    grew = false;
    for (const auto& [pid, parent] : parentOf)
      if (std::find(tree.begin(), tree.end(), parent) != tree.end() &&
          std::find(tree.begin(), tree.end(), pid) == tree.end()) {
        tree.push_back(pid);
        grew = true;
      }
  }
  return tree;
}

long pssKilobytes(pid_t pid) {
  std::istringstream rollup(readFile("/proc/" + std::to_string(pid) + "/smaps_rollup"));
  std::string key;
  long value = 0;
  while (rollup >> key) {
    if (key == "Pss:") {
      rollup >> value;
      return value;
    }
    rollup.ignore(1 << 10, '\n');
  }
  return 0;
}

std::string homesFolder() { return fs::temp_directory_path() / ("velunar-bench-" + std::to_string(getpid())); }

struct Sample {
  double startMilliseconds = 0;
  double pssMegabytes = 0;
};

Sample measure(const std::vector<std::string>& command, const std::string& logFile) {
  // A new home for every start, as a first start on a fresh machine.
  static int starts = 0;
  const std::string home = homesFolder() + "/" + std::to_string(++starts);
  for (const char* folder : {"config", "data", "cache"}) fs::create_directories(home + "/" + folder);
  const std::size_t pagesBefore = countLines(readFile(logFile), "\"path\":\"/\"");
  const std::size_t scriptsBefore = countLines(readFile(logFile), "\"path\":\"/chat.js\"");

  const auto started = Clock::now();
  const pid_t pid = spawn(command, {"HOME=" + home, "XDG_CONFIG_HOME=" + home + "/config",
                                    "XDG_DATA_HOME=" + home + "/data", "XDG_CACHE_HOME=" + home + "/cache",
                                    // No accessibility bus: one run must not lean on a bus another run started.
                                    "GTK_A11Y=none", "NO_AT_BRIDGE=1"});
  Sample sample;
  const auto deadline = started + std::chrono::seconds(60);
  while (countLines(readFile(logFile), "\"path\":\"/\"") == pagesBefore && Clock::now() < deadline)
    std::this_thread::sleep_for(std::chrono::milliseconds(2));
  sample.startMilliseconds = std::chrono::duration<double, std::milli>(Clock::now() - started).count();
  while (countLines(readFile(logFile), "\"path\":\"/chat.js\"") == scriptsBefore && Clock::now() < deadline)
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  std::this_thread::sleep_for(std::chrono::seconds(3));
  long total = 0;
  for (pid_t member : processTree(pid)) total += pssKilobytes(member);
  sample.pssMegabytes = total / 1024.0;

  kill(pid, SIGTERM);
  waitpid(pid, nullptr, 0);
  // The home stays until the end: helpers started by this run (the
  // accessibility bus) may still point into it.
  return sample;
}

}  // namespace

int main(int argc, char** argv) {
  const int runs = argc > 1 ? std::max(1, std::atoi(argv[1])) : 5;
  const std::string build = buildDir();
  const std::string folder = fs::temp_directory_path() / ("velunar-bench-demo-" + std::to_string(getpid()));
  fs::create_directories(folder);
  const std::string logFile = folder + "/requests.log", readyFile = folder + "/ready";
  const pid_t demo = spawn({build + "/demo/velunar-demo", "--port=0", "--ready-file=" + readyFile, "--log=" + logFile}, {});
  while (readFile(readyFile).empty()) std::this_thread::sleep_for(std::chrono::milliseconds(10));
  const std::string ready = readFile(readyFile);
  const std::string address = ready.substr(ready.find(' ') + 1, ready.find('\n') - ready.find(' ') - 1);
  const std::string hostAndPort = address.substr(std::string("http://").size());

  std::cout << "command: xvfb-run -a build/bench/bench_startup " << runs << "\n"
            << "demo service: " << address << ", " << runs << " runs each, medians\n";
  const std::vector<std::pair<std::string, std::vector<std::string>>> programs = {
      {"bare GTK 4 + WebKitGTK window", {build + "/bench/bench_bare_webview", address}},
      {"velunar", {build + "/velunar", "--service-host=" + hostAndPort, "--device-family=desktop"}},
  };
  // Alternate the programs so that both see the same machine load.
  std::map<std::string, std::vector<Sample>> samples;
  for (int run = 0; run < runs; ++run)
    for (const auto& [name, command] : programs) samples[name].push_back(measure(command, logFile));
  std::map<std::string, std::pair<double, double>> results;
  for (const auto& [name, list] : samples) {
    std::vector<double> starts, memories;
    for (const Sample& sample : list) {
      starts.push_back(sample.startMilliseconds);
      memories.push_back(sample.pssMegabytes);
    }
    results[name] = {bench::median(starts), bench::median(memories)};
  }
  const auto& bare = results[programs[0].first];
  for (const auto& [name, command] : programs) {
    const auto& [start, memory] = results[name];
    std::printf("%-32s start to first request %7.0f ms (%.2fx)   PSS after load %6.1f MB (%.2fx)\n", name.c_str(),
                start, start / bare.first, memory, memory / bare.second);
  }
  kill(demo, SIGTERM);
  waitpid(demo, nullptr, 0);
  fs::remove_all(folder);
  fs::remove_all(homesFolder());
  return 0;
}
