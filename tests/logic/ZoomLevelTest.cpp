/*
 * Checks the reading, stepping and formatting of a zoom factor kept between 0.3 and 3.0.
 */
#include "web/ZoomLevel.h"

#include <gtest/gtest.h>

using Velunar::ZoomLevel;

// Numbers out of range are clamped, so "7" gives 3.0, but text that is no finite number gives 1.0;
// "1e400" overflows a double and so is not clamped to 3.0.
TEST(ZoomLevel, StoredTextIsReadWithinBoundsAndOddTextIsNormal) {
  const struct {
    std::string stored;
    double expected;
  } cases[] = {
      {"1.0", 1.0}, {"1.5", 1.5}, {"0.3", 0.3}, {"3.0", 3.0}, {"0.1", 0.3}, {"7", 3.0}, {"-2", 0.3},
      {"", 1.0},    {"abc", 1.0}, {"1.5x", 1.0}, {" 1.5", 1.0}, {"1,5", 1.0}, {"nan", 1.0}, {"inf", 1.0},
      {"1e400", 1.0},
  };
  for (const auto& c : cases) EXPECT_DOUBLE_EQ(ZoomLevel::parse(c.stored), c.expected) << '"' << c.stored << '"';
}

TEST(ZoomLevel, StepsStopAtTheBoundsAndSurviveAStoreRoundTrip) {
  double level = ZoomLevel::normal;
  // Forty steps are more than the whole range holds, so the bound is really hit.
  for (int i = 0; i < 40; ++i) level = ZoomLevel::zoomedIn(level);
  EXPECT_DOUBLE_EQ(level, ZoomLevel::maximum);
  for (int i = 0; i < 40; ++i) level = ZoomLevel::zoomedOut(level);
  EXPECT_DOUBLE_EQ(level, ZoomLevel::minimum);
  // Seven steps lead from 0.3 to 1.0; formatting hides the rounding error they add up.
  for (int i = 0; i < 7; ++i) level = ZoomLevel::zoomedIn(level);
  EXPECT_EQ(ZoomLevel::format(level), "1.0");
  EXPECT_DOUBLE_EQ(ZoomLevel::parse(ZoomLevel::format(level)), level);
}
