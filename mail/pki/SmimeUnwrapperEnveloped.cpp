/*
 * Takes off one application/pkcs7-mime layer: the body is loaded as PKCS7, decrypted or, where it
 * proves to be signed, verified, and the part is replaced by the MIME that came out. Counts,
 * certificates and failures go into the UnwrapInfo. A failure returns false and leaves the part as
 * it was; success returns true, which sends the loop in unwrapLayers round again on the new
 * content.
 */
#include "mail/pki/SmimeUnwrapper.h"

#include <memory>

#include "mail/core/LogBase.h"
#include "mail/core/LogContextScope.h"
#include "mail/core/StringBuffer.h"
#include "mail/core/XString.h"
#include "mail/mime/MimeMessage2.h"
#include "mail/pki/Certificate.h"
#include "mail/pki/CryptoApi.h"
#include "mail/pki/Pkcs7.h"
#include "mail/pki/UnwrapInfo.h"

namespace {

void logCertificate(Certificate& cert, LogBase& log) {
  XString issuer, subject;
  cert.getIssuerDN(issuer, log);
  cert.getSubjectDN(subject, log);
  log.logData("cert_issuer", issuer.getUtf8());
  log.logData("cert_subject", subject.getUtf8());
}

// Content that came as a document named "x.pdf.p7m" is that document, not MIME: it is given a header of
// its own, named without the ".p7m".
void wrapNamedDocument(const MimeMessage2& part, const DataBuffer& content, DataBuffer& mime, LogBase& log) {
  StringBuffer name;
  part.getNameParam(name);
  if (name.endsWithIgnoreCase(".p7m")) name.replaceAllOccurances(".p7m", "");
  StringBuffer type;
  // "report.pdf.p7m" has become "report.pdf" and gets a type from its ending; "smime.p7m" has
  // become "smime", has no dot left, keeps an empty type and is passed on as MIME.
  if (name.containsChar('.')) MimeMessage2::contentTypeFromFilename(name.getString(), type, log);
  if (type.getSize() == 0 || type.containsSubstringNoCase("mime")) {
    mime.append(content);
    return;
  }
  log.logInfo("Unwrapped non-MIME document.");
  log.logData("name", name.getString());
  log.logData("contentType", type.getString());
  StringBuffer header;
  header.append("Content-Type: ");
  header.append(type.getString());
  header.append("\r\nContent-Transfer-Encoding: base64\r\nContent-Disposition: attachment; filename=\"");
  header.append(name.getString());
  header.append("\"\r\n\r\n");
  DataBuffer::getEncoded("base64", content.getData(), content.getSize(), header);
  mime.appendStr(header.getString());
}

}  // namespace

bool SmimeUnwrapper::unenvelopeMime(MimeMessage2& part, UnwrapInfo& info, bool& wasSigned, LogBase& log, bool verbose) {
  wasSigned = false;
  info.hadSecurityLayer = true;
  LogContextScope scope(log, "unenvelopeMime", verbose);
  Pkcs7 pkcs7;
  pkcs7.setSystemCerts(&certs_);
  bool gost = false;
  bool loaded = false;
  {
    LogContextScope loadScope(log, "loadPkcs7Der_3", true);
    loaded = pkcs7.ExtractCertsFromSignedData1(part.getMimeBodyDb(), nullptr, gost, log, verbose);
  }
  if (!loaded) {
    log.logError("Not PKCS7 DER");
    info.allDecrypted = false;
    return false;
  }
  DataBuffer content, certDer;
  bool withheld = false;
  bool ok = pkcs7.unEnvelope3(certs_, content, &certDer, withheld, wasSigned, log, verbose);
  // Withheld means a key that may not be exported, so the system is given the whole message and
  // uses the key itself.
  if (!ok && withheld) {
    log.logInfo("Decrypting using CryptoAPI to avoid private key export");
    ok = CryptoApi::current().decryptEnvelopedMessage(part.getMimeBodyDb(), content, certDer, log);
  }
  if (!ok) log.logError("Failed to unenvelope message");
  // Counted only now because unEnvelope3 decides which kind the layer is; a failed layer counts
  // too.
  ++(wasSigned ? info.numSigned : info.numEncrypted);
  // Recorded before ok is looked at, so the record can name the certificate even when decryption
  // failed.
  if (certDer.getSize() != 0) {
    LogContextScope certScope(log, "createCertFroMDer", true);
    if (Certificate* cert = Certificate::createFromDer(certDer.getData(), certDer.getSize(), log, false)) {
      logCertificate(*cert, log);
      info.decryptCerts.appendPtr(cert);
    }
  }
  // With keepCerts false this settles only the trust of the signers; their certificates do not go
  // into signerCerts.
  if (wasSigned) recordSigners(pkcs7, ok, false, info, log);
  if (!ok) {
    (wasSigned ? info.allSigsValid : info.allDecrypted) = false;
    return false;
  }
  log.logDataLong("unenvelopedDataSize", static_cast<int32_t>(content.getSize()));
  LogContextScope replaceScope(log, "replaceWithUnenveloped", true);
  replaceWithUnenveloped(part, content, log, verbose);
  return true;
}

// Signed-data inside is left to the next pass of the layer loop.
void SmimeUnwrapper::replaceWithUnenveloped(MimeMessage2& part, const DataBuffer& content, LogBase& log, bool verbose) {
  // The budget is charged only for a layer really removed. The part's name must be read before
  // absorbPart replaces the part.
  --layersLeft_;
  DataBuffer mime;
  wrapNamedDocument(part, content, mime, log);
  MimeMessage2 inner;
  inner.loadMimeDb(mime, log, verbose);
  part.absorbPart(inner);
}
