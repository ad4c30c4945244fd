/*
 * Checks each loaded signer against the content and records one verdict apiece. For a signer,
 * verifySigner finds the certificate, confirms that the algorithms fit together, compares digests
 * and last checks the signature with the certificate's public key, stopping at the first step that
 * fails. The digest produced by checkDigests is what checkSignature or checkDsaSignature verifies,
 * so that order is fixed. loadAsn must have run before, since it supplies the signers, the carried
 * certificates and the content type used here.
 */
#include "mail/pki/Pkcs7_SignedData.h"

#include <memory>

#include "mail/core/LogBase.h"
#include "mail/core/LogContextScope.h"
#include "mail/core/StringBuffer.h"
#include "mail/crypto/HashId.h"
#include "mail/crypto/RsaKey.h"
#include "mail/crypto/RsaKeyDer.h"
#include "mail/crypto/RsaOperations.h"
#include "mail/pki/Certificate.h"
#include "mail/pki/DsaSignature.h"
#include "mail/pki/SignatureAlgorithms.h"
#include "mail/pki/SystemCerts.h"

namespace {

// A signature that matches still proves nothing over a digest whose collisions can be made.
SignatureStatus matchedVerdict(bool matched, int hashId, LogBase& log) {
  // The mismatch is tested first, so a weakDigest status means that the signature itself did
  // match.
  if (!matched) return SignatureStatus::signatureMismatch;
  if (signatureAlgorithms::isWeakDigest(hashId)) {
    log.logError("The signature is over a weak digest.");
    return SignatureStatus::weakDigest;
  }
  return SignatureStatus::valid;
}

}  // namespace

bool Pkcs7_SignedData::verify(const DataBuffer& content, SystemCerts* certs, LogBase& log, bool verbose) {
  LogContextScope scope(log, "verifySignature", true);
  // Verdicts of an earlier call are dropped, which keeps index i in verdicts_ in step with index i
  // in signers_.
  verdicts_.clear();
  log.logDataLong("NumSigners", numSigners());
  // Starting from false for an empty list keeps a message without signers from passing by default.
  bool allValid = !signers_.empty();
  for (size_t i = 0; i < signers_.size(); ++i) {
    LogContextScope signerScope(log, "Signer", true);
    // The loop does not stop at a failure. With three signers of which the second fails, there are
    // still three verdicts and the result is false.
    verdicts_.push_back(verifySigner(*signers_[i], content, certs, log));
    SignatureStatus status = verdicts_.back().status;
    log.logData("status", signatureStatusName(status));
    allValid = allValid && status == SignatureStatus::valid;
  }
  if (verbose) log.logDataLong("NumBytesDigested", static_cast<int32_t>(content.getSize()));
  if (allValid)
    log.logInfo("Signature verified.");
  else
    log.logError("Failed to verify signature.");
  return allValid;
}

SignerVerdict Pkcs7_SignedData::verifySigner(const SignerInfo& signer, const DataBuffer& content, SystemCerts* certs,
                                             LogBase& log) {
  SignerVerdict verdict;
  // Digest OID and signing time are copied before the checks, so a failed verdict carries them
  // too.
  verdict.digestOid.setString(signer.digestOid.getString());
  verdict.signingTime.setString(signer.signingTime.getString());
  signer.signer.logIdentity(log);
  // The verdict owns the certificate, so callers can still see whose it was when a later step
  // fails.
  verdict.certificate = findCertificate(signer, certs, log);
  if (!verdict.certificate) {
    log.logError("Cannot find matching certificate.");
    verdict.status = SignatureStatus::certificateNotFound;
    return verdict;
  }
  int hashId = signatureAlgorithms::digestHashId(signer.digestOid.getString());
  // The digest must be known and suit the signature algorithm before anything is hashed, because
  // hashId drives all the later steps.
  if (hashId == hashIdUnknown || !signatureFits(signer, hashId)) {
    log.logError("Unsupported digest or signature algorithm");
    log.logData("digestOid", signer.digestOid.getString());
    log.logData("signatureOid", signer.signatureOid.getString());
    verdict.status = SignatureStatus::unsupportedAlgorithm;
    return verdict;
  }
  DataBuffer signedDigest;
  verdict.status = checkDigests(signer, hashId, content, signedDigest);
  // The signature is tried only once the digests agree; otherwise the more exact status from
  // checkDigests would be overwritten.
  if (verdict.status == SignatureStatus::valid)
    verdict.status = checkSignature(signer, *verdict.certificate, hashId, signedDigest, log);
  return verdict;
}

