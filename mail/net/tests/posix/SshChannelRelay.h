#pragma once

#include <atomic>
#include <thread>

#include "mail/core/tests/RecordingLog.h"

class SshChannel;
class SshTransport;

// What `ssh -L` does for a test: takes one loopback connection and carries its bytes both ways through an
// open channel, on a thread of its own that owns the transport until the relay goes.
class SshChannelRelay {
 public:
  SshChannelRelay(SshTransport& transport, SshChannel& channel);
  ~SshChannelRelay();
  SshChannelRelay(const SshChannelRelay&) = delete;
  SshChannelRelay& operator=(const SshChannelRelay&) = delete;

  int port() const { return port_; }

 private:
  void run();
  bool forwardToChannel(int client);
  bool forwardToClient(int client);

  SshTransport& transport_;
  SshChannel& channel_;
  RecordingLog log_;
  int listener_ = -1;
  int port_ = 0;
  std::atomic<bool> stopping_{false};
  std::thread thread_;
};
