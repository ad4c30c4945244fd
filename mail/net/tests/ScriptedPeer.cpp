/*
 * Plays a list of steps against one accepted connection on a background thread and collects what
 * the client sent. The thread is joined before the collected bytes or the flood result are read,
 * so neither needs a lock. A test therefore gets its answer once the script has ended.
 */
#include "mail/net/tests/ScriptedPeer.h"

#include <chrono>

ScriptedPeer::ScriptedPeer(std::vector<Step> steps) : steps_(std::move(steps)) {
  thread_ = std::thread([this] { run(); });
}

ScriptedPeer::~ScriptedPeer() { received(); }

const std::string& ScriptedPeer::received() {
  if (thread_.joinable()) thread_.join();
  return received_;
}

bool ScriptedPeer::floodCut() {
  received();
  return floodCut_;
}

void ScriptedPeer::run() {
  if (!peer_.accept()) return;
  for (const Step& step : steps_) {
    if (step.kind == Step::say) {
      peer_.sendAll(step.text);
    } else if (step.kind == Step::flood) {
      for (int i = 0; i < step.count && !floodCut_; ++i) floodCut_ = !peer_.sendAll(step.text);
    } else if (step.kind == Step::readBytes) {
      received_ += peer_.receive(step.count);
    } else if (step.kind == Step::pause) {
      std::this_thread::sleep_for(std::chrono::milliseconds(step.count));
    } else if (step.kind == Step::hangUp) {
      break;
    } else {
      std::string line;
      while (line.size() < 2 || line.compare(line.size() - 2, 2, "\r\n") != 0) {
        std::string byte = peer_.receive(1);
        if (byte.empty()) break;
        line += byte;
      }
      received_ += line;
      // Nothing at all was read, so the script stops here. A line cut short is kept, and the next
      // step still runs.
      if (line.empty()) break;
    }
  }
  peer_.closeAccepted();
}