// A PSS signature must hash and mask with the signer's own digest: the message is digested once.
bool Pkcs7_SignedData::signatureFits(const SignerInfo& signer, int hashId) {
  // DSA and PSS are singled out by OID, and what remains is judged as plain RSA. For PSS, a
  // SHA-256 signer whose mask uses SHA-1 is refused, as are parameters that could not be read.
  if (signatureAlgorithms::isDsaSignature(signer.signatureOid.getString()))
    return signatureAlgorithms::dsaSignatureFits(signer.signatureOid.getString(), hashId);
  if (!signatureAlgorithms::isRsaPss(signer.signatureOid.getString()))
    return signatureAlgorithms::rsaSignatureFits(signer.signatureOid.getString(), hashId);
  return signer.pssReadable && signatureAlgorithms::digestHashId(signer.pss.hashOid.getString()) == hashId &&
         signatureAlgorithms::digestHashId(signer.pss.maskHashOid.getString()) == hashId;
}

std::unique_ptr<ZuradidX509> Pkcs7_SignedData::findCertificate(const SignerInfo& signer, SystemCerts* certs,
                                                               LogBase& log) const {
  // Certificates in the message are tried before the stores. A matching one that does not load is
  // passed over, so a later match or the stores can still serve.
  for (const auto& der : certificates_) {
    if (!signer.signer.matches(*der, log)) continue;
    auto certificate = std::make_unique<ZuradidX509>();
    if (certificate->loadDer(*der, log, false)) return certificate;
  }
  DataBuffer der;
  if (certs == nullptr || !lookUpCertificate(signer, *certs, der, log)) return nullptr;
  auto certificate = std::make_unique<ZuradidX509>();
  // The move is needed because unique_ptr cannot be copied, and a conditional expression does not
  // move a named local by itself.
  return certificate->loadDer(der, log, false) ? std::move(certificate) : nullptr;
}

// What the stores answer is matched again here: a store's notion of a match never decides which key
// checks the signature.
bool Pkcs7_SignedData::lookUpCertificate(const SignerInfo& signer, SystemCerts& certs, DataBuffer& der, LogBase& log) {
  const CertificateIdentifier& id = signer.signer;
  // As with recipients, a key identifier is looked up as base64 text, and other identifiers by hex
  // serial number and issuer DER.
  if (id.byKeyIdentifier()) {
    StringBuffer keyId;
    DataBuffer::getEncoded("base64", id.keyIdentifier().getData(), id.keyIdentifier().getSize(), keyId);
    bool withheld = false;
    // The unique_ptr takes over the returned certificate, which frees it on each return path. The
    // withheld flag is not examined, since checking a signature needs no private key.
    std::unique_ptr<Certificate> found(
        certs.SearchRegistryCertificateStores(keyId.getString(), false, true, withheld, log, false));
    if (!found || !found->getDer(der)) return false;
  } else {
    StringBuffer serial;
    id.serialHex(serial);
    if (!certs.findCertificate(serial.getString(), id.issuerDer(), der, log, false)) return false;
  }
  if (!id.matches(der, log)) return false;
  log.logInfo("Found the signer's certificate in the certificate stores.");
  return true;
}

