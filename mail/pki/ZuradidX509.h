#pragma once

#include <cstdint>

#include "mail/core/ClsXml.h"
#include "mail/core/DataBuffer.h"
#include "mail/core/StringBuffer.h"
#include "mail/core/XString.h"
#include "mail/core/ZuradidCritSec.h"
#include "mail/core/ZuradidObject.h"

class Asn1;
class LogBase;

// One X.509 certificate: its DER and the same certificate in the XML form, every field read by a path.
// Each reading operation holds the lock and leaves the document's cursor at the root.
class ZuradidX509 : public ZuradidObject, public ZuradidCritSec {
 public:
  ZuradidX509() = default;
  ~ZuradidX509() override = default;

  // False, leaving the object empty, when the DER is no certificate.
  bool loadDer(const DataBuffer& der, LogBase& log, bool verbose);
  // A certificate, or the first certificate of a PKCS #7 bundle; the stored DER stays the whole input.
  // True for anything that decodes.
  bool loadAnyDer(const uint8_t* bytes, uint32_t length, LogBase& log, bool verbose);
  // Not locked: must not run beside a load of the same object.
  void getCertDer(DataBuffer& out) const;

  // Appends the serial in upper-case hex, padded to an even length.
  bool getSerialNumber(XString& out, LogBase& log);
  bool getSerialHex(XString& out, LogBase& log);

  // The first attribute of that type in the name, whatever string kind holds it.
  bool getIssuerPart(const char* oid, XString& out, LogBase& log);
  bool getSubjectPart(const char* oid, XString& out, LogBase& log);
  bool getIssuerC(XString& out, LogBase& log);
  bool getIssuerS(XString& out, LogBase& log);
  bool getIssuerL(XString& out, LogBase& log);
  bool getIssuerO(XString& out, LogBase& log);
  bool getIssuerOU(XString& out, LogBase& log);
  bool getIssuerCN(XString& out, LogBase& log);
  bool getIssuerE(XString& out, LogBase& log);
  bool getSubjectCN(XString& out, LogBase& log);

  // The subjectPublicKey bits; for RSA the DER of the RSAPublicKey.
  bool getPublicKeyDer(DataBuffer& out, LogBase& log);
  // The subject (true) or issuer name as text, parts in the order of the encoding.
  bool getDN(bool subject, bool withNames, XString& out, LogBase& log);
  // The name as a new tree (the caller's), or null.
  Asn1* getDnAsn(bool subject, LogBase& log);

  // The extnValue bytes of the extension with that OID.
  bool getExtensionDer(const char* oid, DataBuffer& out, LogBase& log);
  bool getExtensionXml(const char* oid, StringBuffer& out, LogBase& log, bool verbose);

  // Serial compared without regard to case, then the issuer's common name exactly.
  bool matchesIssuerAndSerial(const char* issuerCommonName, const char* serialHex, LogBase& log);

 private:
  bool loadXmlOf(const DataBuffer& der, LogBase& log, bool verbose);
  bool moveToName(bool subject, LogBase& log);
  bool namePart(bool subject, const char* oid, XString& out, LogBase& log);
  bool serialText(XString& out, LogBase& log);
  void clear();

  DataBuffer der_;
  ClsXml document_;
};
