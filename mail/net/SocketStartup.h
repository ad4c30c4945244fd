#pragma once

#include <mutex>

#include "mail/core/InstallableService.h"

class LogBase;

// The process-wide start-up of the socket library and the lookup of its resolver entry points, each
// attempted once. A failed start-up stays failed: later calls report it without trying again. Tests
// install a fresh one.
class SocketStartup : public InstallableService<SocketStartup> {
 public:
  SocketStartup() = default;

  // The process-wide start-up state, made on first use and never released.
  static SocketStartup& platform();

  bool startupWSA(LogBase& log);
  bool loadWs2Functions(LogBase& log);
  bool isPending();
  // getaddrinfo and freeaddrinfo were both found, so the IPv6-capable paths can run.
  bool addressInfoAvailable();

 private:
  bool startLibrary(LogBase& log);
  bool walkDownVersions(LogBase& log, int& code);
  static void logStartupError(int code, LogBase& log);

  std::recursive_mutex lock_;
  bool pending_ = true;
  bool started_ = false;
  bool loaded_ = false;
  bool loadFailed_ = false;
  bool addressInfo_ = false;
};
