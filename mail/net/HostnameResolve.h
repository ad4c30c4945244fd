#pragma once

#include <cstdint>

#include "mail/core/StringBuffer.h"
#include "mail/net/ResolverThreadJob.h"

class LogBase;
class ProgressMonitor;

// One IPv4 lookup. With a heartbeat and a monitor it runs on a thread of its own, which holds a reference
// until it has stored its answer, so a caller that aborts or times out can walk away at once.
class HostnameResolve : public ResolverThreadJob {
 public:
  HostnameResolve() = default;

  bool resolve(const char* hostname, uint32_t timeoutMs, uint32_t heartbeatMs, LogBase& log, ProgressMonitor* progress,
               StringBuffer& text, uint32_t& address, bool& aborted, bool& timedOut);

 protected:
  ~HostnameResolve() override = default;

 private:
  void lookUp() override;
  bool resolveNow(LogBase& log, ProgressMonitor* progress, StringBuffer& text, uint32_t& address);
  bool fromCache(LogBase& log, ProgressMonitor* progress, StringBuffer& text, uint32_t& address);

  StringBuffer hostname_;
  StringBuffer resultText_;
  uint32_t address_ = 0;
};
