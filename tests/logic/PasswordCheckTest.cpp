#include "lock/PasswordCheck.h"

#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <thread>
#include <vector>

#include "support/MainLoop.h"
#include "settings/PasswordHash.h"
#include "platform/WorkerPool.h"
#include "settings/PasswordRecord.h"

namespace {

using Velunar::PasswordCheck;
using Velunar::PasswordRecord;

// Every answer delivered; the main loop delivers them, as in the application.
struct Answers {
  std::vector<PasswordCheck::Answer> received;
  std::function<void(const PasswordCheck::Answer&)> collector() {
    return [this](const PasswordCheck::Answer& answer) { received.push_back(answer); };
  }
  bool waitForOne() {
    return platform::iterateUntil([this] { return !received.empty(); }, std::chrono::seconds(60));
  }
};

// Long enough that later texts arrive while the first derivation runs.
const std::string slowRecord = PasswordRecord::create("right", 300000);

TEST(PasswordCheck, OnlyTheLatestTextIsAnswered) {
  const struct {
    std::vector<const char*> typed;
    bool matches;
  } cases[] = {{{"r", "ri", "rig", "righ", "right"}, true}, {{"right", "right!"}, false}, {{"wrong", "right"}, true}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.typed.back());
    Answers answers;
    PasswordCheck check(slowRecord, answers.collector());
    for (const char* text : c.typed) check.check(text);
    ASSERT_TRUE(answers.waitForOne());
    platform::iterateFor(std::chrono::milliseconds(300));
    ASSERT_EQ(answers.received.size(), 1u) << "an answer for an older text was delivered";
    EXPECT_EQ(answers.received.front().matches, c.matches);
    EXPECT_FALSE(answers.received.front().replacement);
  }
}

// An answer already on its way when the text changes is dropped as well.
TEST(PasswordCheck, AnAnswerOvertakenByANewTextIsDropped) {
  Answers answers;
  PasswordCheck check(PasswordRecord::create("right", 1), answers.collector());
  check.check("right");
  std::this_thread::sleep_for(std::chrono::milliseconds(200));  // the worker has answered by now
  check.check("righ");
  ASSERT_TRUE(answers.waitForOne());
  platform::iterateFor(std::chrono::milliseconds(200));
  ASSERT_EQ(answers.received.size(), 1u);
  EXPECT_FALSE(answers.received.front().matches);
}

TEST(PasswordCheck, PlainTextThatMatchesExactlyComesWithARecordOfIt) {
  const struct {
    const char* typed;
    bool matches;
  } cases[] = {{"Plain-Pass", true}, {"plain-pass", false}, {"Plain-Pass ", false}, {"", false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.typed);
    Answers answers;
    PasswordCheck check("Plain-Pass", answers.collector());
    check.check(c.typed);
    ASSERT_TRUE(answers.waitForOne());
    const PasswordCheck::Answer& answer = answers.received.front();
    EXPECT_EQ(answer.matches, c.matches);
    ASSERT_EQ(answer.replacement.has_value(), c.matches);
    if (c.matches) {
      EXPECT_TRUE(PasswordRecord::isRecord(*answer.replacement));
      EXPECT_TRUE(PasswordRecord::matches(*answer.replacement, "Plain-Pass"));
    }
  }
}

// A record whose derivation would run for many minutes unless it is stopped.
const std::string endlessRecord = "pbkdf2-sha256$2147483647$" + Velunar::base64Encode(std::vector<unsigned char>(16)) +
                                  "$" + Velunar::base64Encode(std::vector<unsigned char>(32));

// More stale checks than there are worker threads: each stops, so work queued
// behind them runs long before their derivations would have ended.
TEST(PasswordCheck, StaleChecksLeaveTheWorkersFree) {
  {
    Answers answers;
    PasswordCheck check(endlessRecord, answers.collector());
    for (const char* text : {"r", "ri", "rig", "righ", "right", "right!", "right!!", "right!!!"}) check.check(text);
  }
  bool ran = false;
  platform::runOnWorker<bool>([] { return true; }, [&](platform::AsyncResult<bool> result) { ran = result.get(); });
  EXPECT_TRUE(platform::iterateUntil([&] { return ran; }, std::chrono::seconds(60)));
}

TEST(PasswordCheck, NothingIsAnsweredOnceTheCheckIsGone) {
  Answers answers;
  auto check = std::make_unique<PasswordCheck>(PasswordRecord::create("right", 1), answers.collector());
  check->check("right");
  std::this_thread::sleep_for(std::chrono::milliseconds(200));
  check.reset();
  platform::iterateFor(std::chrono::milliseconds(300));
  EXPECT_TRUE(answers.received.empty());
}

}  // namespace
