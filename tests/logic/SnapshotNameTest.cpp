/*
 * Checks the names made from a local time and the clock that supplies such times. Naming is tested
 * with fixed times only, while the clock is tested both against the system clock and with a
 * replacement function. Time zone and replacement are process-wide, so each test puts them back.
 */
#include "chrome/SnapshotName.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>

#include "chrome/LocalClock.h"

namespace {

using namespace std::chrono;

// The result carries no time zone, so the expected names are the same on every machine.
local_seconds at(int y, unsigned mo, unsigned d, int h, int mi, int s) {
  return local_days(year(y) / month(mo) / day(d)) + hours(h) + minutes(mi) + seconds(s);
}

// Day, month and year are joined unpadded, then hour, minute and second: 9 March 2021, 14:05:07
// gives 932021 and 1457.
TEST(SnapshotNameTest, PlainNumbersWithoutLeadingZeros) {
  const struct {
    local_seconds time;
    const char* name;
  } cases[] = {
      {at(2000, 1, 1, 0, 0, 0), "snapshot-112000-000"},
      {at(2021, 3, 9, 14, 5, 7), "snapshot-932021-1457"},
      {at(2020, 12, 25, 8, 30, 0), "snapshot-25122020-8300"},
      {at(1999, 12, 31, 23, 59, 59), "snapshot-31121999-235959"},
      {at(2024, 2, 29, 12, 0, 1), "snapshot-2922024-1201"},
  };
  for (const auto& c : cases) EXPECT_EQ(Velunar::snapshotName(c.time), c.name);
}

TEST(SnapshotNameTest, FirstOfNovemberAndEleventhOfJanuaryCollide) {
  EXPECT_EQ(Velunar::snapshotName(at(2022, 11, 1, 10, 10, 10)), "snapshot-1112022-101010");
  EXPECT_EQ(Velunar::snapshotName(at(2022, 1, 11, 10, 10, 10)), "snapshot-1112022-101010");
}

// The clock shows the user's time of day, not UTC's.
TEST(LocalClockTest, ReadsTheTimeInTheUsersZone) {
  const char* before = std::getenv("TZ");
  // setenv may invalidate the pointer from getenv, so the text is copied; afterwards the pointer
  // only tells whether TZ was set.
  const std::string saved = before ? before : "";
  setenv("TZ", "XYZ-3", 1);  // three hours east of UTC
  tzset();
  const auto utc = floor<seconds>(system_clock::now()).time_since_epoch();
  const auto local = Velunar::LocalClock::now().time_since_epoch();
  if (before) setenv("TZ", saved.c_str(), 1); else unsetenv("TZ");
  tzset();
  // UTC is read first, so a second may tick over before the local reading; hence a range, not
  // equality.
  EXPECT_GE(local - utc, hours(3));
  EXPECT_LE(local - utc, hours(3) + seconds(2));
}

TEST(LocalClockTest, TestsFixTheTimeAndGiveTheClockBack) {
  Velunar::LocalClock::setForTesting([] { return at(2000, 1, 1, 0, 0, 0); });
  EXPECT_EQ(Velunar::LocalClock::now(), at(2000, 1, 1, 0, 0, 0));
  // An empty function brings the real clock back.
  Velunar::LocalClock::setForTesting({});
  EXPECT_GT(Velunar::LocalClock::now(), at(2020, 1, 1, 0, 0, 0));
}

}  // namespace
