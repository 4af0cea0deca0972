#include "platform/Timeline.h"

#include <time.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iterator>
#include <set>
#include <sstream>
#include <string>

namespace platform {
namespace {

double bootClockMilliseconds() {
  timespec now{};
  clock_gettime(CLOCK_BOOTTIME, &now);
  return now.tv_sec * 1e3 + now.tv_nsec / 1e6;
}

// The kernel's record of when this process started, on the boot clock; whole
// clock ticks (10 ms), so the first marks may read up to a tick late.
double processStartMilliseconds() {
  std::ifstream in("/proc/self/stat");
  const std::string stat(std::istreambuf_iterator<char>(in), {});
  // Fields after the command name, which may hold spaces; the start time is the 22nd field.
  std::istringstream fields(stat.substr(stat.rfind(')') + 2));
  std::string field;
  for (int i = 3; i < 22; ++i) fields >> field;
  unsigned long long ticks = 0;
  fields >> ticks;
  return ticks * 1e3 / static_cast<double>(sysconf(_SC_CLK_TCK));
}

}  // namespace

void Timeline::mark(const char* name) {
  static const bool enabled = [] {
    const char* value = std::getenv("VELUNAR_TIMELINE");
    return value && std::strcmp(value, "1") == 0;
  }();
  if (!enabled) return;
  static const double start = processStartMilliseconds();
  static std::set<std::string> marked{"process-start"};
  if (marked.size() == 1) std::fprintf(stderr, "process-start 0.0\n");
  if (!marked.insert(name).second) return;
  std::fprintf(stderr, "%s %.1f\n", name, bootClockMilliseconds() - start);
}

}  // namespace platform
