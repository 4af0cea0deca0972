/*
 * Writes a date as day, month name and year, and parses such text back into a local midnight. Each
 * direction builds a TimeLocale for the length of one call, so month names are written and read in
 * the same locale while the environment stays unchanged.
 */
#include "ui/Common/DateTimeToShortStringConverter.h"

#include <locale.h>
#include <time.h>

#include <cctype>
#include <cstdio>
#include <stdexcept>

#include "platform/DateTimeOffset.h"

namespace Velunar::Common {
namespace {

using namespace std::chrono;

// The time locale of the user's environment (LC_ALL, LC_TIME, LANG); C when that
// locale is not installed.
class TimeLocale {
 public:
  TimeLocale() : locale_(newlocale(LC_TIME_MASK, "", locale_t())) {
    // newlocale returns a null handle on failure, and the formatting and parsing calls need a real
    // one.
    if (!locale_) locale_ = newlocale(LC_TIME_MASK, "C", locale_t());
  }
  ~TimeLocale() { freelocale(locale_); }
  // A copy would free the same locale a second time.
  TimeLocale(const TimeLocale&) = delete;
  TimeLocale& operator=(const TimeLocale&) = delete;

  locale_t get() const { return locale_; }

 private:
  locale_t locale_;
};

}  // namespace

std::any DateTimeToShortStringConverter::Convert(const std::any& value, std::type_index, const std::any&,
                                                 const std::string&) const {
  const auto& date = std::any_cast<const platform::DateTimeOffset&>(value);
  // floor rounds towards the earlier day, so a clock time before 1970 still gets its own date.
  const year_month_day shown{floor<days>(date.clockTime())};
  if (!shown.ok()) throw std::out_of_range("The date is out of range");
  std::tm fields{};
  // std::tm counts years from 1900 and months from 0, so March 2019 becomes 119 and 2.
  fields.tm_year = static_cast<int>(shown.year()) - 1900;
  fields.tm_mon = static_cast<int>(static_cast<unsigned>(shown.month())) - 1;
  fields.tm_mday = static_cast<int>(static_cast<unsigned>(shown.day()));
  char month[256];
  if (strftime_l(month, sizeof month, "%B", &fields, TimeLocale().get()) == 0)
    throw std::runtime_error("The locale has no name for the month");
  char text[300];
  std::snprintf(text, sizeof text, "%02u %s, %04d", static_cast<unsigned>(shown.day()), month,
                static_cast<int>(shown.year()));
  return std::string(text);
}

std::any DateTimeToShortStringConverter::ConvertBack(const std::any& value, std::type_index, const std::any&,
                                                     const std::string&) const {
  const auto& text = std::any_cast<const std::string&>(value);
  std::tm fields{};
  const char* end = strptime_l(text.c_str(), "%d %B, %Y", &fields, TimeLocale().get());
  while (end && std::isspace(static_cast<unsigned char>(*end))) ++end;
  const year_month_day parsed{year(fields.tm_year + 1900), month(fields.tm_mon + 1), day(fields.tm_mday)};
  // *end rejects text left over after the year, and ok() rejects days the month lacks, such as 31
  // February.
  if (!end || *end || !parsed.ok()) throw std::invalid_argument("Not a date: " + text);

  std::tm midnight{};
  midnight.tm_year = fields.tm_year;
  midnight.tm_mon = fields.tm_mon;
  midnight.tm_mday = fields.tm_mday;
  // -1 lets mktime work out whether daylight saving applies on that day.
  midnight.tm_isdst = -1;
  const std::time_t instant = std::mktime(&midnight);
  if (instant == -1) throw std::invalid_argument("Not a date: " + text);
  // mktime has filled tm_gmtoff with the seconds east of UTC: 3600 becomes an offset of 60
  // minutes.
  return platform::DateTimeOffset{sys_seconds(seconds(instant)), duration_cast<minutes>(seconds(midnight.tm_gmtoff))};
}

}  // namespace Velunar::Common
