/*
 * Finds certificate texts and encrypted private keys in two string maps and decrypts the keys it
 * finds. Entries named by serial and issuer and those named by subject key identifier share the
 * maps and are told apart by the form of the map key. A private key goes from its base64 text
 * through decryptKeyText to decryptWithPassword, with the password that setKeyPassword stored, so
 * the password must be set before a key is asked for.
 */
#include "mail/pki/XCertCache.h"

#include <string>

#include "mail/core/LogBase.h"
#include "mail/pki/CryptoApi.h"

namespace {

constexpr uint32_t bucketCount = 64;
// Key length for decryptWithPassword; it must be the length the stored keys were encrypted with.
constexpr int keyBits = 128;
const char subjectKeyIdPrefix[] = "SubjectKeyId:";

// Null counts as empty: serial 0A and issuer Root give "0A:Root", and without an issuer the result
// is "0A:".
std::string serialKey(const char* serial, const char* issuerCN) {
  return std::string(serial != nullptr ? serial : "") + ":" + (issuerCN != nullptr ? issuerCN : "");
}

}  // namespace

XCertCache::XCertCache() : certMap_(bucketCount), keyMap_(bucketCount) {}

XCertCache::~XCertCache() { keyPassword_.secureClear(); }

bool XCertCache::addCertText(const char* mapKey, const char* text) { return certMap_.insertString(mapKey, text); }

bool XCertCache::addKeyText(const char* mapKey, const char* base64Key) {
  return keyMap_.insertString(mapKey, base64Key);
}

void XCertCache::setKeyPassword(const char* text) {
  DataBuffer plain;
  plain.appendStr(text != nullptr ? text : "");
  keyPassword_.secureClear();
  // The flag records which form keyPassword_ now holds, since getKeyPassword may unseal it only if
  // sealing took place.
  keyPasswordSealed_ = CryptoApi::current().protectData(plain, keyPassword_);
  if (!keyPasswordSealed_) keyPassword_.append(plain);
  plain.secureClear();
}

void XCertCache::getKeyPassword(StringBuffer& out) {
  out.secureClear();
  DataBuffer plain;
  if (keyPasswordSealed_)
    CryptoApi::current().unprotectData(keyPassword_, plain);
  else
    plain.append(keyPassword_);
  out.appendN(reinterpret_cast<const char*>(plain.getData()), int(plain.getSize()));
  plain.secureClear();
  // The stored text is not reordered; this happens on each read, so what callers receive differs
  // from what setKeyPassword was given.
  out.scrambleBytes();
}

bool XCertCache::lookupWithZeroRetry(HashMap& map, const char* serial, const char* issuerCN, StringBuffer& out,
                                     const char* dataName, LogBase& log, bool verbose) {
  std::string key = serialKey(serial, issuerCN);
  if (verbose) log.logData(dataName, key.c_str());
  out.clear();
  if (map.lookupString(key.c_str(), out)) return true;
  // A serial written with a leading zero byte is stored without it.
  return key.compare(0, 2, "00") == 0 && map.lookupString(key.c_str() + 2, out);
}

bool XCertCache::decryptKeyText(const StringBuffer& text, DataBuffer& key, LogBase& log, bool verbose) {
  DataBuffer encrypted;
  encrypted.appendEncoded(text.getString(), "base64");
  StringBuffer password;
  getKeyPassword(password);
  decryptWithPassword(keyBits, password.getString(), encrypted.getData(), encrypted.getSize(), key, log);
  password.secureClear();
  if (verbose) log.logInfo("Key found!");
  return true;
}

bool XCertCache::findPrivateKey(const char* serial, const char* issuerCN, DataBuffer& key, LogBase& log, bool verbose) {
  // Wiped before the search, so that a miss does not leave an earlier key with the caller.
  key.secureClear();
  StringBuffer text;
  // An entry with empty text counts as missing.
  if (!lookupWithZeroRetry(keyMap_, serial, issuerCN, text, "findPrivateKey", log, verbose) || text.getSize() == 0) {
    if (verbose) log.logError("Key not found in hash map.");
    return false;
  }
  return decryptKeyText(text, key, log, verbose);
}

bool XCertCache::findPrivateKeyBySubjectId(const char* subjectKeyId, DataBuffer& key, LogBase& log, bool verbose) {
  key.secureClear();
  // The identifier is compared as text, so it must come in the same encoding the map's keys were
  // written in.
  std::string mapKey = std::string(subjectKeyIdPrefix) + (subjectKeyId != nullptr ? subjectKeyId : "");
  if (verbose) log.logData("findPrivateKeyBySubjectId", mapKey.c_str());
  StringBuffer text;
  if (!keyMap_.lookupString(mapKey.c_str(), text) || text.getSize() == 0) {
    if (verbose) log.logError("Key not found in hash map. (using subjectKeyId)");
    return false;
  }
  return decryptKeyText(text, key, log, verbose);
}

bool XCertCache::findCert(const char* serial, const char* issuerCN, StringBuffer& out, LogBase& log, bool verbose) {
  return lookupWithZeroRetry(certMap_, serial, issuerCN, out, "findCert", log, verbose);
}

bool XCertCache::findCertBySubjectKeyId(const char* subjectKeyId, StringBuffer& out, LogBase& log, bool verbose) {
  std::string mapKey = std::string(subjectKeyIdPrefix) + (subjectKeyId != nullptr ? subjectKeyId : "");
  if (verbose) log.logData("findCertBySubjectKeyId", mapKey.c_str());
  out.clear();
  return certMap_.lookupString(mapKey.c_str(), out);
}

bool XCertCache::getCertDer(const char* serial, const char* issuerCN, DataBuffer& der, LogBase& log, bool verbose) {
  der.clear();
  StringBuffer text;
  if (findCert(serial, issuerCN, text, log, verbose)) extractCompressedDer(text, der);
  // The size is the result: der was cleared first, so a missing entry, a text without the element
  // and XML that does not load all end as false.
  return der.getSize() != 0;
}

bool XCertCache::getCertDerBySubjectKeyId(const char* subjectKeyId, DataBuffer& der, LogBase& log, bool verbose) {
  der.clear();
  StringBuffer text;
  if (findCertBySubjectKeyId(subjectKeyId, text, log, verbose)) extractCompressedDer(text, der);
  return der.getSize() != 0;
}
