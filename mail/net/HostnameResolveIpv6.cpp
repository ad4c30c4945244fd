/*
 * Runs one getaddrinfo lookup, directly when there is no heartbeat or no monitor, otherwise on a
 * thread that the caller waits for. The thread works from members filled in before it starts and
 * leaves its answer in result_ and succeeded_, which are read only after a successful wait.
 */
#include "mail/net/HostnameResolveIpv6.h"

#include "mail/core/LogBase.h"
#include "mail/core/LogNull.h"
#include "mail/core/ProgressMonitor.h"
#include "mail/net/AddressInfo.h"
#include "mail/net/HostnameText.h"
#include "mail/net/ResolverWait.h"

bool HostnameResolveIpv6::resolve(const char* hostname, int port, uint32_t timeoutMs, uint32_t heartbeatMs,
                                  LogBase& log, ProgressMonitor* progress, const AddressInfoRequest& request,
                                  std::vector<AddressInfoEntry>& entries, bool& aborted, bool& timedOut) {
  entries.clear();
  aborted = timedOut = false;
  hostnameForLookup(hostname, hostname_);
  if (hostname_.getSize() == 0) {
    log.logError("Invalid hostname for resolving hostname to IP address.");
    log.logData("hostname", hostname);
    return false;
  }
  if (progress != nullptr) progress->progressInfo("HostnameResolveIpv6", hostname_.getString());
  if (heartbeatMs == 0 || progress == nullptr) return getAddrInfo(hostname_.getString(), port, request, entries, log);

  // The thread may outlive this call, so it gets its own copies of the port and the request.
  port_ = port;
  request_ = request;
  if (!startThread()) return false;
  log.logInfo("Resolving domain name (IPV4/IPV6)...");
  if (!waitForResolver(busy(), timeoutMs, heartbeatMs, progress, log, aborted, timedOut)) return false;
  entries.swap(result_);
  return succeeded_;
}

void HostnameResolveIpv6::lookUp() {
  try {
    // The caller's log may be gone once the caller has walked away, so the thread does not write
    // to it.
    LogNull quiet;
    succeeded_ = getAddrInfo(hostname_.getString(), port_, request_, result_, quiet);
  } catch (...) {
    succeeded_ = false;
  }
}
