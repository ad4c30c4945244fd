#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "mail/core/DataBuffer.h"

class LogBase;

// The parts of a DER certificate that a server check needs: the signed bytes and their signature, the
// two names as encoded, the validity period, the CA flag and the subject alternative names.
class TlsCertificateFields {
 public:
  // False, with the reason logged, for DER that is not a certificate.
  bool parse(const DataBuffer& der, LogBase& log);

  // The hash id of the RSA signature algorithm, 0 for any other algorithm.
  int signatureHashId() const;
  bool validAt(int64_t unixTime) const { return unixTime >= notBefore && unixTime <= notAfter; }
  bool issuedBy(const TlsCertificateFields& issuer) const { return issuerName == issuer.subjectName; }

  DataBuffer der;
  DataBuffer signedPart;  // the tbsCertificate element, header included
  DataBuffer signatureOid;
  DataBuffer signature;
  std::string issuerName;  // DER bytes
  std::string subjectName;
  int64_t notBefore = 0;
  int64_t notAfter = 0;
  bool isCa = false;
  std::vector<std::string> dnsNames;
  std::vector<std::string> ipAddresses;  // 4 or 16 bytes each

 private:
  bool parseSigned(const uint8_t* bytes, uint32_t length, LogBase& log);
  bool parseExtensions(const uint8_t* bytes, uint32_t length, LogBase& log);
  void parseAltNames(const uint8_t* bytes, uint32_t length, LogBase& log);
  void parseBasicConstraints(const uint8_t* bytes, uint32_t length, LogBase& log);
};
