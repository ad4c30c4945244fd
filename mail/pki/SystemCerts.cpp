/*
 * Finds private keys and certificates by serial number and issuer, or by subject key identifier.
 * Each search asks the preset certificate first, then the XCertCache if one is set, and last the
 * certificate stores through SearchRegistryCertificateStores. The store openers fill their members
 * once, and the stores stay open until the destructor. A withheld flag travels back with key
 * searches to tell a key that exists but cannot be handed out from one that was not found.
 */
#include "mail/pki/SystemCerts.h"

#include <memory>
#include <string>

#include "mail/core/LogBase.h"
#include "mail/core/LogNull.h"
#include "mail/pki/Asn1.h"
#include "mail/pki/Certificate.h"
#include "mail/pki/CertificateIdentifier.h"
#include "mail/pki/CertificateStore.h"
#include "mail/pki/DistinguishedNameMatch.h"
#include "mail/pki/XCertCache.h"

namespace {

const char addressBookPath[] = "Software/Microsoft/SystemCertificates/AddressBook";

// The cache is keyed by the issuer's common name as text, read here from the name's DER whichever
// string type holds it.
bool commonNameOf(const DataBuffer& issuerDer, std::string& out) {
  // Decoding problems are kept out of the log; a name that does not decode just yields false.
  LogNull quiet;
  std::unique_ptr<Asn1> name(decodeDerToAsn(issuerDer.getData(), issuerDer.getSize(), nullptr, quiet));
  for (int i = 0; name && i < name->getNumChildren(); ++i) {
    Asn1* set = name->getChild(i);
    Asn1* pair = set != nullptr ? set->getChild(0) : nullptr;
    Asn1* type = pair != nullptr ? pair->getChild(0) : nullptr;
    Asn1* value = pair != nullptr ? pair->getChild(1) : nullptr;
    StringBuffer oid;
    if (type == nullptr || value == nullptr || !type->getOidText(oid) || !oid.equals("2.5.4.3")) continue;
    if (directoryStringText(*value, out)) return true;
    const uint8_t* content = value->getContent();
    // A value directoryStringText does not convert is taken byte for byte, so the lookup can still
    // be tried.
    out.assign(content != nullptr ? reinterpret_cast<const char*>(content) : "", value->getLength());
    return true;
  }
  return false;
}

// Store is a reference to the member, so the opened store is remembered there. If the opener gives
// null, the next call tries again.
void openOnce(CertificateStore*& store, CertificateStore* (*opener)(bool, LogBase*), LogBase& log) {
  if (store == nullptr) store = opener(true, &log);
}

void openRegistryOnce(CertificateStore*& store, CertificateStore* (*opener)(const char*, bool, LogBase*),
                      LogBase& log) {
  if (store == nullptr) store = opener(addressBookPath, true, &log);
}

}  // namespace

// The stores, opened or still null, and the preset certificate are owned and deleted; xcertCache_
// is not deleted here.
SystemCerts::~SystemCerts() {
  for (CertificateStore* store : {myCurrentUser_, myLocalMachine_, addressBookLocalMachine_, addressBookCurrentUser_,
                                  caLocalMachine_, caCurrentUser_, rootLocalMachine_, rootCurrentUser_})
    delete store;
  delete presetCert_;
}

// Takes ownership of cert and deletes the one held before, so cert must be a different object;
// null just removes the preset.
void SystemCerts::setPresetCert(Certificate* cert) {
  delete presetCert_;
  presetCert_ = cert;
}

// True is returned whether or not a store opened, so users of the members must test them for null.
// The three functions below do the same.
bool SystemCerts::openMyStores(LogBase& log) {
  openOnce(myCurrentUser_, CertificateStore::openMyCurrentUser, log);
  openOnce(myLocalMachine_, CertificateStore::openMyLocalMachine, log);
  return true;
}

bool SystemCerts::openAddressBookStores(LogBase& log) {
  openRegistryOnce(addressBookLocalMachine_, CertificateStore::openRegistryLocalMachine, log);
  openRegistryOnce(addressBookCurrentUser_, CertificateStore::openRegistryCurrentUser, log);
  return true;
}

bool SystemCerts::openCaStores(LogBase& log) {
  openOnce(caLocalMachine_, CertificateStore::openCaLocalMachine, log);
  openOnce(caCurrentUser_, CertificateStore::openCaCurrentUser, log);
  return true;
}

bool SystemCerts::openRootStores(LogBase& log) {
  openOnce(rootLocalMachine_, CertificateStore::openRootLocalMachine, log);
  openOnce(rootCurrentUser_, CertificateStore::openRootCurrentUser, log);
  return true;
}

// Serial and issuer must both agree, because a serial number is unique only within its issuer.
bool SystemCerts::presetMatches(const char* serialHex, const DataBuffer& issuerDer) {
  if (presetCert_ == nullptr || serialHex == nullptr) return false;
  LogNull quiet;
  XString serial;
  if (!presetCert_->getSerialNumber(serial, quiet)) return false;
  // Serials are compared as bytes, without leading zeros: "00A1" and "a1" both become the single
  // byte A1. The last byte is never removed, so a serial of zero stays 00.
  DataBuffer wanted;
  DataBuffer have;
  wanted.appendEncoded(serialHex, "hex");
  have.appendEncoded(serial.getUtf8(), "hex");
  while (wanted.getSize() > 1 && wanted.firstByte() == 0) wanted.removeFromStart(1);
  while (have.getSize() > 1 && have.firstByte() == 0) have.removeFromStart(1);
  DataBuffer certDer;
  CertificateIdentifier own;
  return presetCert_->getDer(certDer) && own.loadFromCertificate(certDer, quiet) &&
         sameDistinguishedName(own.issuerDer(), issuerDer) && have.equals(wanted);
}

