#pragma once

#ifndef _WIN32
#include <cstdio>
#include <string>

// What a shell command prints on its standard output; a failed command's exit status leads the text.
inline std::string runCommand(const std::string& command) {
  std::string output;
  FILE* pipe = popen(command.c_str(), "r");
  if (pipe == nullptr) return "(popen failed)";
  char chunk[256];
  for (size_t n; (n = fread(chunk, 1, sizeof chunk, pipe)) > 0;) output.append(chunk, n);
  int status = pclose(pipe);
  return status == 0 ? output : "(exit " + std::to_string(status) + ") " + output;
}
#endif
