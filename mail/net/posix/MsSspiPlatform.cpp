#include "mail/core/LogBase.h"
#include "mail/net/MsSspi.h"

// No security packages exist here.
struct MsSspi::Platform {};

MsSspi::MsSspi() = default;

MsSspi::~MsSspi() = default;

int MsSspi::packageCount() const { return 0; }

int MsSspi::findPackage(const char*) const { return -1; }

bool MsSspi::acquireCredentials(int packageIndex, const char*, const char*, const char*, bool, LogBase& log) {
  log.logError("Failed to acquire alternate credentials: package index out of range");
  log.logDataLong("PackageIndex", packageIndex);
  log.logDataLong("NumPackages", 0);
  log.logInfo("Security packages are not available on this platform.");
  return false;
}

bool MsSspi::prepareOutboundPackage(int packageIndex, DataBuffer&, const DataBuffer&, bool& done, bool& authenticated,
                                    LogBase& log) {
  // Both outputs are set even on refusal: done is true because no further step can follow, and
  // authenticated stays false.
  done = true;
  authenticated = false;
  log.logError("ZuradidSSPI.prepareOutboundPackage: package index out of range");
  log.logDataLong("packageIndex", packageIndex);
  return false;
}
