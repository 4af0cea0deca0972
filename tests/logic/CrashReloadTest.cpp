#include "web/CrashReload.h"

#include <gtest/gtest.h>

#include <vector>

using Velunar::CrashReload;
using std::chrono::seconds;

// Deaths of the web process, seconds after the first, and whether each one is
// followed by a reload of its own.
TEST(CrashReload, ReloadsOnceAMinuteAtMost) {
  const struct {
    const char* label;
    std::vector<int> deaths;
    std::vector<bool> reloads;
  } cases[] = {
      {"one death", {0}, {true}},
      {"again at once", {0, 1}, {true, false}},
      {"again just inside the minute", {0, 59}, {true, false}},
      {"again a minute later", {0, 60}, {true, true}},
      {"deaths without a reload do not extend the wait", {0, 30, 50, 61}, {true, false, false, true}},
      {"the wait counts from the last reload", {0, 70, 100, 131}, {true, true, false, true}},
  };
  for (const auto& c : cases) {
    CrashReload rule;
    const auto start = CrashReload::Clock::time_point() + std::chrono::hours(1);
    std::vector<bool> reloads;
    for (int at : c.deaths) reloads.push_back(rule.allowsReloadAt(start + seconds(at)));
    EXPECT_EQ(reloads, c.reloads) << c.label;
  }
}
