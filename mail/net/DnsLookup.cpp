/*
 * Turns host names into IPv4 addresses and finds this machine's own name. resolveToIpv4Text
 * screens the name and passes what is left to dnsLookup, which runs one reference-counted
 * HostnameResolve job and decides whether a failure counts as a time-out. getLocalHostName works
 * apart from these two and keeps its answer in a static buffer guarded by a mutex. Both dnsLookup
 * and getLocalHostName need socket startup to succeed before they ask the system for a name.
 */
#include "mail/net/DnsLookup.h"

#include <cstring>
#include <mutex>
#include <new>

#include "mail/core/LogBase.h"
#include "mail/core/OsServices.h"
#include "mail/core/XString.h"
#include "mail/net/HostnameResolve.h"
#include "mail/net/HostnameText.h"
#include "mail/net/SocketErrorText.h"
#include "mail/net/SocketStartup.h"
#include "mail/net/SystemSockets.h"

namespace {

// Holds the caller's reference of a job for the life of the object.
template <class Job>
class JobReference {
 public:
  explicit JobReference(Job* job) : job_(job) {
    if (job_ != nullptr) job_->incRefCount();
  }
  ~JobReference() {
    // HostnameResolve has a protected destructor, so the job cannot be deleted here. Giving up
    // this reference leaves it alive for a resolver thread that still holds its own.
    if (job_ != nullptr) job_->decRefCount();
  }
  // A copy would give back the same reference twice.
  JobReference(const JobReference&) = delete;
  JobReference& operator=(const JobReference&) = delete;
  Job* operator->() const { return job_; }
  explicit operator bool() const { return job_ != nullptr; }

 private:
  Job* job_;
};

}  // namespace

bool dnsLookup(const char* hostname, uint32_t timeoutMs, uint32_t heartbeatMs, LogBase& log, ProgressMonitor* progress,
               StringBuffer& text, uint32_t& address, bool& aborted, bool& timedOut) {
  text.clear();
  address = 0;
  aborted = timedOut = false;
  SocketStartup& startup = SocketStartup::current();
  if (!startup.startupWSA(log)) return false;
  // With nothrow a failed allocation yields a null job, which is reported below instead of thrown.
  JobReference<HostnameResolve> job(new (std::nothrow) HostnameResolve());
  if (!job) {
    log.logError("Memory allocation failure.");
    return false;
  }
  uint32_t start = mkGetTickCount();
  if (job->resolve(hostname, timeoutMs, heartbeatMs, log, progress, text, address, aborted, timedOut) &&
      text.getSize() != 0)
    return true;
  // A lookup made without a thread is not cut off at its limit, so a late failure is marked as a
  // time-out afterwards. With timeoutMs 5000, a failure after 6000 ms sets timedOut and one after
  // 200 ms does not; a timeoutMs of 0 sets no limit here.
  if (!aborted && timeoutMs != 0 && mkGetTickCount() - start >= timeoutMs) {
    timedOut = true;
    log.logError("DNS timed out.");
  }
  return false;
}

bool resolveToIpv4Text(const char* hostname, uint32_t heartbeatMs, uint32_t timeoutMs, LogBase& log,
                       ProgressMonitor* progress, XString& out, bool& aborted, bool& timedOut) {
  out.clear();
  aborted = timedOut = false;
  if (hostname == nullptr) {
    log.logError("DNS lookup failed; hostname is NULL");
    return false;
  }
  StringBuffer name(hostname);
  name.trim2();
  if (name.getSize() == 0) {
    log.logError("DNS lookup failed; hostname is empty");
    return false;
  }
  if (name.equalsIgnoreCase("localhost")) {
    out.setFromUtf8("127.0.0.1");
    return true;
  }
  if (isDottedIpv4(name.getString())) {
    log.logError("IP address passed to DNS lookup");
    log.logData("hostname", name.getString());
    return false;
  }
  StringBuffer text;
  uint32_t address = 0;
  // dnsLookup takes the time-out before the heartbeat, the reverse of this function. Both are
  // uint32_t, so swapping them would compile unnoticed.
  if (!dnsLookup(name.getString(), timeoutMs, heartbeatMs, log, progress, text, address, aborted, timedOut) ||
      text.getSize() == 0) {
    log.logError("DNS lookup failed.");
    log.logData("hostname", name.getString());
    return false;
  }
  out.setFromUtf8(text.getString());
  return true;
}

namespace {

std::mutex localNameLock;
char localName[200];
bool localNameKnown = false;

bool officialNameOf(const char* name, StringBuffer& out, LogBase& log) {
  HostEntry entry;
  if (!SystemSockets::current().getHostByName(name, entry)) {
    logLastSocketError(log);
    log.logData("gethostbyname_arg", name);
    return false;
  }
  // A longer official name is cut to 499 characters. An empty one counts as a failure, which sends
  // findLocalHostName on to the computer name.
  out.appendN(entry.officialName.c_str(), int(entry.officialName.size() > 499 ? 499 : entry.officialName.size()));
  return out.getSize() != 0;
}

bool findLocalHostName(StringBuffer& out, LogBase& log) {
  char buffer[500] = {};
  if (SystemSockets::current().getHostName(buffer, sizeof buffer) && officialNameOf(buffer, out, log)) return true;
  out.clear();
  getComputerName(out);
  if (out.getSize() != 0) return true;
  // The caller still gets some text to use, while the false result keeps getLocalHostName from
  // storing it.
  out.setString("x");
  return false;
}

}  // namespace

bool getLocalHostName(StringBuffer& out, LogBase& log) {
  {
    // The lock covers the copy but not the search below, so a slow lookup does not hold up other
    // threads. Several first callers may therefore each search and store a name.
    std::lock_guard<std::mutex> guard(localNameLock);
    if (localNameKnown) {
      out.setString(localName);
      return true;
    }
  }
  if (!SocketStartup::current().startupWSA(log)) {
    log.logError("WSA startup failed for getting local hostname");
    return false;
  }
  out.clear();
  bool found = findLocalHostName(out, log);
  // The buffer takes 199 characters and the terminator. A longer name is still returned but not
  // stored, so the next call searches again.
  if (found && out.getSize() < int(sizeof localName)) {
    std::lock_guard<std::mutex> guard(localNameLock);
    std::memcpy(localName, out.getString(), size_t(out.getSize()) + 1);
    localNameKnown = true;
  }
  return found;
}
