/*
 * Fetches the certificate's private key, from the copy held in the object or else by export from
 * the system, trying the signing key before the key exchange key.
 */
#include "mail/pki/Certificate.h"

#include "mail/core/LogBase.h"
#include "mail/pki/CryptoSettings2.h"
#include "mail/pki/MsCertificate.h"

bool Certificate::getPrivateKey(DataBuffer& key, bool& withheld, LogBase& log) {
  if (getPrivateKeyForKind(key, withheld, false, log)) return true;
  return getPrivateKeyForKind(key, withheld, true, log);
}

bool Certificate::getPrivateKeyForKind(DataBuffer& key, bool& withheld, bool keyExchange, LogBase& log) {
  withheld = false;
  key.secureClear();
  if (privateKeyDer_.getSize() != 0) return key.append(privateKeyDer_);
  log.logInfo("Getting private key via Crypto API...");
  if (!ensureMsCertificate(log)) return false;
  log.logInfo(keyExchange ? "Getting private key for key exchange (i.e. encryption)"
                          : "Getting private key for signing");
  // Has to come before checkPrivateKey and the export, so that both work on the kind of key chosen
  // here.
  msCert_->setKeySpecExchange(keyExchange);
  CryptoSettings2 settings;
  if (!msCert_->checkPrivateKey(settings, log)) return false;
  // Exports into the member, not into key, so the next call is answered from privateKeyDer_
  // without going to the system.
  if (msCert_->exportPrivateKeyToDer(false, privateKeyDer_, withheld, log)) {
    key.append(privateKeyDer_);
    return true;
  }
  keyWithheld_ = withheld;
  return false;
}
