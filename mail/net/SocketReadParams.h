#pragma once

#include <cstdint>

class ProgressMonitor;

// One read's heartbeat and monitor going in, and its four outcome flags coming out.
class SocketReadParams {
 public:
  SocketReadParams() = default;
  virtual ~SocketReadParams() = default;

  void clearOutcome() { timedOut = aborted = fatalError = connectionClosed = false; }

  uint32_t heartbeatMs = 0;
  ProgressMonitor* progress = nullptr;  // not owned
  bool timedOut = false;
  bool aborted = false;
  bool fatalError = false;
  bool connectionClosed = false;
};
