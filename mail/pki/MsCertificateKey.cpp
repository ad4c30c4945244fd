/*
 * Finds where a certificate's private key is kept on the system, tests whether it can be acquired,
 * and acquires or exports it. getKeyProviderInfo fetches the container and provider details and
 * caches either outcome; the name, keyset and logging methods call it before they read the cached
 * members. Acquiring needs a system function that is loaded first, while exporting opens the key
 * container instead. A key already held in privateKeyDer_ answers the private key checks and the
 * export without asking the system.
 */
#include "mail/pki/MsCertificate.h"

#include <memory>

#include "mail/core/LogBase.h"
#include "mail/core/LogContextScope.h"
#include "mail/pki/CryptoSP.h"
#include "mail/pki/CryptoSettings2.h"
#include "mail/pki/KeyContainer.h"

namespace {

constexpr uint32_t machineKeysetFlag = 0x20;
constexpr uint32_t silentFlag = 0x40;
constexpr uint32_t compareKeyFlag = 0x4;
constexpr uint32_t atKeyExchange = 1;
constexpr uint32_t atSignature = 2;

CryptoApi& api() { return CryptoApi::current(); }

}  // namespace

// calledFrom is a caller's tag that goes to the log and has no effect on the result. A failure is
// remembered as well as a success, so later calls return false without asking the system again.
bool MsCertificate::getKeyProviderInfo(int calledFrom, LogBase& log) {
  if (keyProvInfoLoaded_) return true;
  if (keyProvInfoFailed_) {
    log.logError("No key provider info is available.");
    log.logDataLong("calledFrom", calledFrom);
    return false;
  }
  log.logInfo("Fetching key provider info...");
  log.logDataLong("calledFrom", calledFrom);
  KeyProviderInfo info;
  if (!api().getKeyProviderInfo(certContext_, info)) {
    api().logLastError(log);
    log.logError("CertGetCertificateContextProperty - CERT_KEY_PROV_INFO_PROP_ID failed.");
    log.logDataLong("calledFrom", calledFrom);
    keyProvInfoFailed_ = true;
    return false;
  }
  // These append to the members, so the fetch must not succeed twice; the keyProvInfoLoaded_ test
  // at the top prevents that.
  keyContainerName_.append(info.containerName.getString());
  providerName_.append(info.providerName.getString());
  providerType_ = info.providerType;
  machineKeyset_ = (info.flags & machineKeysetFlag) != 0;
  silentKeyset_ = (info.flags & silentFlag) != 0;
  // A keySpec of 1 gives true and 2 gives false; logKeyProviderInfo reports whatever is not key
  // exchange as signature.
  keySpecExchange_ = (info.keySpec & atKeyExchange) != 0;
  log.logHex("dwKeySpec", info.keySpec);
  log.logDataLong("forKeyExchange", (info.keySpec & atKeyExchange) != 0 ? 1 : 0);
  log.logDataLong("forSignature", (info.keySpec & atSignature) != 0 ? 1 : 0);
  log.logDataLong("silent", silentKeyset_ ? 1 : 0);
  keyProvInfoLoaded_ = true;
  return true;
}

bool MsCertificate::getKeyContainerName(StringBuffer& out, LogBase& log) {
  out.clear();
  if (!getKeyProviderInfo(2, log)) return false;
  return out.append(keyContainerName_.getString());
}

bool MsCertificate::isMachineKeyset(bool& out, LogBase& log) {
  // out is assigned even when the info is unavailable, so the return value tells whether it means
  // anything.
  bool available = getKeyProviderInfo(4, log);
  out = machineKeyset_;
  return available;
}

void MsCertificate::logKeyProviderInfo(LogBase& log) {
  if (!getKeyProviderInfo(7, log)) {
    log.logInfo("MsCertificate key provider info not available.");
    return;
  }
  LogContextScope scope(log, "CertKeyProvider", true);
  log.logData("keyContainer", keyContainerName_.getString());
  log.logHex("providerType", providerType_);
  log.logData("keyset", machineKeyset_ ? "machine" : "user");
  log.logData("silent", silentKeyset_ ? "yes" : "no");
  log.logData("keyUsage", keySpecExchange_ ? "key exchange" : "signature");
}

