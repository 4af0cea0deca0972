/*
 * Checks three value converters through their common interface, in which values travel both ways
 * inside std::any. The helpers convert and convertBack fill in the arguments that these tests do
 * not vary, so a test gives only a converter and a value. A value of the wrong type must end in
 * bad_any_cast, while a text of the right type that is no date must end in invalid_argument.
 */
#include <gtest/gtest.h>
#include <stdlib.h>
#include <time.h>

#include <any>
#include <chrono>
#include <stdexcept>

#include "platform/DateTimeOffset.h"
#include "platform/Enums.h"
#include "ui/Common/BoolToVisibilityConverter.h"
#include "ui/Common/DateTimeToShortStringConverter.h"
#include "ui/Common/VisibilityToNegativeConverter.h"

namespace {

using namespace std::chrono;
using platform::DateTimeOffset;
using platform::Visibility;
using Velunar::Common::BoolToVisibilityConverter;
using Velunar::Common::DateTimeToShortStringConverter;
using Velunar::Common::VisibilityToNegativeConverter;

// The interface asks for a target type. The tests pass void throughout, so the results they expect
// cannot depend on it.
const std::type_index kAnyType = typeid(void);

std::any convert(const platform::IValueConverter& converter, const std::any& value) {
  return converter.Convert(value, kAnyType, {}, "");
}

std::any convertBack(const platform::IValueConverter& converter, const std::any& value) {
  return converter.ConvertBack(value, kAnyType, {}, "");
}

// The clock time y-m-d h:min at the given offset from UTC.
DateTimeOffset at(int y, unsigned m, unsigned d, int h, int min, int offsetMinutes) {
  // Builds the clock time as if it were UTC; taking off the offset then gives the real instant.
  // For example, 5 March 23:30 at -300 minutes is 6 March 04:30 UTC.
  const sys_seconds clock = sys_days(year(y) / month(m) / day(d)) + hours(h) + minutes(min);
  return {clock - minutes(offsetMinutes), minutes(offsetMinutes)};
}

TEST(BoolToVisibilityConverterTest, ConvertsBothWays) {
  const BoolToVisibilityConverter converter;
  EXPECT_EQ(std::any_cast<Visibility>(convert(converter, true)), Visibility::Visible);
  EXPECT_EQ(std::any_cast<Visibility>(convert(converter, false)), Visibility::Collapsed);
  EXPECT_TRUE(std::any_cast<bool>(convertBack(converter, Visibility::Visible)));
  EXPECT_FALSE(std::any_cast<bool>(convertBack(converter, Visibility::Collapsed)));
  // Anything that is not Collapsed counts as visible.
  EXPECT_TRUE(std::any_cast<bool>(convertBack(converter, static_cast<Visibility>(7))));
}

TEST(VisibilityToNegativeConverterTest, TwiceGivesBackTheStart) {
  const VisibilityToNegativeConverter converter;
  for (Visibility start : {Visibility::Visible, Visibility::Collapsed}) {
    // The first result goes back in as it is, still inside its std::any, so this also shows that
    // Convert returns the type it accepts.
    const std::any once = convert(converter, start);
    EXPECT_NE(std::any_cast<Visibility>(once), start);
    EXPECT_EQ(std::any_cast<Visibility>(convert(converter, once)), start);
    EXPECT_EQ(std::any_cast<Visibility>(convertBack(converter, convertBack(converter, start))), start);
  }
  // For a value that is neither of the two, the directions differ: Convert gives Visible and
  // ConvertBack gives Collapsed. Merging them into one function would change one of these results.
  EXPECT_EQ(std::any_cast<Visibility>(convert(converter, static_cast<Visibility>(7))), Visibility::Visible);
  EXPECT_EQ(std::any_cast<Visibility>(convertBack(converter, static_cast<Visibility>(7))), Visibility::Collapsed);
}

TEST(ConvertersTest, ValuesOfAnotherTypeAreRefused) {
  const BoolToVisibilityConverter boolToVisibility;
  const VisibilityToNegativeConverter negative;
  const DateTimeToShortStringConverter date;
  // Each row holds one wrong value for each direction. No conversion is tried on the way: a 0 is
  // not taken as a Visibility, nor a plain time point as a DateTimeOffset. An empty std::any is
  // refused like a wrong type.
  const struct {
    const platform::IValueConverter& converter;
    std::any wrongForConvert;
    std::any wrongForConvertBack;
  } cases[] = {
      {boolToVisibility, Visibility::Visible, true},
      {boolToVisibility, std::any(), std::any()},
      {negative, true, 0},
      {negative, std::any(), std::any()},
      {date, std::string("05 March, 2019"), at(2019, 3, 5, 0, 0, 0)},
      {date, std::any(), std::any()},
      {date, sys_seconds(), "05 March, 2019"},  // a C string is no std::string
  };
  for (const auto& c : cases) {
    EXPECT_THROW(convert(c.converter, c.wrongForConvert), std::bad_any_cast);
    EXPECT_THROW(convertBack(c.converter, c.wrongForConvertBack), std::bad_any_cast);
  }
}

TEST(DateTimeToShortStringConverterTest, ShowsTheDateOnItsOwnClock) {
  // The day shown is that of the instant plus its offset, not that of UTC. The 1999 row is already
  // 1 January 2000, 11:59 in UTC and still shows December. Years are padded to four digits, so 987
  // appears as 0987.
  const struct {
    DateTimeOffset date;
    const char* text;
  } cases[] = {
      {at(2019, 3, 5, 0, 0, 0), "05 March, 2019"},
      {at(2019, 3, 5, 23, 59, 0), "05 March, 2019"},
      {at(2019, 3, 5, 23, 30, -300), "05 March, 2019"},  // already 6 March in UTC
      {at(2019, 3, 5, 0, 30, 330), "05 March, 2019"},    // still 4 March in UTC
      {at(2020, 1, 1, 12, 0, 0), "01 January, 2020"},
      {at(2024, 2, 29, 8, 0, 60), "29 February, 2024"},
      {at(1999, 12, 31, 23, 59, -720), "31 December, 1999"},
      {at(987, 7, 9, 0, 0, 0), "09 July, 0987"},
  };
  const DateTimeToShortStringConverter converter;
  for (const auto& c : cases) EXPECT_EQ(std::any_cast<std::string>(convert(converter, c.date)), c.text);
}

TEST(DateTimeToShortStringConverterTest, ReadsBackWhatItShows) {
  const DateTimeToShortStringConverter converter;
  for (const DateTimeOffset date : {at(2019, 3, 5, 17, 45, 120), at(2020, 1, 1, 0, 0, 0), at(2024, 2, 29, 8, 0, 0)}) {
    const std::any text = convert(converter, date);
    const auto back = std::any_cast<DateTimeOffset>(convertBack(converter, text));
    // The text holds neither time nor offset, so 17:45 at +120 cannot come back. Only the days are
    // compared, each on its own clock.
    EXPECT_EQ(floor<days>(back.clockTime()), floor<days>(date.clockTime())) << std::any_cast<std::string>(text);
  }
}

TEST(DateTimeToShortStringConverterTest, ReadsMidnightInTheLocalTimeZone) {
  const char* saved = getenv("TZ");
  // Copied at once, because the pointer from getenv may no longer be valid after setenv.
  const std::string savedTz = saved ? saved : "";
  // In this notation the sign is reversed: -5:30 means ahead of UTC, which is an offset of +330
  // minutes. tzset makes the C library take up the change.
  setenv("TZ", "XST-5:30", 1);  // five and a half hours ahead of UTC
  tzset();
  const auto back = std::any_cast<DateTimeOffset>(
      convertBack(DateTimeToShortStringConverter(), std::string("05 March, 2019")));
  setenv("TZ", savedTz.c_str(), 1);
  tzset();
  // Midnight on 5 March at +330 is 18:30 UTC on 4 March. A converter that read the text as UTC
  // would be five and a half hours off.
  EXPECT_EQ(back, at(2019, 3, 5, 0, 0, 330));
}

TEST(DateTimeToShortStringConverterTest, RefusesTextsThatAreNoDate) {
  const DateTimeToShortStringConverter converter;
  // The texts cover missing parts, trailing words, another format and an unknown month. "31
  // February, 2019" has the right form but no such day exists, so the form alone is not enough.
  for (const char* text : {"", "March", "05 March", "05 March, 2019 noon", "31 February, 2019", "00 March, 2019",
                           "05 Marchember, 2019", "2019-03-05"})
    EXPECT_THROW(convertBack(converter, std::string(text)), std::invalid_argument) << text;
}

}  // namespace
