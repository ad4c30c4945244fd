/*
 * Takes apart the body of a CertificateRequest handshake message. parse moves one offset through
 * the type list, the optional signature schemes and the total length of the names, then leaves the
 * names to parseAuthorities. Each length is checked against the bytes left before it is used.
 * Nothing in the body tells whether the schemes are there, so the caller has to say so through
 * withSignatureSchemes.
 */
#include "mail/net/TlsCertificateRequest.h"

#include "mail/core/LogBase.h"
#include "mail/core/LogContextScope.h"
#include "mail/net/TlsWire.h"
#include "mail/pki/AsnHeader.h"

namespace {

void logCertificateType(int type, LogBase& log) {
  static const char* const names[] = {"Certificate Type: RSA Sign", "Certificate Type: DSS Sign",
                                      "Certificate Type: RSA Fixed DH", "Certificate Type: DSS Fixed DH"};
  // The types count from 1 and the array from 0.
  if (type >= 1 && type <= 4)
    log.logInfo(names[type - 1]);
  else
    log.logDataLong("OtherCertificateType", type);
}

}  // namespace

bool TlsCertificateRequest::parse(const uint8_t* body, uint32_t length, bool withSignatureSchemes, LogBase& log) {
  if (length <= 2) {
    log.logError("Invalid CertificateRequest message");
    return false;
  }
  LogContextScope context(log, "CertificateRequest", true);
  uint32_t typeCount = body[0];
  log.logDataLong("NumCertificateTypes", int32_t(typeCount));
  // The 3 is the count byte and the two-byte length after the types, so two types need at least 5
  // bytes.
  if (typeCount + 3 > length) {
    log.logError("CertificateRequest message too short");
    return false;
  }
  for (uint32_t i = 0; i < typeCount; ++i) {
    logCertificateType(body[1 + i], log);
    // Types past the fourth are logged but not stored.
    if (certTypeCount < maxStoredTypes) certTypes[certTypeCount++] = body[1 + i];
  }
  uint32_t at = 1 + typeCount;
  if (withSignatureSchemes) {
    uint32_t schemesLength = TlsWire::readUint16(body + at);
    // The check above leaves at least two bytes at this offset, so the subtraction cannot wrap.
    // The added 2 keeps room for the names' total: with length 12 and one type, at is 2 and the
    // schemes may take 6 bytes. Schemes are two bytes each, so an odd length is refused.
    if (schemesLength % 2 != 0 || schemesLength + 2 > length - at - 2) {
      log.logError("CertificateRequest message too short");
      return false;
    }
    for (uint32_t i = 0; i < schemesLength; i += 2) signatureSchemes.push_back(TlsWire::readUint16(body + at + 2 + i));
    at += 2 + schemesLength;
  }
  uint32_t total = TlsWire::readUint16(body + at);
  log.logDataLong("totalLen", int32_t(total));
  at += 2;
  // Must match exactly; bytes left over after the names are refused too.
  if (total != length - at) {
    log.logError("CertificateRequest message too short");
    return false;
  }
  if (!parseAuthorities(body + at, total, log)) return false;
  log.logInfo("CertificateRequest message is OK.");
  return true;
}

bool TlsCertificateRequest::parseAuthorities(const uint8_t* bytes, uint32_t length, LogBase& log) {
  for (uint32_t at = 0; at < length;) {
    // The first test must stay in front, since it makes sure there are two bytes to read and keeps
    // the subtraction from wrapping.
    if (length - at < 2 || TlsWire::readUint16(bytes + at) > length - at - 2) {
      log.logError("CertificateRequest message too short");
      return false;
    }
    uint32_t size = TlsWire::readUint16(bytes + at);
    at += 2;
    AsnHeader header;
    // Tag 16 is SEQUENCE, and header and content together must fill the stated size.
    if (!ParseAsnHeader(bytes + at, size, header, log, false) || header.tagNumber != 16 ||
        header.headerLength + header.contentLength != size) {
      log.logError("Invalid DistinguishedName DER");
      return false;
    }
    std::unique_ptr<DataBuffer> name(new DataBuffer());
    name->appendBytes(bytes + at, size);
    authorities.push_back(std::move(name));
    at += size;
  }
  log.logDataLong("NumDistinguishedNames", int32_t(authorities.size()));
  return true;
}