bool MsCertificate::hasPrivateKey(const CryptoSettings2& settings, LogBase& log) {
  return acquireWithSettings(settings, false, log);
}

bool MsCertificate::checkPrivateKey(const CryptoSettings2& settings, LogBase& log) {
  LogContextScope scope(log, "checkPrivateKey", true);
  return acquireWithSettings(settings, true, log);
}

// Asks the system whether the certificate's key can be acquired, through the settings' provider when
// they name one; the key is used in place and never leaves its container here.
bool MsCertificate::acquireWithSettings(const CryptoSettings2& settings, bool logged, LogBase& log) {
  // A key held as DER needs no provider, so this comes before anything is loaded or acquired.
  if (privateKeyDer_.getSize() != 0) return true;
  if (!api().loadAcquirePrivateKeyFunction(log)) return false;
  std::unique_ptr<CryptoSP> provider;
  if (settings.providerName.getSize() != 0) {
    log.logData("cspProviderName", settings.providerName.getString());
    provider.reset(
        acquireCspUserThenMachine(settings.providerName.getString(), settings.keyContainer.getString(), false, log));
  }
  // Handle 0 means no particular provider. It is also what remains when the settings name a
  // provider that could not be acquired, so that case does not end the check.
  CryptoApi::Provider handle = provider ? provider->handle() : 0;
  uint32_t keySpec = 0;
  bool callerMustFree = false;
  if (!api().acquireCertificateKey(certContext_, compareKeyFlag, handle, keySpec, callerMustFree)) {
    if (logged) {
      api().logLastError(log);
      log.logError("Cannot acquire private key via CryptoAPI");
    }
    return false;
  }
  // The key was acquired just to see that it can be, so a handle the system leaves to the caller
  // is released again. The container name is fetched for the log alone, and its failure does not
  // change the result.
  if (callerMustFree && handle != 0) {
    if (logged) {
      StringBuffer container;
      getKeyContainerName(container, log);
      log.logData("myKeyContainer", container.getString());
    }
    api().releaseProvider(handle);
  }
  return true;
}

// Unlike acquireWithSettings, this ignores privateKeyDer_ and hands the provider and key spec on
// to the caller. The loading step has to succeed before the acquire call.
bool MsCertificate::acquirePrivateKey(CryptoApi::Provider& provider, uint32_t& keySpec, LogBase& log) {
  bool callerMustFree = false;
  if (!api().loadAcquirePrivateKeyFunction(log)) return false;
  if (api().acquireCertificateKey(certContext_, 0, provider, keySpec, callerMustFree)) return true;
  api().logLastError(log);
  return false;
}

bool MsCertificate::exportPrivateKeyToDer(bool skipKeyAccess, DataBuffer& out, bool& withheld, LogBase& log) {
  out.secureClear();
  withheld = false;
  if (privateKeyDer_.getSize() != 0) return out.append(privateKeyDer_);
  if (certContext_ == nullptr) {
    log.logError("No certificate context");
    return false;
  }
  // Missing provider info does not stop the export here: the container is still tried, and the
  // outcome matters again when key access is skipped.
  bool infoAvailable;
  {
    LogContextScope scope(log, "getKeyProviderInfo", true);
    infoAvailable = getKeyProviderInfo(1, log);
  }
  std::unique_ptr<KeyContainer> container;
  {
    LogContextScope scope(log, "openCertKeyContainer", true);
    container.reset(openCertKeyContainer(*this, log));
  }
  if (!container) {
    log.logError("Failed to open key container for certificate.");
    return false;
  }
  // The container has been opened by now, but the key is not read. The result can then be true
  // with out empty, so callers must look at withheld before using out.
  if (skipKeyAccess) {
    log.logInfo("Skipping private key access to avoid chance of interactive security dialog from appearing...");
    withheld = true;
    return infoAvailable;
  }
  LogContextScope scope(log, "ExportPrivateKeyToDER", true);
  return container->GetPrivateKeyToDER(keySpecExchange_, out, withheld, log);
}