// The digest the signature must cover: that of the signed attributes when there are any (after their
// message digest is checked against the content), else that of the content itself.
SignatureStatus Pkcs7_SignedData::checkDigests(const SignerInfo& signer, int hashId, const DataBuffer& content,
                                               DataBuffer& signedDigest) const {
  // The content is hashed in both cases: it is either the signed digest itself or the value the
  // message digest attribute must equal.
  DataBuffer contentDigest;
  if (!hashBytes(content.getData(), content.getSize(), hashId, contentDigest))
    return SignatureStatus::unsupportedAlgorithm;
  // signedDigest arrives empty from verifySigner, so appending leaves exactly the content digest
  // in it.
  if (!signer.hasSignedAttributes)
    return signedDigest.append(contentDigest) ? SignatureStatus::valid : SignatureStatus::digestMismatch;
  // Signed attributes must carry a message digest and name the same content type as the
  // ContentInfo. Without the type check, a signature made for one kind of content could be
  // presented as covering another.
  if (!signer.hasMessageDigest || !signer.contentType.equalsSb(contentType_)) return SignatureStatus::missingAttributes;
  if (!signer.messageDigest.equals(contentDigest)) return SignatureStatus::digestMismatch;
  // The signature covers the attributes, and the attributes cover the content through the message
  // digest just compared. Leaving out either link would let the content change unnoticed.
  const DataBuffer& attributes = signer.signedAttributesDer;
  bool hashed = hashBytes(attributes.getData(), attributes.getSize(), hashId, signedDigest);
  return hashed ? SignatureStatus::valid : SignatureStatus::unsupportedAlgorithm;
}

SignatureStatus Pkcs7_SignedData::checkSignature(const SignerInfo& signer, ZuradidX509& certificate, int hashId,
                                                 const DataBuffer& signedDigest, LogBase& log) const {
  // DSA branches off before the key is loaded, because the code below accepts RSA keys only.
  if (signatureAlgorithms::isDsaSignature(signer.signatureOid.getString()))
    return checkDsaSignature(signer, certificate, hashId, signedDigest, log);
  DataBuffer publicKeyDer;
  RsaKey key;
  if (!certificate.getPublicKeyDer(publicKeyDer, log) || !loadRsaPublicKeyDer(publicKeyDer, key, log)) {
    // A key refused for its size has said so, and is an RSA key all the same.
    if (!rsaKeyTooLarge(key)) log.logError("The signer's key is not an RSA key.");
    return SignatureStatus::unsupportedAlgorithm;
  }
  bool matched = false;
  // PSS needs the salt length from the signer's parameters, while PKCS #1 v1.5 needs just the
  // digest and its id.
  bool checked = signer.pssReadable
                     ? rsaVerifyPss(signer.signature.getData(), signer.signature.getSize(), signedDigest.getData(),
                                    signedDigest.getSize(), hashId, signer.pss.saltLength, key, matched, log)
                     : rsaVerifyPkcs1v15(signer.signature.getData(), signer.signature.getSize(), signedDigest.getData(),
                                         signedDigest.getSize(), hashId, key, matched, log);
  // A check that could not be completed counts as no match, so it ends as signatureMismatch.
  return matchedVerdict(checked && matched, hashId, log);
}

SignatureStatus Pkcs7_SignedData::checkDsaSignature(const SignerInfo& signer, ZuradidX509& certificate, int hashId,
                                                    const DataBuffer& signedDigest, LogBase& log) const {
  DataBuffer certificateDer;
  certificate.getCertDer(certificateDer);
  bool matched = false;
  // The helper takes the whole certificate rather than an extracted key. Its false return means
  // the check could not be made and is reported as unsupported; a completed check that fails shows
  // in matched instead.
  if (!dsaSignatureMatches(certificateDer, signer.signature, signedDigest, matched, log))
    return SignatureStatus::unsupportedAlgorithm;
  return matchedVerdict(matched, hashId, log);
}
