#pragma once

#include "mail/core/DataBuffer.h"
#include "mail/core/StringBuffer.h"

class Asn1;
class LogBase;

// Names the certificate of a signer or a recipient: by issuer and serial number, or by subject key
// identifier. A certificate matches only when its issuer is the same name (whatever string types
// either writes it in) and its serial the same bytes, or when its subject key identifier extension
// holds the same identifier.
class CertificateIdentifier {
 public:
  // Reads an IssuerAndSerialNumber SEQUENCE or a [0] subject key identifier.
  bool loadAsn(const Asn1* node, LogBase& log);
  // Takes the issuer and serial number of a certificate.
  bool loadFromCertificate(const DataBuffer& certificateDer, LogBase& log);
  bool matches(const DataBuffer& certificateDer, LogBase& log) const;
  // The IssuerAndSerialNumber SEQUENCE, a new tree (the caller's), or null.
  Asn1* toAsn(LogBase& log) const;
  bool byKeyIdentifier() const { return keyIdentifier_.getSize() != 0; }
  // Content bytes of the serial INTEGER, as the message carries them.
  const DataBuffer& serial() const { return serial_; }
  // The serial as upper-case hex, as the message carries it (leading zero bytes kept).
  void serialHex(StringBuffer& out) const;
  // The DER of the issuer's Name; empty for a key identifier.
  const DataBuffer& issuerDer() const { return issuerDer_; }
  const DataBuffer& keyIdentifier() const { return keyIdentifier_; }
  void logIdentity(LogBase& log) const;

 private:
  bool matchesIssuerAndSerial(const Asn1* tbs, int serialIndex, LogBase& log) const;
  bool matchesKeyIdentifier(const Asn1* tbs, LogBase& log) const;

  DataBuffer issuerDer_;
  DataBuffer serial_;
  DataBuffer keyIdentifier_;
};
