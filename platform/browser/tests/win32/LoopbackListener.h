#pragma once

#include <cstdint>

// A TCP listener on 127.0.0.1, on the system's own socket calls, that tells
// whether anyone tried to connect to it.
class LoopbackListener {
 public:
  LoopbackListener();
  ~LoopbackListener();
  LoopbackListener(const LoopbackListener&) = delete;
  LoopbackListener& operator=(const LoopbackListener&) = delete;

  bool ok() const { return m_port != 0; }
  int port() const { return m_port; }
  // How many connections wait to be accepted after at most the given time:
  // 0 or 1, or -1 when the listener cannot tell.
  int waitingConnections(int milliseconds) const;

 private:
  bool m_started = false;
  uintptr_t m_socket;
  int m_port = 0;
};
