#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "mail/core/DataBuffer.h"
#include "mail/net/TlsNameConstraints.h"

class LogBase;

// The parts of a DER certificate that a server check needs: the signed bytes and their signature, the
// two names as encoded, the validity period, the public key, and the extensions a path check reads.
// An extension this class knows but cannot read fails the parse, so it can never pass for absent.
class TlsCertificateFields {
 public:
  // Key usage bits, as the first byte of the bit string holds them.
  static constexpr uint32_t digitalSignature = 0x80;
  static constexpr uint32_t keyEncipherment = 0x20;
  static constexpr uint32_t keyCertSign = 0x04;

  // False, with the reason logged, for DER that is not a certificate.
  bool parse(const DataBuffer& der, LogBase& log);

  // The hash id of the RSA signature algorithm, 0 for any other algorithm.
  int signatureHashId() const;
  // Signed with MD2, MD5 or SHA-1, which a forger can match.
  bool weakSignature() const;
  bool validAt(int64_t unixTime) const { return unixTime >= notBefore && unixTime <= notAfter; }
  // The issuer's subject is this certificate's issuer name, however either writes it.
  bool issuedBy(const TlsCertificateFields& issuer) const;
  bool allowsKeyUsage(uint32_t bit) const { return !hasKeyUsage || (keyUsage & bit) != 0; }
  bool allowsServerAuthentication() const { return !hasExtendedKeyUsage || serverAuthentication; }

  DataBuffer der;
  DataBuffer signedPart;  // the tbsCertificate element, header included
  DataBuffer signatureOid;
  DataBuffer signature;
  DataBuffer rsaPublicKey;  // the RSAPublicKey of an RSA key, empty for a key of another kind
  std::string issuerName;   // DER bytes
  std::string subjectName;
  int64_t notBefore = 0;
  int64_t notAfter = 0;
  bool isCa = false;
  int pathLength = -1;  // -1 without a limit
  bool hasKeyUsage = false;
  uint32_t keyUsage = 0;
  bool hasExtendedKeyUsage = false;
  bool serverAuthentication = false;
  bool unknownCriticalExtension = false;
  uint32_t rsaKeyBits = 0;  // 0 for a key of another kind
  std::vector<std::string> dnsNames;
  std::vector<std::string> ipAddresses;  // 4 or 16 bytes each
  TlsNameConstraints nameConstraints;

 private:
  bool parseSigned(const uint8_t* bytes, uint32_t length, LogBase& log);
  bool parsePublicKey(const uint8_t* bytes, uint32_t length, LogBase& log);
  bool parseExtensions(const uint8_t* bytes, uint32_t length, LogBase& log);
  bool parseExtension(const uint8_t* oid, uint32_t oidLength, bool critical, const uint8_t* value, uint32_t length,
                      LogBase& log);
  bool parseAltNames(const uint8_t* bytes, uint32_t length, LogBase& log);
  bool parseBasicConstraints(const uint8_t* bytes, uint32_t length, LogBase& log);
  bool parseKeyUsage(const uint8_t* bytes, uint32_t length, LogBase& log);
  bool parseExtendedKeyUsage(const uint8_t* bytes, uint32_t length, LogBase& log);

  std::string innerAlgorithm_;  // the signed part's signature AlgorithmIdentifier, as encoded
};
