#pragma once
#include <sys/wait.h>

// In the sanitizer build (cmake/Sanitizers.cmake) a process whose sanitizer found
// an error ends at once with a status of its own, its report on standard error.
inline bool sanitizerReported(int waitStatus) {
  return WIFEXITED(waitStatus) && WEXITSTATUS(waitStatus) == VELUNAR_SANITIZER_EXIT_CODE;
}
