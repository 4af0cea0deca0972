/*
 * Runs the current test a second time in a child process whose home and environment are settled
 * before it starts. inPreparedProcess is passed twice: the parent finds no marker, builds the
 * home, spawns the same executable filtered to this test and answers false; the child finds its
 * own name in the marker and answers true. runPhase, called in that child, spawns once more, and
 * because the marker and HOME are inherited, the phase passes inPreparedProcess at once.
 */
#include "PreparedProcess.h"

#include <gtest/gtest.h>
#include <spawn.h>
#include <sys/wait.h>

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <map>

#include "../TempFolder.h"
#include "SanitizerExit.h"

extern char** environ;

namespace {
constexpr const char* childMarker = "VELUNAR_PREPARED_TEST";
constexpr const char* phaseVariable = "VELUNAR_TEST_PHASE";

// Needs a running test, because GoogleTest has no current test info outside one.
std::string currentTestName() {
  const testing::TestInfo* test = testing::UnitTest::GetInstance()->current_test_info();
  return std::string(test->test_suite_name()) + "." + test->name();
}

// Runs the current test again, alone, with this process's environment and `more`, started by
// `launcher` if given; answers whether it ended well.
// Answers the process's wait status; -1 when it could not start.
int runTestAgain(const std::map<std::string, std::string>& more, const std::vector<std::string>& launcher) {
  // A map keeps one entry for each name, so the additions replace inherited values instead of
  // standing beside them.
  std::map<std::string, std::string> variables;
  for (char** entry = environ; *entry; ++entry) {
    const std::string text = *entry;
    // Splits at the first equals sign, so "A=b=c" gives the name "A" and the value "b=c".
    const auto equals = text.find('=');
    if (equals != std::string::npos) variables[text.substr(0, equals)] = text.substr(equals + 1);
  }
  for (const auto& [key, value] : more) variables[key] = value;

  std::vector<std::string> texts;
  for (const auto& [key, value] : variables) texts.push_back(key + "=" + value);
  std::vector<char*> environment;
  // The pointers are taken only once texts is complete, since a growing vector moves its strings
  // and would leave them dangling.
  for (auto& text : texts) environment.push_back(text.data());
  environment.push_back(nullptr);
  std::vector<std::string> command = launcher;
  command.push_back(std::filesystem::read_symlink("/proc/self/exe").string());
  command.push_back("--gtest_filter=" + currentTestName());
  std::vector<char*> arguments;
  for (auto& argument : command) arguments.push_back(argument.data());
  arguments.push_back(nullptr);

  // A group of its own, so that the helper processes it leaves behind (the
  // web engine's) go with it before its home is removed.
  posix_spawnattr_t attributes;
  posix_spawnattr_init(&attributes);
  posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETPGROUP);
  posix_spawnattr_setpgroup(&attributes, 0);
  // Writes out what this process has buffered, so that it comes before the child's output.
  std::fflush(nullptr);
  pid_t child = 0;
  const int started = posix_spawnp(&child, arguments[0], nullptr, &attributes, arguments.data(), environment.data());
  posix_spawnattr_destroy(&attributes);
  if (started != 0) {
    ADD_FAILURE() << "cannot start the test's own process";
    return -1;
  }
  int status = 0;
  waitpid(child, &status, 0);
  // The negative id addresses the whole group. The child has already been waited for, so this ends
  // only what it left running; with nobody left, the call just fails.
  kill(-child, SIGKILL);
  return status;
}

bool endedWell(int status) {
  EXPECT_FALSE(sanitizerReported(status)) << "the sanitizer found an error in the test's own process (report above)";
  return status != -1 && WIFEXITED(status) && WEXITSTATUS(status) == 0;
}
}  // namespace

std::string preparedHome() {
  const char* home = std::getenv("HOME");
  return home ? home : "";
}

bool inPreparedProcess(const ProcessSetup& setup) {
  const std::string name = currentTestName();
  if (const char* marker = std::getenv(childMarker); marker && name == marker) {
    // Leaves proof in the home that the body was reached, which the parent looks for afterwards.
    writeBytes(preparedHome() + "/.test-ran", name);
    return true;
  }

  TempFolder home;
  for (const char* folder : {"/.config", "/.local/share", "/.cache"})
    std::filesystem::create_directories(home.path() + folder);
  if (setup.prepareHome) setup.prepareHome(home.path());

  std::map<std::string, std::string> variables{{"HOME", home.path()},
                                               {"XDG_CONFIG_HOME", home.path() + "/.config"},
                                               {"XDG_DATA_HOME", home.path() + "/.local/share"},
                                               {"XDG_CACHE_HOME", home.path() + "/.cache"},
                                               {childMarker, name}};
  // Applied last, so the setup can replace even HOME or the XDG folders.
  for (const auto& [key, value] : setup.environment) variables[key] = value;
  const int status = runTestAgain(variables, setup.launcher);
  // A run whose filter matches no test can also exit with 0, so the exit status alone would not
  // show that the test ran.
  EXPECT_TRUE(std::filesystem::exists(home.path() + "/.test-ran")) << "the test did not run in its own process";
  EXPECT_TRUE(endedWell(status)) << "the test failed in its own process (output above)";
  return false;
}

bool runPhase(const std::string& phase, const std::map<std::string, std::string>& environment) {
  std::map<std::string, std::string> variables = environment;
  variables[phaseVariable] = phase;
  return endedWell(runTestAgain(variables, {}));
}

std::optional<std::string> currentPhase() {
  const char* phase = std::getenv(phaseVariable);
  // An empty variable counts as no phase.
  if (!phase || !*phase) return std::nullopt;
  return std::string(phase);
}
