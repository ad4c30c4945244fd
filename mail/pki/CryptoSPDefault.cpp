/*
 * Acquires the enhanced RSA provider with its default container, and walks a provider's algorithms
 * to find the first that encrypts. The last error steers the acquisition: it selects the retry, so
 * it has to be read before another service call can replace it.
 */
#include "mail/pki/CryptoSP.h"

#include "mail/core/LogBase.h"
#include "mail/core/LogContextScope.h"
#include "mail/pki/CryptoAlg.h"

namespace {

constexpr uint32_t rsaFull = 1;
constexpr uint32_t machineKeysetFlag = 0x20;
constexpr uint32_t newKeysetFlag = 0x8;
constexpr uint32_t verifyContextFlag = 0xF0000000;
constexpr uint32_t badKeyset = 0x80090016;
constexpr uint32_t fileNotFound = 2;
constexpr char defaultProvider[] = "Microsoft Enhanced Cryptographic Provider v1.0";

CryptoApi& api() { return CryptoApi::current(); }

bool acquire(uint32_t flags, CryptoApi::Provider& handle) {
  return api().acquireProvider(nullptr, defaultProvider, rsaFull, flags, handle);
}

// The retries that create a missing default container, in the user's or the machine's key set.
bool retryByError(uint32_t error, CryptoApi::Provider& handle, LogBase& log) {
  if (error == badKeyset) {
    if (acquire(newKeysetFlag, handle)) return true;
    log.logHex("errorCode2", api().lastError());
    return false;
  }
  if (error == fileNotFound) {
    if (acquire(machineKeysetFlag, handle)) return true;
    // The machine's key set is first tried as it stands; creating a container there is attempted
    // only when this error says that it is missing.
    if (api().lastError() != badKeyset) return false;
    if (acquire(newKeysetFlag | machineKeysetFlag, handle)) return true;
    log.logHex("errorCode3", api().lastError());
    return false;
  }
  log.logHex("errorCode", error);
  return false;
}

}  // namespace

CryptoSP* AcquireDefaultCSP(bool machineKeyset, bool verifyContext, LogBase& log) {
  LogContextScope scope(log, "AcquireDefaultCSP", true);
  uint32_t flags = (machineKeyset ? machineKeysetFlag : 0) | (verifyContext ? verifyContextFlag : 0);
  CryptoApi::Provider handle = 0;
  // The error is fetched as an argument right after the failed attempt, and a first attempt that
  // succeeds skips the retries altogether.
  if (!acquire(flags, handle) && !retryByError(api().lastError(), handle, log)) {
    log.logError("Failed to acquire default crypographic context");
    return nullptr;
  }
  log.logInfo("Success");
  return new CryptoSP(handle, rsaFull);
}

CryptoAlg* CryptoSP::getFirstEncryptionAlgorithm() {
  uint32_t algId = 0;
  uint32_t bits = 0;
  StringBuffer name;
  // The flag is true for one call only, which starts the listing afresh; the later calls continue
  // it.
  for (bool first = true; api().nextProviderAlgorithm(provHandle_, first, algId, bits, name); first = false) {
    // The temporary object lends its class test: 0x6610 masked with 0xE000 gives 0x6000 and is
    // taken, while 0x8004 gives 0x8000, a hash, and is passed over. The caller owns the object
    // returned.
    CryptoAlg candidate(algId, int(bits), name.getString());
    if (candidate.isEncryptionAlg()) return new CryptoAlg(algId, int(bits), name.getString());
  }
  return nullptr;
}
