#pragma once
#include <unistd.h>

#include <cstdlib>
#include <string>

// Real key presses through the X server into this process's visible window,
// e.g. pressKeys("ctrl+r"). False when xdotool failed or took too long.
inline bool pressKeys(const std::string& keys) {
  const std::string command = "timeout 10 xdotool search --onlyvisible --pid " + std::to_string(getpid()) +
                              " '.*' windowfocus --sync key --clearmodifiers " + keys;
  return std::system(command.c_str()) == 0;
}
