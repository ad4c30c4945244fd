#pragma once

#include <memory>

#include "mail/net/MsSspi.h"

class LogBase;
class PackageExchange;

// A login through one of the system's security packages, with its token exchange delegated to the
// protocol that carries it.
class ZuradidSSPI {
 public:
  ZuradidSSPI() : sspi_(new MsSspi) {}
  virtual ~ZuradidSSPI() = default;
  ZuradidSSPI(const ZuradidSSPI&) = delete;
  ZuradidSSPI& operator=(const ZuradidSSPI&) = delete;

  int findPackage(const char* name) const { return sspi_->findPackage(name); }
  void setExchange(PackageExchange* exchange) { sspi_->setExchange(exchange); }
  bool authenticate(int packageIndex, const char* domain, const char* username, const char* password,
                    bool useLogonCredentials, LogBase& log) {
    return sspi_->authenticate(packageIndex, domain, username, password, useLogonCredentials, log);
  }

 private:
  std::unique_ptr<MsSspi> sspi_;
};
