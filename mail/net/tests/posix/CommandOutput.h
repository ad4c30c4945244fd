#pragma once

#include <string>

// The standard output of a shell command, byte for byte.
std::string commandOutput(const std::string& command);
