/*
 * Reads and writes the body of a TLS Certificate message, a three-byte total followed by
 * certificates that each have a three-byte length. parse checks these lengths, logs what it can
 * read of each certificate and keeps its DER bytes in certificates, where getCount and getCertDer
 * find them. build and buildEmpty are static and write a message without touching that list.
 */
#include "mail/net/TlsCertificates.h"

#include "mail/core/LogBase.h"
#include "mail/core/LogContextScope.h"
#include "mail/core/XString.h"
#include "mail/net/TlsWire.h"
#include "mail/pki/ZuradidX509.h"

namespace {

// For the log only: a certificate that cannot be loaded ends the logging here, but parse keeps its
// bytes all the same.
void logCertificate(const DataBuffer& der, LogBase& log) {
  LogContextScope context(log, "Certificate", true);
  log.logDataLong("derSize", int32_t(der.getSize()));
  ZuradidX509 certificate;
  if (!certificate.loadDer(der, log, false)) return;
  XString subject;
  if (certificate.getSubjectCN(subject, log)) log.logData("certSubjectCN", subject.getUtf8());
  XString issuer;
  if (certificate.getIssuerCN(issuer, log)) log.logData("certIssuerCN", issuer.getUtf8());
}

}  // namespace

bool TlsCertificates::parse(const uint8_t* body, uint32_t length, LogBase& log) {
  LogContextScope context(log, "ProcessCertificates", true);
  if (length <= 2) {
    log.logError("Zero-length Certificate message");
    return false;
  }
  // The total leaves out its own three bytes: certificates of 500 and 900 bytes give 1406 in a
  // body of 1409.
  if (length < 3 || TlsWire::readUint24(body) != length - 3) {
    log.logError("Total certificate message length is incorrect.");
    return false;
  }
  for (uint32_t at = 3; at < length;) {
    if (length - at < 3) {
      log.logError("Certificate message too short (1)");
      return false;
    }
    uint32_t size = TlsWire::readUint24(body + at);
    at += 3;
    if (size > length - at) {
      log.logError("Certificate message too short (2)");
      return false;
    }
    std::unique_ptr<DataBuffer> der(new DataBuffer());
    if (!der->appendBytes(body + at, size)) return false;
    logCertificate(*der, log);
    certificates.push_back(std::move(der));
    at += size;
  }
  log.logDataLong("NumCertificates", getCount());
  // A list with no certificates parses successfully, so the caller has to look at getCount.
  if (certificates.empty()) log.logInfo("Warning, no certificates were received!");
  return true;
}

bool TlsCertificates::buildEmpty(DataBuffer& out) {
  DataBuffer body;
  TlsWire::appendUint24(body, 0);
  return TlsWire::appendHandshake(out, certificate, body);
}

bool TlsCertificates::build(const std::vector<DataBuffer>& chain, DataBuffer& out) {
  DataBuffer list;
  // The list is built first because its total length goes in front of it. out is written only by
  // the last step, so an earlier failure leaves it as it was.
  for (const DataBuffer& der : chain) {
    if (!TlsWire::appendUint24(list, der.getSize()) || !list.append(der)) return false;
  }
  DataBuffer body;
  return TlsWire::appendUint24(body, list.getSize()) && body.append(list) &&
         TlsWire::appendHandshake(out, certificate, body);
}

// Adds to out without clearing it, so what out already holds stays in front.
bool TlsCertificates::getCertDer(int index, DataBuffer& out) const {
  if (index < 0 || index >= getCount()) return false;
  return out.append(*certificates[size_t(index)]);
}
