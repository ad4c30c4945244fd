/*
 * Runs proxy steps in order on a background thread, storing what was read before sending the
 * reply. Readers join that thread first, so the stored entries need no lock. The thread starts in
 * the initializer list, which works because thread_ is declared last, after the members that
 * play() uses.
 */
#include "mail/net/tests/ScriptedProxyPeer.h"

ScriptedProxyPeer::ScriptedProxyPeer(std::vector<Step> steps) : thread_([this, steps] { play(steps); }) {}

ScriptedProxyPeer::~ScriptedProxyPeer() {
  if (thread_.joinable()) thread_.join();
}

const std::vector<std::string>& ScriptedProxyPeer::received() {
  if (thread_.joinable()) thread_.join();
  return received_;
}

void ScriptedProxyPeer::play(std::vector<Step> steps) {
  for (const Step& step : steps) {
    if (step.newConnection) {
      peer_.closeAccepted();
      if (!peer_.accept()) return;
    }
    received_.push_back(step.readCount > 0 ? peer_.receive(step.readCount) : readUntil(step.terminator));
    peer_.sendAll(step.reply);
  }
}

std::string ScriptedProxyPeer::readUntil(const std::string& terminator) {
  std::string bytes;
  while (bytes.size() < terminator.size() ||
         bytes.compare(bytes.size() - terminator.size(), terminator.size(), terminator) != 0) {
    std::string next = peer_.receive(1);
    if (next.empty()) break;
    bytes += next;
  }
  return bytes;
}
