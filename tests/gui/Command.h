#pragma once
#include <string>
#include <vector>

// Starts a program (found on PATH) with this process's environment, its
// standard error into `errorFile` when one is given; answers its process id,
// or -1 when it could not be started.
int startProgram(std::vector<std::string> arguments, const std::string& errorFile = {});

// Ends a program started above (SIGTERM) and waits for it; answers its wait
// status (0 for -1).
int stopProgram(int pid);

// Runs a program to its end while this process's main loop keeps running;
// answers whether it exited with status 0.
bool runCommand(std::vector<std::string> arguments);

// Runs a program to its end and answers what it wrote to standard output ("" when it failed).
std::string commandOutput(const std::vector<std::string>& arguments);
