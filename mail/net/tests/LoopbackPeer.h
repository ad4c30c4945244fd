#pragma once

#include <cstdint>
#include <string>

// A TCP listener on 127.0.0.1 for the socket tests, written on the system's own calls so that it does
// not lean on the code under test.
class LoopbackPeer {
 public:
  LoopbackPeer();
  ~LoopbackPeer();
  LoopbackPeer(const LoopbackPeer&) = delete;
  LoopbackPeer& operator=(const LoopbackPeer&) = delete;

  int port() const { return port_; }
  // Accepts the next connection; false when none came.
  bool accept();
  // False when the client went before it took every byte.
  bool sendAll(const std::string& bytes);
  // Everything the accepted peer has sent, up to count bytes.
  std::string receive(int count);
  void closeAccepted();

  // A loopback port on which nothing listens.
  static int unusedPort();

 private:
  intptr_t listener_ = -1;
  intptr_t accepted_ = -1;
  int port_ = 0;
};
