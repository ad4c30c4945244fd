/*
 * Verifies signed layers, both multipart/signed with a detached signature and opaque signed-data,
 * and puts the signed content in the part's place. The library checks the signature itself unless
 * the settings name the GOST provider or loading reports a GOST digest; then the system's message
 * functions do it. Either way validity and trust are recorded separately, and the record's flags
 * are only cleared here, so one bad signer or layer marks the whole message.
 */
#include "mail/pki/SmimeUnwrapper.h"

#include <memory>
#include <vector>

#include "mail/core/LogBase.h"
#include "mail/core/LogContextScope.h"
#include "mail/core/StringBuffer.h"
#include "mail/mime/MimeMessage2.h"
#include "mail/pki/Certificate.h"
#include "mail/pki/MsMessageFunctions.h"
#include "mail/pki/Pkcs7.h"
#include "mail/pki/Pkcs7_SignedData.h"
#include "mail/pki/SignerTrust.h"
#include "mail/pki/UnwrapInfo.h"

namespace {

// Loaded, or refused for the GOST digest, which only the system's provider can check (gost set).
bool loadPkcs7(Pkcs7& pkcs7, const DataBuffer& der, const char* context, bool& gost, LogBase& log, bool verbose) {
  // When this returns false the caller must look at gost: set, the system can still check the
  // message; clear, the data is unusable.
  LogContextScope scope(log, context, true);
  gost = false;
  return pkcs7.ExtractCertsFromSignedData1(der, nullptr, gost, log, verbose) && pkcs7.getSignedData() != nullptr;
}

// The settings name a provider whose signatures only the system can check.
bool systemProviderNamed(const UnwrapInfo& info) { return info.settings.providerName.beginsWith("Crypto-Pro GOST"); }

// Trusted only when its signature holds and every question of trust holds, the chain offered the
// certificates the message carries.
bool signerTrusted(const SignerVerdict& verdict, const Pkcs7_SignedData& signedData, const char* from, LogBase& log) {
  // Any other status, weakDigest included, is refused before the chain engine is asked.
  if (verdict.status != SignatureStatus::valid || !verdict.certificate) return false;
  const auto& carried = signedData.certificates();
  // The carried certificates are held through pointers, while evaluateSignerTrust takes one
  // contiguous array, hence the copies.
  std::vector<DataBuffer> intermediates(carried.size());
  for (size_t i = 0; i < carried.size(); ++i) intermediates[i].append(*carried[i]);
  DataBuffer der;
  verdict.certificate->getCertDer(der);
  // The null time means trust is judged as of now and not as of the verdict's signingTime.
  SignerTrust trust =
      evaluateSignerTrust(der, intermediates.data(), static_cast<uint32_t>(intermediates.size()), from, nullptr, log);
  if (!trust.allHold()) log.logError("The signer is not trusted.");
  return trust.allHold();
}

}  // namespace

void SmimeUnwrapper::unwrapMultipartSigned(MimeMessage2& part, UnwrapInfo& info, LogBase& log, bool verbose) {
  info.hadSecurityLayer = true;
  // Counted before the structure is checked, so a malformed part still appears as a signed layer,
  // with both flags cleared.
  ++info.numSigned;
  LogContextScope scope(log, "unwrapMultipartSigned", verbose);
  if (part.getNumParts() != 2 || part.getPart(0) == nullptr || part.getPart(1) == nullptr) {
    log.logError("unwrap multipart/signed: number of parts is not equal to 2");
    log.logDataLong("num_parts", part.getNumParts());
    info.allSigsValid = false;
    info.allSignersTrusted = false;
    return;
  }
  // The signature is normally part 1, which gives signedIndex 0; if part 0 is the signature,
  // signedIndex is 1 and 1 - 1 picks part 0 as the signature.
  int signedIndex = part.getPart(0)->isPkcs7Signature() ? 1 : 0;
  MimeMessage2& signature = *part.getPart(1 - signedIndex);
  if (!signature.isPkcs7Signature()) {
    log.logError("unwrap multipart/signed: unexpected content type");
    log.logData("content_type", signature.getContentType());
    info.allSigsValid = false;
    info.allSignersTrusted = false;
    return;
  }
  // Must come before the content is unwrapped, because unwrapSecurity changes the signed part in
  // place.
  if (!verifyDetached(part, signature, info, log, verbose)) {
    log.logError("Failed to verify detached digital signature");
    info.allSigsValid = false;
  }
  // What was signed takes the part's place even when the signature failed; the record says so.
  --layersLeft_;
  unwrapSecurity(*part.getPart(signedIndex), info, log, verbose);
  std::unique_ptr<MimeMessage2> signedPart(part.removePart(signedIndex));
  // With one part taken out, the signature is at index 0 in either order. removePart hands over
  // ownership, so it is deleted here.
  delete part.removePart(0);
  part.absorbPart(*signedPart);
}

