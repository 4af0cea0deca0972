/*
 * Runs the current test again by spawning this same executable with a filter for that one test and
 * the phase in its environment. The child reads the phase back, while the parent blocks until it
 * exits.
 */
#include "TestPhase.h"

#include <gtest/gtest.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <vector>

extern char** environ;

namespace {
constexpr const char* PHASE_VARIABLE = "VELUNAR_TEST_PHASE";
}

namespace TestPhase {

std::optional<std::string> current() {
  const char* phase = std::getenv(PHASE_VARIABLE);
  // An empty value counts as no phase, the same as an unset variable.
  if (!phase || !*phase) return std::nullopt;
  return std::string(phase);
}

bool run(const std::string& phase, const std::map<std::string, std::string>& environment) {
  const testing::TestInfo* test = testing::UnitTest::GetInstance()->current_test_info();
  std::string program = "/proc/self/exe";
  std::string filter = std::string("--gtest_filter=") + test->test_suite_name() + "." + test->name();
  std::vector<std::string> variables;
  for (char** variable = environ; *variable; ++variable) variables.emplace_back(*variable);
  variables.push_back(std::string(PHASE_VARIABLE) + "=" + phase);
  for (const auto& [name, value] : environment) variables.push_back(name + "=" + value);

  std::vector<char*> argv{program.data(), filter.data(), nullptr};
  std::vector<char*> envp;
  // Pointers are taken only once the list is complete, since growing it could move the strings
  // they point into.
  for (auto& variable : variables) envp.push_back(variable.data());
  envp.push_back(nullptr);
  std::fflush(nullptr);
  pid_t pid = -1;
  if (posix_spawn(&pid, program.c_str(), nullptr, nullptr, argv.data(), envp.data()) != 0) return false;
  int status = 0;
  if (waitpid(pid, &status, 0) != pid) return false;
  // A child ended by a signal counts as failed, just like a nonzero exit code.
  return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

}  // namespace TestPhase
