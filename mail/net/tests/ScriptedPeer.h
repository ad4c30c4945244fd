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
    enum Kind { say, flood, readLine, readBytes, hangUp, pause } kind;
    std::string text;
    int count = 0;
  };
  static Step say(const std::string& text) { return {Step::say, text, 0}; }
  // Says the text count times, or until the client stops taking it.
  static Step flood(const std::string& text, int count) { return {Step::flood, text, count}; }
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
  // Waits for the script to end; true when the client closed before a flood was all sent.
  bool floodCut();

 private:
  void run();

  LoopbackPeer peer_;
  std::vector<Step> steps_;
  std::string received_;
  bool floodCut_ = false;
  std::thread thread_;
};
