/*
 * Turns zoom levels into stored text and back, and steps them, passing each computed level through
 * one rounding and clamping helper.
 */
#include "web/ZoomLevel.h"

#include <algorithm>
#include <charconv>
#include <cmath>

namespace Velunar {
namespace {
constexpr double step = 0.1;

// Whole tenths, so that repeated steps do not drift.
double bounded(double level) { return std::clamp(std::round(level * 10.0) / 10.0, ZoomLevel::minimum, ZoomLevel::maximum); }
}  // namespace

double ZoomLevel::parse(const std::string& stored) {
  double level = 0;
  const char* end = stored.data() + stored.size();
  const auto [last, error] = std::from_chars(stored.data(), end, level);
  // from_chars accepts "inf" and "nan" and stops quietly at trailing text, so "1.5x" fails only on
  // the end check.
  if (stored.empty() || error != std::errc() || last != end || !std::isfinite(level)) return normal;
  return bounded(level);
}

std::string ZoomLevel::format(double level) {
  char text[32];
  const auto [last, error] = std::to_chars(text, text + sizeof text, bounded(level), std::chars_format::fixed, 1);
  return error == std::errc() ? std::string(text, last) : "1.0";
}

// At 3.0 the sum 3.1 is clamped back, so the level stays put.
double ZoomLevel::zoomedIn(double level) { return bounded(level + step); }
double ZoomLevel::zoomedOut(double level) { return bounded(level - step); }

}  // namespace Velunar