// answered tells whether the cache settled the request, with the result returned.
bool SystemCerts::keyFromCache(const char* serialHex, const DataBuffer& issuerDer, DataBuffer& key, DataBuffer* certDer,
                               bool& answered, LogBase& log, bool verbose) {
  // False with answered unset means go on to the stores; false with answered set means the search
  // ends in failure.
  answered = false;
  std::string commonName;
  if (xcertCache_ == nullptr || !commonNameOf(issuerDer, commonName)) return false;
  // An empty key counts as not found, even when the cache reports success.
  if (!xcertCache_->findPrivateKey(serialHex, commonName.c_str(), key, log, verbose) || key.getSize() == 0)
    return false;
  answered = true;
  // A caller that passes no certDer wants only the key. Otherwise a key without its certificate is
  // a failure, and the stores are not asked.
  if (certDer == nullptr || xcertCache_->getCertDer(serialHex, commonName.c_str(), *certDer, log, verbose)) return true;
  log.logError("Found private key, but not certificate.");
  return false;
}

// Succeeds only with the key and, if asked for, the certificate as well. The key may already be
// filled when the DER fails, so callers must go by the result.
bool SystemCerts::keyAndDer(Certificate* cert, DataBuffer& key, DataBuffer* certDer, bool& withheld, LogBase& log) {
  if (!cert->getPrivateKey(key, withheld, log)) return false;
  return certDer == nullptr || cert->getDer(*certDer);
}

bool SystemCerts::getPresetCertPrivateKey(DataBuffer& key, DataBuffer* certDer, bool& withheld, LogBase& log) {
  withheld = false;
  key.secureClear();
  return presetCert_ != nullptr && keyAndDer(presetCert_, key, certDer, withheld, log);
}

// The key is emptied first so that one left from an earlier search cannot pass for the answer. A
// preset certificate that matches but gives no key does not end the search; the cache and the
// stores are still tried.
bool SystemCerts::findPrivateKey(const char* serialHex, const DataBuffer& issuerDer, DataBuffer& key,
                                 DataBuffer* certDer, bool& withheld, LogBase& log, bool verbose) {
  withheld = false;
  key.secureClear();
  if (presetMatches(serialHex, issuerDer) && keyAndDer(presetCert_, key, certDer, withheld, log)) return true;
  bool answered = false;
  bool cached = keyFromCache(serialHex, issuerDer, key, certDer, answered, log, verbose);
  if (answered) return cached;
  std::unique_ptr<Certificate> found(
      SearchRegistryCertificateStores(serialHex, issuerDer, true, false, withheld, log, verbose));
  if (!found) return false;
  // A separate flag keeps what the store search reported in withheld from being overwritten; the
  // two are joined below.
  bool keyWithheld = false;
  if (keyAndDer(found.get(), key, certDer, keyWithheld, log)) return true;
  log.logError("No private key available");
  withheld = withheld || keyWithheld;
  return false;
}

// Same order of places as findPrivateKey, but the identifier is compared as decoded bytes, so no
// issuer or common name is needed.
bool SystemCerts::findPrivateKeyBySubjectKeyId(const char* subjectKeyIdBase64, DataBuffer& key, DataBuffer* certDer,
                                               bool& withheld, LogBase& log, bool verbose) {
  withheld = false;
  key.secureClear();
  if (presetCert_ != nullptr && subjectKeyIdBase64 != nullptr) {
    DataBuffer wanted;
    DataBuffer have;
    // Most messages need another certificate than the preset one, so a preset without this
    // identifier is not worth a log entry.
    LogNull quiet;
    if (wanted.appendEncoded(subjectKeyIdBase64, "base64") && presetCert_->getSubjectKeyId(have, quiet) &&
        have.equals(wanted) && keyAndDer(presetCert_, key, certDer, withheld, log))
      return true;
  }
  if (xcertCache_ != nullptr && xcertCache_->findPrivateKeyBySubjectId(subjectKeyIdBase64, key, log, verbose) &&
      key.getSize() != 0) {
    if (certDer == nullptr || xcertCache_->getCertDerBySubjectKeyId(subjectKeyIdBase64, *certDer, log, verbose))
      return true;
    log.logError("Found private key using subject key identifier, but not certificate.");
    // As in keyFromCache, a cached key without its certificate ends the search here.
    return false;
  }
  std::unique_ptr<Certificate> found(
      SearchRegistryCertificateStores(subjectKeyIdBase64, true, false, withheld, log, verbose));
  if (!found) return false;
  bool keyWithheld = false;
  if (keyAndDer(found.get(), key, certDer, keyWithheld, log)) return true;
  log.logError("No private key available");
  withheld = withheld || keyWithheld;
  return false;
}

bool SystemCerts::findCertificate(const char* serialHex, const DataBuffer& issuerDer, DataBuffer& certDer, LogBase& log,
                                  bool verbose) {
  certDer.clear();
  // A matching preset is final: if its DER cannot be had, the result is false without a look at
  // the cache or the stores.
  if (presetMatches(serialHex, issuerDer)) return presetCert_->getDer(certDer);
  std::string commonName;
  // A cache miss is no failure here; the stores are searched next.
  if (xcertCache_ != nullptr && commonNameOf(issuerDer, commonName) &&
      xcertCache_->getCertDer(serialHex, commonName.c_str(), certDer, log, verbose))
    return true;
  // Needed only for the call; no key is wanted, so its value is dropped.
  bool withheld = false;
  std::unique_ptr<Certificate> found(
      SearchRegistryCertificateStores(serialHex, issuerDer, false, true, withheld, log, verbose));
  return found && found->getDer(certDer);
}
