#pragma once

#include <cstdio>
#include <string>

// A command run in the background until the object stops it, with everything it prints collected.
class BackgroundProcess {
 public:
  BackgroundProcess() = default;
  ~BackgroundProcess();
  BackgroundProcess(const BackgroundProcess&) = delete;
  BackgroundProcess& operator=(const BackgroundProcess&) = delete;

  // Runs the shell command in the directory and waits until it prints a line that holds ready;
  // false when it ends first. A stopped object can start again.
  bool start(const std::string& directory, const std::string& command, const std::string& ready);
  // Stops the command and answers everything it printed.
  std::string stop();

 private:
  FILE* pipe_ = nullptr;
  int pid_ = 0;
  std::string output_;
};
