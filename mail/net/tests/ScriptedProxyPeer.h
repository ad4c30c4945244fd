#pragma once

#include <string>
#include <thread>
#include <vector>

#include "mail/net/tests/LoopbackPeer.h"

// A loopback peer on a thread of its own that plays a fixed script: each step optionally takes a new
// connection, reads what the client sends (a byte count, or up to and including a terminator) and
// answers with fixed bytes. What it read is kept for the test to compare.
class ScriptedProxyPeer {
 public:
  struct Step {
    bool newConnection;
    int readCount;  // bytes to read; 0 reads up to the terminator instead
    std::string terminator;
    std::string reply;
  };

  explicit ScriptedProxyPeer(std::vector<Step> steps);
  ~ScriptedProxyPeer();
  ScriptedProxyPeer(const ScriptedProxyPeer&) = delete;
  ScriptedProxyPeer& operator=(const ScriptedProxyPeer&) = delete;

  int port() const { return peer_.port(); }
  // Waits for the script to end; then the bytes read, one entry per step.
  const std::vector<std::string>& received();

 private:
  void play(std::vector<Step> steps);
  std::string readUntil(const std::string& terminator);

  LoopbackPeer peer_;
  std::vector<std::string> received_;
  std::thread thread_;
};
