/*
 * Splits a local time into calendar date and time of day and joins their numbers unpadded.
 */
#include "chrome/SnapshotName.h"

namespace Velunar {

std::string snapshotName(std::chrono::local_seconds time) {
  using namespace std::chrono;
  const local_days day = floor<days>(time);
  const year_month_day date(day);
  // What is left since midnight; floor() rounds down, so this is not negative even before 1970.
  const hh_mm_ss clock(time - day);
  return "snapshot-" + std::to_string(unsigned(date.day())) + std::to_string(unsigned(date.month())) +
         std::to_string(int(date.year())) + "-" + std::to_string(clock.hours().count()) +
         std::to_string(clock.minutes().count()) + std::to_string(clock.seconds().count());
}

}  // namespace Velunar
