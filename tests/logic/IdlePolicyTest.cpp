#include "lock/IdlePolicy.h"

#include <gtest/gtest.h>

#include <optional>

#include "../TempFolder.h"
#include "settings/Settings.h"

namespace {

using namespace std::chrono_literals;
using std::chrono::milliseconds;
using Velunar::IdlePolicy;
using Velunar::Settings;

// A policy on a clock that moves only when the test says.
class IdlePolicyTest : public testing::Test {
 protected:
  void SetUp() override { Settings::current() = Settings(path); }

  std::chrono::steady_clock::time_point now{};
  IdlePolicy policy{[this] { return now; }};
  TempFolder folder;
  const std::string path = folder.path() + "/velunar/settings.ini";
};

TEST_F(IdlePolicyTest, OnlyTheOfferedChoicesAreRead) {
  const struct {
    std::optional<std::string> stored;
    int minutes;
  } cases[] = {
      {std::nullopt, 0}, {"", 0},       {"0", 0},     {"1", 1},           {"5", 5},          {"15", 15},
      {"30", 30},        {"60", 60},    {"-1", 0},    {"-5", 0},          {"7", 0},          {"61", 0},
      {"01", 0},         {" 1", 0},     {"1 ", 0},    {"one", 0},         {"1.5", 0},        {"0x1", 0},
      {"99999999999999999999", 0},    {"2147483648", 0}, {"+1", 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.stored.value_or("<absent>"));
    Settings::current() = Settings(path);
    if (c.stored) Settings::current().set(Settings::LOCK_AFTER_IDLE_MINUTES, *c.stored);
    EXPECT_EQ(IdlePolicy::storedLimit(), std::chrono::minutes(c.minutes));
  }
}

TEST_F(IdlePolicyTest, AStoredChoiceReadsBack) {
  for (int choice : IdlePolicy::CHOICES) {
    IdlePolicy::storeLimit(std::chrono::minutes(choice));
    EXPECT_EQ(Settings(path).get(Settings::LOCK_AFTER_IDLE_MINUTES, ""), std::to_string(choice));
    EXPECT_EQ(IdlePolicy::storedLimit(), std::chrono::minutes(choice));
  }
}

TEST_F(IdlePolicyTest, NeverLocksWithALimitOfZero) {
  now += 100h;
  EXPECT_EQ(policy.untilLimit(0min), std::nullopt);
  EXPECT_EQ(policy.untilLimit(0min, 100h), std::nullopt);
}

TEST_F(IdlePolicyTest, InputStartsTheIdleTimeAgain) {
  EXPECT_EQ(policy.untilLimit(1min), milliseconds(60s));
  now += 40s;
  EXPECT_EQ(policy.untilLimit(1min), milliseconds(20s));
  policy.inputSeen();
  now += 20s;
  EXPECT_EQ(policy.untilLimit(1min), milliseconds(40s));
  now += 40s;
  EXPECT_EQ(policy.untilLimit(1min), milliseconds(0));
  now += 1h;
  EXPECT_EQ(policy.untilLimit(1min), milliseconds(0)) << "long past the limit is still the limit reached";
  EXPECT_EQ(policy.untilLimit(5min), milliseconds(0));
}

// Input elsewhere in the session keeps the application unlocked, but the session's idle
// time never makes the window's own input count for less.
TEST_F(IdlePolicyTest, TheSessionsShorterIdleTimeCounts) {
  now += 5min;
  const struct {
    std::optional<milliseconds> session;
    milliseconds wait;
  } cases[] = {
      {std::nullopt, 0ms}, {milliseconds(4min), milliseconds(1min)}, {0ms, milliseconds(5min)},
      {milliseconds(5min), 0ms}, {milliseconds(2h), 0ms},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.session ? c.session->count() : -1);
    EXPECT_EQ(policy.untilLimit(5min, c.session), c.wait);
  }
  policy.inputSeen();
  now += 1min;
  EXPECT_EQ(policy.untilLimit(5min, milliseconds(2h)), milliseconds(4min));
}

}  // namespace
