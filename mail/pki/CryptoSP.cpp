/*
 * Opens a cryptographic service provider by name and key container and wraps the handle in a
 * CryptoSP, which reads the provider's description once and releases the handle when destroyed. An
 * acquisition trims the names, derives the type, flags and optional arguments from them, and makes
 * one attempt; only a missing key set earns a second, which creates it.
 */
#include "mail/pki/CryptoSP.h"

#include "mail/core/LogBase.h"
#include "mail/core/LogContextScope.h"

namespace {

constexpr uint32_t ppImplType = 3;
constexpr uint32_t ppName = 4;
constexpr uint32_t ppVersion = 5;
constexpr uint32_t ppContainer = 6;
constexpr uint32_t machineKeysetFlag = 0x20;
constexpr uint32_t newKeysetFlag = 0x8;
constexpr uint32_t verifyContextFlag = 0xF0000000;
constexpr uint32_t badKeyset = 0x80090016;
constexpr uint32_t keysetNotDefined = 0x80090019;

CryptoApi& api() { return CryptoApi::current(); }

void trimmedName(const char* name, StringBuffer& out) {
  out.append(name != nullptr ? name : "");
  out.trim2();
}

CryptoSP* acquired(CryptoApi::Provider handle, uint32_t providerType, LogBase& log) {
  // A zero handle counts as failure even after a call that reported success, so the callers get
  // null rather than an object without a provider.
  if (handle == 0) {
    log.logError("Failed.");
    return nullptr;
  }
  log.logInfo("Success");
  return new CryptoSP(handle, providerType);
}

}  // namespace

CryptoSP::CryptoSP(CryptoApi::Provider handle, uint32_t type) : providerType(type), provHandle_(handle) {
  // Without a handle the names stay empty, implType and providerVersion keep their defaults, and
  // the destructor has nothing to release.
  if (provHandle_ == 0) return;
  api().providerText(provHandle_, ppContainer, keyContainerName);
  api().providerText(provHandle_, ppName, providerName);
  api().providerNumber(provHandle_, ppImplType, implType);
  api().providerNumber(provHandle_, ppVersion, providerVersion);
}

CryptoSP::~CryptoSP() {
  if (provHandle_ != 0) api().releaseProvider(provHandle_);
}

CryptoSP* AcquireCSP(const char* providerName, const char* containerName, bool verifyContext, bool machineKeyset,
                     LogBase& log) {
  LogContextScope scope(log, "AcquireCSP", true);
  log.logData("providerName", providerName != nullptr ? providerName : "");
  log.logData("keyContainer", containerName != nullptr ? containerName : "");
  log.logDataLong("verifyContext", verifyContext ? 1 : 0);
  log.logDataLong("machineKeyset", machineKeyset ? 1 : 0);
  StringBuffer provider;
  StringBuffer container;
  trimmedName(providerName, provider);
  trimmedName(containerName, container);
  // With no name the system picks the provider, but it still needs a type: 1 is the full RSA type.
  uint32_t type = provider.getSize() != 0 ? providerTypeFromName(provider.getString()) : 1;
  log.logHex("providerType", type);
  uint32_t flags = machineKeyset ? machineKeysetFlag : 0;
  if (verifyContext) flags |= verifyContextFlag;
  // A verify context works without a persistent key container, so a container name given along
  // with it is logged but not passed on.
  const char* containerArg = (verifyContext || container.getSize() == 0) ? nullptr : container.getString();
  const char* providerArg = provider.getSize() == 0 ? nullptr : provider.getString();
  CryptoApi::Provider handle = 0;
  if (api().acquireProvider(containerArg, providerArg, type, flags, handle)) return acquired(handle, type, log);
  // Read before the logging and the retry, as a later call could replace the last error.
  uint32_t error = api().lastError();
  api().logLastError(log);
  // Both codes say that the key set is not there, which is the one failure that creating it can
  // cure.
  if (error == badKeyset || error == keysetNotDefined) {
    log.logInfo("Retry with new keyset...");
    if (api().acquireProvider(containerArg, providerArg, type, flags | newKeysetFlag, handle))
      return acquired(handle, type, log);
  }
  log.logError("Failed");
  return nullptr;
}

CryptoSP* acquireCspUserThenMachine(const char* providerName, const char* containerName, bool verifyContext,
                                    LogBase& log) {
  CryptoSP* provider = AcquireCSP(providerName, containerName, verifyContext, false, log);
  // The first call already tries to create a missing container for the user, so the machine's key
  // set is reached only when that attempt has failed too.
  if (provider == nullptr) provider = AcquireCSP(providerName, containerName, verifyContext, true, log);
  return provider;
}
