#pragma once
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

// What a test's own process starts with.
struct ProcessSetup {
  // Fills the fresh home folder before the process starts.
  std::function<void(const std::string& home)> prepareHome;
  // More environment, such as GDK_SCALE.
  std::vector<std::pair<std::string, std::string>> environment;
  // A program that starts the test's process as its own, e.g. {"dbus-run-session", "--"}.
  std::vector<std::string> launcher;
};

// Runs the current test again in a child process that starts with a fresh
// temporary home (HOME and the XDG folders inside it) and the setup's
// environment, so nothing the toolkit reads when it starts comes from the
// machine's user. Answers true in the child, where the test goes on; false in
// the parent once the child has ended, its outcome reported as the test's.
bool inPreparedProcess(const ProcessSetup& setup = {});

// The home folder of the prepared process.
std::string preparedHome();

// A test that needs the application to end and start again runs each launch
// as a phase: the current test runs again in a new process for `phase`, in
// this process's home, with `environment` added, and its body runs only that
// phase there. Answers whether every expectation held there.
bool runPhase(const std::string& phase, const std::map<std::string, std::string>& environment = {});

// The phase this process runs, when it was started as one.
std::optional<std::string> currentPhase();