bool SmimeUnwrapper::verifyDetached(MimeMessage2& part, MimeMessage2& signature, UnwrapInfo& info, LogBase& log,
                                    bool verbose) {
  const DataBuffer& content = part.getSignedContentDb();
  Pkcs7 pkcs7;
  pkcs7.setSystemCerts(&certs_);
  bool gost = false;
  // A named provider skips the library's parser altogether. Otherwise only a load refused with
  // gost set goes to the system; any other failed load falls through to the null check below.
  if (systemProviderNamed(info) ||
      (!loadPkcs7(pkcs7, signature.getMimeBodyDb(), "loadPkcs7Der_2", gost, log, verbose) && gost)) {
    // The system call appends to a list that may already hold signers of other layers. With 2
    // entries before and 3 after, known is 2 and only entry 2 is judged.
    int known = info.signerCerts.getSize();
    bool verified = msVerifyDetachedSignature(info.settings, signature.getMimeBodyDb(), content.getData(),
                                              content.getSize(), info.signerCerts, log);
    recordSystemSigners(known, verified, info, log);
    return verified;
  }
  if (pkcs7.getSignedData() == nullptr) {
    log.logError("Failed to create PKCS7 from DER.");
    // No signers get recorded on this path, so trust is cleared here; the caller clears
    // allSigsValid.
    info.allSignersTrusted = false;
    return false;
  }
  bool verified = pkcs7.verifyDetachedSignature(content, log, verbose);
  recordSigners(pkcs7, verified, true, info, log);
  return verified;
}

// Unlike multipart/signed, a layer that fails here stays in place, since the part is replaced only
// after verification. True asks the layer loop for another pass over the new content.
bool SmimeUnwrapper::unwrapSignedData(MimeMessage2& part, UnwrapInfo& info, LogBase& log, bool verbose) {
  info.hadSecurityLayer = true;
  ++info.numSigned;
  LogContextScope scope(log, "unwrapSignedData", verbose);
  DataBuffer content;
  bool verified = false;
  Pkcs7 pkcs7;
  pkcs7.setSystemCerts(&certs_);
  bool gost = false;
  if (systemProviderNamed(info) ||
      (!loadPkcs7(pkcs7, part.getMimeBodyDb(), "loadPkcs7Der_1", gost, log, verbose) && gost)) {
    int known = info.signerCerts.getSize();
    verified = msVerifySignature(info.settings, part.getMimeBodyDb(), content, info.signerCerts, log);
    recordSystemSigners(known, verified, info, log);
  } else if (pkcs7.getSignedData() == nullptr) {
    log.logError("Failed to create PKCS7 from DER..");
    info.allSigsValid = false;
    info.allSignersTrusted = false;
    return false;
  } else {
    verified = pkcs7.verifyOpaqueSignature(content, log, verbose);
    recordSigners(pkcs7, verified, true, info, log);
  }
  if (!verified) {
    log.logError("Failed to verify signature (Unwrap Signed Data)");
    // Trust was already settled by recordSigners or recordSystemSigners, so only validity is left
    // to clear.
    info.allSigsValid = false;
    return false;
  }
  --layersLeft_;
  MimeMessage2 inner;
  inner.loadMimeDb(content, log, verbose);
  part.absorbPart(inner);
  return true;
}

// Trust is recorded for every signer; with keepCerts, each signer whose certificate was found goes into
// the record too, whatever the verification gave.
void SmimeUnwrapper::recordSigners(Pkcs7& pkcs7, bool verified, bool keepCerts, UnwrapInfo& info, LogBase& log) {
  // The caller must have signed data loaded in pkcs7.
  const Pkcs7_SignedData& signedData = *pkcs7.getSignedData();
  // A message without signers starts out untrusted, as the loop would find nothing to object to.
  bool trusted = verified && !signedData.verdicts().empty();
  for (const SignerVerdict& verdict : signedData.verdicts()) {
    // signerTrusted stands before the && so that it runs, and logs, for later signers even after
    // one has failed.
    trusted = signerTrusted(verdict, signedData, fromAddress_.c_str(), log) && trusted;
    if (!keepCerts || !verdict.certificate) continue;
    if (Certificate* cert = Certificate::createFromX509(*verdict.certificate, log, false))
      info.signerCerts.appendPtr(cert);
  }
  if (!trusted) info.allSignersTrusted = false;
}

// The signers the system appended from known on are held to the same trust as the library's own.
void SmimeUnwrapper::recordSystemSigners(int known, bool verified, UnwrapInfo& info, LogBase& log) {
  // If the system verified the signature but appended no certificate, there is nobody to trust and
  // the result is false.
  bool trusted = verified && info.signerCerts.getSize() > known;
  for (int i = known; i < info.signerCerts.getSize(); ++i) {
    DataBuffer der;
    static_cast<Certificate*>(info.signerCerts.elementAt(i))->getDer(der);
    trusted = evaluateSignerTrust(der, nullptr, 0, fromAddress_.c_str(), nullptr, log).allHold() && trusted;
  }
  if (!trusted) info.allSignersTrusted = false;
}
