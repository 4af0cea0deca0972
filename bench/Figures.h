#pragma once
// The figures every benchmark prints: durations in milliseconds, medians of runs.
#include <algorithm>
#include <chrono>
#include <vector>

namespace bench {

inline double milliseconds(std::chrono::steady_clock::duration duration) {
  return std::chrono::duration<double, std::milli>(duration).count();
}

inline double median(std::vector<double> values) {
  std::sort(values.begin(), values.end());
  return values[values.size() / 2];
}

}  // namespace bench
