#pragma once
#include <functional>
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
