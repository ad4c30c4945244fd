#pragma once

#include <cstdint>
#include <vector>

#include "mail/core/StringBuffer.h"
#include "mail/net/ResolverThreadJob.h"
#include "mail/net/SystemSockets.h"

class LogBase;
class ProgressMonitor;

// One getaddrinfo lookup, on a thread of its own when the caller gives a heartbeat and a monitor; the
// thread holds a reference until it has stored its answer, so the caller may walk away on abort or
// time-out.
class HostnameResolveIpv6 : public ResolverThreadJob {
 public:
  HostnameResolveIpv6() = default;

  bool resolve(const char* hostname, int port, uint32_t timeoutMs, uint32_t heartbeatMs, LogBase& log,
               ProgressMonitor* progress, const AddressInfoRequest& request, std::vector<AddressInfoEntry>& entries,
               bool& aborted, bool& timedOut);

 protected:
  ~HostnameResolveIpv6() override = default;

 private:
  void lookUp() override;

  StringBuffer hostname_;
  int port_ = 0;
  AddressInfoRequest request_;
  std::vector<AddressInfoEntry> result_;
  bool succeeded_ = false;
};
