/*
 * Gets private keys out of a system key container and turns them into DER. openCertKeyContainer
 * fills a KeyContainer from a certificate, GetPrivateKeyToDER then fetches the wanted key handle,
 * and exportPrivateKeyBlobToDer exports and converts it. The container keeps the two key handles
 * until it is destroyed or the same key is fetched again.
 */
#include "mail/pki/KeyContainer.h"

#include "mail/core/LogBase.h"
#include "mail/core/LogContextScope.h"
#include "mail/pki/MsCertificate.h"

namespace {

constexpr uint32_t atKeyExchange = 1;
constexpr uint32_t atSignature = 2;
// These two export errors are reported as withheld, not as a plain failure.
constexpr uint32_t badKeyState = 0x8009000B;
constexpr uint32_t invalidParameter = 87;

CryptoApi& api() { return CryptoApi::current(); }

}  // namespace

KeyContainer::~KeyContainer() {
  if (signatureKey != 0) api().destroyKey(signatureKey);
  if (exchangeKey != 0) api().destroyKey(exchangeKey);
}

// A handle from an earlier call is destroyed before it is replaced. Setting key to 0 matters when
// the fetch fails: the destructor would otherwise destroy the old handle a second time.
bool KeyContainer::getUserKey(uint32_t keySpec, CryptoApi::Key& key, const char* failure, LogBase& log) {
  if (key != 0) api().destroyKey(key);
  key = 0;
  if (api().getUserKey(provHandle, keySpec, key)) return true;
  api().logLastError(log);
  log.logError(failure);
  return false;
}

bool KeyContainer::getExchangeKey(LogBase& log) {
  return getUserKey(atKeyExchange, exchangeKey, "CryptGetUserKey(AT_KEYEXCHANGE) failed.", log);
}

bool KeyContainer::getSignatureKey(LogBase& log) {
  return getUserKey(atSignature, signatureKey, "CryptGetUserKey(AT_SIGNATURE) failed.", log);
}

bool KeyContainer::GetPrivateKeyToDER(bool exchange, DataBuffer& out, bool& withheld, LogBase& log) {
  // Wiped, not just emptied, since the buffer may still hold a private key from an earlier call.
  out.secureClear();
  LogContextScope scope(log, "GetPrivateKeyToDER", true);
  log.logDataLong("bExchangeKey", exchange ? 1 : 0);
  if (exchange ? !getExchangeKey(log) : !getSignatureKey(log)) {
    log.logError(exchange ? "Failed to access private key (1)" : "Failed to access private key (2)");
    return false;
  }
  if (exportPrivateKeyBlobToDer(exchange ? exchangeKey : signatureKey, out, withheld, log)) return true;
  log.logError("(warning) Cannot export private key.");
  return false;
}

// The caller owns the returned container and must delete it.
KeyContainer* openCertKeyContainer(MsCertificate& cert, LogBase& log) {
  LogContextScope scope(log, "openCertKeyContainer", true);
  KeyContainer* container = new KeyContainer;
  uint32_t keySpec = 0;
  if (!cert.acquirePrivateKey(container->provHandle, keySpec, log)) {
    delete container;
    return nullptr;
  }
  container->opened = true;
  // The results of these two lookups are not checked: once the key is acquired the container
  // counts as opened, with or without its name.
  cert.isMachineKeyset(container->machineKeyset, log);
  cert.getKeyContainerName(container->keyContainerName, log);
  return container;
}

bool exportPrivateKeyBlobToDer(CryptoApi::Key key, DataBuffer& out, bool& withheld, LogBase& log) {
  withheld = false;
  out.secureClear();
  if (key == 0) {
    log.logError("No key");
    return false;
  }
  DataBuffer blob;
  if (!api().exportPrivateKeyBlob(key, blob)) {
    // Read before anything is logged, because a later system call could replace the last error.
    uint32_t error = api().lastError();
    if (error == badKeyState) {
      log.logError(
          "(warning) Cannot access private key because when installed, "
          "it was not marked as exportable.");
      log.logError("(optional) Re-install the certificate and private key from a PFX.");
      log.logError("(optional) Make sure to mark the key as exportable.");
      withheld = true;
    } else if (error == invalidParameter) {
      withheld = true;
      api().logLastError(log);
      log.logError("(warning) Cannot export private key blob (10)");
    } else {
      api().logLastError(log);
      log.logError("Failed to access private key blob (7)");
    }
    return false;
  }
  bool converted = privateKeyBlobToDer(blob, out, log);
  // The blob holds the private key in the clear, so it is wiped whether or not the conversion
  // worked.
  blob.secureClear();
  return converted;
}
