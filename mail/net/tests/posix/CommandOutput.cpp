/*
 * Reads a command's standard output through a pipe until it ends; the result is empty if popen
 * fails.
 */
#include "mail/net/tests/posix/CommandOutput.h"

#include <cstdio>

std::string commandOutput(const std::string& command) {
  std::string output;
  FILE* pipe = popen(command.c_str(), "r");
  if (pipe == nullptr) return output;
  char chunk[4096];
  size_t count = 0;
  while ((count = std::fread(chunk, 1, sizeof(chunk), pipe)) > 0) output.append(chunk, count);
  pclose(pipe);
  return output;
}
