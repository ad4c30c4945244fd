/*
 * Runs a command behind a pipe whose first line is the process id; start reads on until the ready
 * text, and stop signals that id and drains the rest.
 */
#include "mail/net/tests/posix/BackgroundProcess.h"

#include <signal.h>

#include <cstdlib>

BackgroundProcess::~BackgroundProcess() { stop(); }

bool BackgroundProcess::start(const std::string& directory, const std::string& command, const std::string& ready) {
  output_.clear();
  // exec keeps the shell's process id, so the number echoed first belongs to the command itself
  // and SIGTERM reaches it.
  std::string line = "cd '" + directory + "' && exec sh -c 'echo $$; exec " + command + " 2>&1' </dev/null";
  pipe_ = popen(line.c_str(), "r");
  if (pipe_ == nullptr) return false;
  char text[512];
  if (std::fgets(text, sizeof(text), pipe_) == nullptr) return false;
  pid_ = std::atoi(text);
  while (std::fgets(text, sizeof(text), pipe_) != nullptr) {
    output_ += text;
    if (std::string(text).find(ready) != std::string::npos) return true;
  }
  return false;
}

std::string BackgroundProcess::stop() {
  if (pipe_ == nullptr) return output_;
  if (pid_ > 0) kill(pid_, SIGTERM);
  char text[512];
  while (std::fgets(text, sizeof(text), pipe_) != nullptr) output_ += text;
  pclose(pipe_);
  pipe_ = nullptr;
  pid_ = 0;
  return output_;
}
