/*
 * Starts the socket library, looks up its resolver functions and keeps each outcome in flags
 * guarded by one mutex. startupWSA asks for a high version, steps down through lower ones if that
 * is refused, and then does the lookup whether or not the start-up worked. Later calls are
 * answered from the flags.
 */
#include "mail/net/SocketStartup.h"

#include <cstdio>

#include "mail/core/LogBase.h"
#include "mail/net/SocketErrors.h"
#include "mail/net/SystemSockets.h"

SocketStartup& SocketStartup::platform() {
  // The object is never destroyed, so code that runs while the process exits can still lock it.
  static SocketStartup* startup = new SocketStartup();
  return *startup;
}

bool SocketStartup::isPending() {
  std::lock_guard<std::recursive_mutex> guard(lock_);
  return pending_;
}

// False until loadWs2Functions has run, so a caller needs startupWSA or that lookup first.
bool SocketStartup::addressInfoAvailable() {
  std::lock_guard<std::recursive_mutex> guard(lock_);
  return addressInfo_;
}

bool SocketStartup::startupWSA(LogBase& log) {
  // Held for the whole attempt, so a second thread waits for the result instead of seeing a
  // half-finished start. The mutex has to be recursive because loadWs2Functions locks it again.
  std::lock_guard<std::recursive_mutex> guard(lock_);
  if (!pending_) return started_;
  started_ = startLibrary(log);
  pending_ = false;
  loadWs2Functions(log);
  return started_;
}

bool SocketStartup::startLibrary(LogBase& log) {
  // Asking for 9.9 gets the highest version the platform has.
  int code = SystemSockets::current().startup(0x0909);
  // walkDownVersions overwrites code, so after it fails the error logged below is that of the last
  // version tried.
  if (code == SocketErrors::versionNotSupported && walkDownVersions(log, code)) return true;
  if (code != 0) {
    logStartupError(code, log);
    return false;
  }
  return true;
}

// Tries 5.1 and 5.0, then 4.9 down to 1.0. It goes on only while the version is the complaint;
// another error would not be cured by a lower number.
bool SocketStartup::walkDownVersions(LogBase& log, int& code) {
  for (int major = 5; major >= 1; --major) {
    for (int minor = major == 5 ? 1 : 9; minor >= 0; --minor) {
      // The major version goes in the low byte: 2.1 is passed as 0x0102.
      code = SystemSockets::current().startup(uint16_t(minor << 8 | major));
      if (code == 0) {
        char text[64];
        std::snprintf(text, sizeof text, "Using ws2_32.dll version %d,%d", major, minor);
        log.logData("ws2_32_DLL_Version", text);
        return true;
      }
      if (code != SocketErrors::versionNotSupported) return false;
    }
  }
  return false;
}

void SocketStartup::logStartupError(int code, LogBase& log) {
  switch (code) {
    case SocketErrors::systemNotReady:
      log.logError("The underlying network subsystem is not ready for network communication.");
      break;
    case SocketErrors::versionNotSupported:
      log.logError(
          "The version of Windows Sockets support requested is not provided by this particular "
          "Windows Sockets implementation.");
      break;
    case SocketErrors::inProgress:
      log.logError("A blocking Windows Sockets 1.1 operation is in progress.");
      break;
    case SocketErrors::processLimit:
      log.logError(
          "Limit on the number of tasks supported by the Windows Sockets implementation has been "
          "reached.");
      break;
    case SocketErrors::fault:
      log.logError("The lpWSAData is not a valid pointer.");
      break;
    default: {
      char text[48];
      std::snprintf(text, sizeof text, "WSAStartup error: 0x%x", unsigned(code));
      log.logError(text);
    }
  }
}

bool SocketStartup::loadWs2Functions(LogBase& log) {
  std::lock_guard<std::recursive_mutex> guard(lock_);
  if (loadFailed_) return false;
  if (loaded_) return true;
  SystemSockets& sockets = SystemSockets::current();
  if (!sockets.loadLibrary()) {
    log.logLastWindowsError();
    log.logError("Failed to load ws2_32.dll");
    loadFailed_ = true;
    return false;
  }
  bool found[3];
  const char* names[3] = {"getaddrinfo", "freeaddrinfo", "gethostbyname"};
  for (int i = 0; i < 3; ++i) {
    found[i] = sockets.hasFunction(names[i]);
    if (!found[i]) {
      log.logLastWindowsError();
      char text[80];
      std::snprintf(text, sizeof text, "Failed to find %s function in ws2_32.dll", names[i]);
      log.logError(text);
    }
  }
  // The two count only as a pair, since what getaddrinfo allocates must be released with
  // freeaddrinfo. A missing function is logged but doesn't make the lookup fail; only a library
  // that can't be loaded does.
  addressInfo_ = found[0] && found[1];
  loaded_ = true;
  return true;
}
