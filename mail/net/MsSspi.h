#pragma once

#include <memory>

#include "mail/core/DataBuffer.h"

class LogBase;
class PackageExchange;

// The system's security packages (SSPI): credentials, the context and each outbound token. Only Windows
// has them; elsewhere there are no packages and every acquisition fails with a log line.
class MsSspi {
 public:
  MsSspi();
  virtual ~MsSspi();
  MsSspi(const MsSspi&) = delete;
  MsSspi& operator=(const MsSspi&) = delete;

  int packageCount() const;
  // The index of the package of that name, ignoring case; -1 when there is none.
  int findPackage(const char* name) const;
  void setExchange(PackageExchange* exchange) { exchange_ = exchange; }

  // With useLogonCredentials the logged-on user's credentials, otherwise the explicit ones.
  bool acquireCredentials(int packageIndex, const char* domain, const char* username, const char* password,
                          bool useLogonCredentials, LogBase& log);
  bool prepareOutboundPackage(int packageIndex, DataBuffer& outToken, const DataBuffer& inToken, bool& done,
                              bool& authenticated, LogBase& log);
  bool authenticate(int packageIndex, const char* domain, const char* username, const char* password,
                    bool useLogonCredentials, LogBase& log);

 private:
  struct Platform;
  std::unique_ptr<Platform> platform_;
  PackageExchange* exchange_ = nullptr;  // not owned
};
