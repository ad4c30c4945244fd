/*
 * Searches an opened certificate store by walking its enumeration, either for a serial number with
 * an issuer name or for a subject key identifier. Both searches decode the wanted value once,
 * before the walk, and compare it as bytes with one certificate after another until the first
 * match. The matching context leaves the loop unreleased and goes into a new MsCertificate for the
 * caller. Null stands for bad input as well as for no match.
 */
#include "mail/pki/CertificateStore.h"

#include "mail/core/LogBase.h"
#include "mail/core/LogContextScope.h"
#include "mail/pki/DistinguishedNameMatch.h"
#include "mail/pki/MsCertificate.h"

namespace {

CryptoApi& api() { return CryptoApi::current(); }

// The integer's bytes, most significant first, without leading zero bytes.
void significantBytes(const uint8_t* bytes, uint32_t count, DataBuffer& out) {
  // DER puts a zero byte before a positive integer whose top bit is set, so 00 9A 01 and 9A 01
  // must both come out as 9A 01. A serial of zero bytes alone comes out empty.
  uint32_t skip = 0;
  while (skip < count && bytes[skip] == 0) ++skip;
  out.appendBytes(bytes + skip, count - skip);
}

bool serialFromHex(const char* serialHex, DataBuffer& out) {
  DataBuffer bytes;
  if (serialHex == nullptr || !bytes.appendEncoded(serialHex, "hex")) return false;
  significantBytes(bytes.getData(), bytes.getSize(), out);
  return true;
}

bool matches(CryptoApi::CertContext context, const DataBuffer& serial, const DataBuffer& issuerDer,
             StringBuffer& serialText) {
  DataBuffer issuer;
  DataBuffer stored;
  if (!api().issuerAndSerial(context, issuer, stored)) return false;
  // The context gives the serial least significant byte first, the hex text most significant
  // first: 01 9A 00 turns into 00 9A 01 here and into 9A 01 below.
  stored.reverseBytes();
  DataBuffer storedSerial;
  significantBytes(stored.getData(), stored.getSize(), storedSerial);
  serialHexOfContext(context, serialText);
  return storedSerial.equals(serial) && sameDistinguishedName(issuer, issuerDer);
}

}  // namespace

MsCertificate* CertificateStore::findCertBySerialAndIssuer(const char* serialHex, const DataBuffer& issuerDer,
                                                           LogBase& log, bool verbose) {
  if (storeHandle_ == nullptr) return nullptr;
  LogContextScope scope(log, "FindCertBySerialAndIssuer", verbose);
  if (verbose) {
    StringBuffer location;
    getLocationText(location);
    log.logData("CertStoreLocation", location.getString());
    log.logData("serialNumberToFind", serialHex != nullptr ? serialHex : "");
  }
  DataBuffer serial;
  if (!serialFromHex(serialHex, serial)) return nullptr;
  CryptoApi::CertContext context = nullptr;
  // The call releases the previous context, so skipping a certificate needs no free, and nothing
  // is left to release when the loop runs out.
  while ((context = api().nextCertificate(storeHandle_, context)) != nullptr) {
    StringBuffer serialText;
    if (!matches(context, serial, issuerDer, serialText)) continue;
    if (verbose) {
      log.logData("serialNumber", serialText.getString());
      log.logInfo("Found matching certificate.");
    }
    return new MsCertificate(context);
  }
  if (verbose) log.logInfo("Did not find matching certificate.");
  return nullptr;
}

MsCertificate* CertificateStore::findCertBySubjectKeyId(const char* subjectKeyIdBase64, LogBase& log) {
  if (storeHandle_ == nullptr) {
    log.logError("No certificate store opened.");
    return nullptr;
  }
  DataBuffer wanted;
  // An empty identifier is refused because keyId starts out empty below and would equal it for a
  // certificate that fills in none.
  if (subjectKeyIdBase64 == nullptr || !wanted.appendEncoded(subjectKeyIdBase64, "base64") || wanted.getSize() == 0)
    return nullptr;
  CryptoApi::CertContext context = nullptr;
  while ((context = api().nextCertificate(storeHandle_, context)) != nullptr) {
    DataBuffer keyId;
    DataBuffer authorityKeyId;
    getKeyIdentifiers(context, keyId, authorityKeyId);
    if (keyId.equals(wanted)) return new MsCertificate(context);
  }
  return nullptr;
}
