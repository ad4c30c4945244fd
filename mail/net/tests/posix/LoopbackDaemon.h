#pragma once

#include <string>
#include <sys/types.h>
#include <vector>

// A peer program (a proxy, an SSH server) run in the foreground for one test on a loopback port, from
// files the test writes into a scratch folder of its own; stopped and its folder removed at the end.
class LoopbackDaemon {
 public:
  LoopbackDaemon();
  ~LoopbackDaemon();
  LoopbackDaemon(const LoopbackDaemon&) = delete;
  LoopbackDaemon& operator=(const LoopbackDaemon&) = delete;

  const std::string& folder() const { return folder_; }
  std::string writeFile(const std::string& name, const std::string& text);
  // Starts the program and waits until the port takes connections; false when it never does.
  bool start(const std::vector<std::string>& arguments, int port);
  void stop();

 private:
  std::string folder_;
  pid_t pid_ = -1;
};
