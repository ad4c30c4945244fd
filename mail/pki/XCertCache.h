#pragma once

#include "mail/core/DataBuffer.h"
#include "mail/core/HashMap.h"
#include "mail/core/StringBuffer.h"

class LogBase;

// Certificates and encrypted private keys kept beside the system stores, as text keyed by
// "serial:issuer common name" or "SubjectKeyId:" and the identifier. The key password is held sealed by
// the system for the current user where the system can seal, and only in memory elsewhere.
class XCertCache {
 public:
  XCertCache();
  virtual ~XCertCache();
  XCertCache(const XCertCache&) = delete;
  XCertCache& operator=(const XCertCache&) = delete;

  // Filling, for the cache's owner: the texts exactly as the cache file holds them.
  bool addCertText(const char* mapKey, const char* text);
  bool addKeyText(const char* mapKey, const char* base64Key);
  void setKeyPassword(const char* text);

  bool findPrivateKeyBySubjectId(const char* subjectKeyId, DataBuffer& key, LogBase& log, bool verbose);
  bool findPrivateKey(const char* serial, const char* issuerCN, DataBuffer& key, LogBase& log, bool verbose);
  bool findCert(const char* serial, const char* issuerCN, StringBuffer& out, LogBase& log, bool verbose);
  bool findCertBySubjectKeyId(const char* subjectKeyId, StringBuffer& out, LogBase& log, bool verbose);
  bool getCertDer(const char* serial, const char* issuerCN, DataBuffer& der, LogBase& log, bool verbose);
  bool getCertDerBySubjectKeyId(const char* subjectKeyId, DataBuffer& der, LogBase& log, bool verbose);

  // The text the key password is made of, reordered as the cache's writer made it.
  void getKeyPassword(StringBuffer& out);

 private:
  bool lookupWithZeroRetry(HashMap& map, const char* serial, const char* issuerCN, StringBuffer& out,
                           const char* dataName, LogBase& log, bool verbose);
  bool decryptKeyText(const StringBuffer& text, DataBuffer& key, LogBase& log, bool verbose);

  HashMap certMap_;
  HashMap keyMap_;
  DataBuffer keyPassword_;
  bool keyPasswordSealed_ = false;
};

// The certificate DER inside the text's "<compressedDer>" element: base64, then inflated.
void extractCompressedDer(const StringBuffer& text, DataBuffer& der);
// AES in CBC mode with a zero IV and a key made from the password text; the padding is removed.
bool decryptWithPassword(int keyBits, const char* password, const uint8_t* data, uint32_t length, DataBuffer& out,
                         LogBase& log);
