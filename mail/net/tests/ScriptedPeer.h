#pragma once

#include <string>
#include <thread>
#include <vector>

#include "mail/net/tests/LoopbackPeer.h"

// A loopback server that plays a script on its own thread: it greets, reads the client's lines and
// byte counts, answers, and keeps every byte it read so a test can compare the wire exactly.
class ScriptedPeer {
 public:
  struct Step {
    enum Kind { say, readLine, readBytes, hangUp, pause } kind;
    std::string text;
    int count = 0;
  };
  static Step say(const std::string& text) { return {Step::say, text, 0}; }
  static Step readLine() { return {Step::readLine, "", 0}; }
  static Step readBytes(int count) { return {Step::readBytes, "", count}; }
  static Step hangUp() { return {Step::hangUp, "", 0}; }
  // Lets the client read what was said so far before more is said.
  static Step pause(int ms) { return {Step::pause, "", ms}; }

  explicit ScriptedPeer(std::vector<Step> steps);
  ~ScriptedPeer();
  ScriptedPeer(const ScriptedPeer&) = delete;
  ScriptedPeer& operator=(const ScriptedPeer&) = delete;

  int port() const { return peer_.port(); }
  // Waits for the script to end and returns what the client sent.
  const std::string& received();

 private:
  void run();

  LoopbackPeer peer_;
  std::vector<Step> steps_;
  std::string received_;
  std::thread thread_;
};
