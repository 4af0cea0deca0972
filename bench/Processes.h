#pragma once
// Starting the programs a benchmark measures, and the memory of their process trees.
#include <fcntl.h>
#include <spawn.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

extern char** environ;

namespace bench {

inline std::string readFile(const std::string& path) {
  std::ifstream in(path);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

// Starts `arguments`, its stderr into `errorFile`.
inline pid_t spawn(std::vector<std::string> arguments, const std::vector<std::string>& environment,
            const std::string& errorFile = "/dev/null") {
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
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, errorFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
  pid_t pid = -1;
  const int failed = posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), envp.data());
  posix_spawn_file_actions_destroy(&actions);
  if (failed) throw std::runtime_error("cannot start " + arguments[0]);
  return pid;
}

// Every process whose ancestry leads to `root`, root included.
inline std::vector<pid_t> processTree(pid_t root) {
  std::map<pid_t, pid_t> parentOf;
  for (const auto& entry : std::filesystem::directory_iterator("/proc")) {
    const std::string name = entry.path().filename();
    if (!std::all_of(name.begin(), name.end(), ::isdigit)) continue;
    const std::string stat = readFile(entry.path() / "stat");
    if (stat.empty()) continue;
    // The command name may hold spaces: the fields after it start past the last ')'.
    std::istringstream fields(stat.substr(stat.rfind(')') + 2));
    std::string state;
    pid_t parent = 0;
    fields >> state >> parent;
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

inline long pssKilobytes(pid_t pid) {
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

inline std::size_t countLines(const std::string& text, const std::string& needle) {
  std::size_t count = 0;
  std::istringstream lines(text);
  std::string line;
  while (std::getline(lines, line))
    if (line.find(needle) != std::string::npos) ++count;
  return count;
}

// The demo service, started for one benchmark run; its requests go to logFile.
struct Demo {
  pid_t pid;
  std::string logFile, address, hostAndPort;  // address "http://127.0.0.1:PORT", hostAndPort without the scheme
};

inline Demo startDemo(const std::string& buildDir, const std::string& folder) {
  const std::string logFile = folder + "/requests.log", readyFile = folder + "/ready";
  const pid_t pid = spawn({buildDir + "/demo/velunar-demo", "--port=0", "--ready-file=" + readyFile, "--log=" + logFile}, {});
  while (readFile(readyFile).empty()) usleep(10000);
  const std::string ready = readFile(readyFile);
  const std::string address = ready.substr(ready.find(' ') + 1, ready.find('\n') - ready.find(' ') - 1);
  return {pid, logFile, address, address.substr(std::string("http://").size())};
}

// The demo's requests for the page itself.
inline std::size_t pageRequests(const Demo& demo) { return countLines(readFile(demo.logFile), "\"path\":\"/\""); }

}  // namespace bench
