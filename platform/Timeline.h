#pragma once

namespace platform {

// Marks of the start-up, for finding where its time goes. With the
// environment variable VELUNAR_TIMELINE=1 each mark's first occurrence is
// printed to stderr as "name <milliseconds since the process started>".
class Timeline {
 public:
  static void mark(const char* name);
};

}  // namespace platform
