#pragma once
#include <chrono>
#include <string>

namespace Velunar {

// The name the save dialog suggests for a screenshot taken at `time` on the
// user's clock: "snapshot-", day, month, year, "-", hour, minute, second, each
// a plain number without leading zeros (9 March 2021 14:05:07 gives
// "snapshot-932021-1457"). Different times can give the same name.
std::string snapshotName(std::chrono::local_seconds time);

}  // namespace Velunar
