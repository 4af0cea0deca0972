#pragma once
#include <string>
#include <vector>

// Runs a program (found on PATH) to its end while this process's main loop
// keeps running; answers whether it exited with status 0.
bool runCommand(std::vector<std::string> arguments);
