/*
 * Loads a PKCS #7 message and passes later requests to the object that holds its content.
 * ExtractCertsFromSignedData1 decodes the outer sequence, maps its identifier to a content type
 * and lets loadContent build the matching object. The verify and unenvelope methods then depend on
 * which of those objects is set, and fail with a logged error when the needed one is missing. The
 * signer getters read the verdicts kept by the signed-data object, so a verification comes before
 * them.
 */
#include "mail/pki/Pkcs7.h"

#include "mail/core/LogBase.h"
#include "mail/core/LogContextScope.h"
#include "mail/pki/Asn1.h"
#include "mail/pki/Pkcs7Asn.h"
#include "mail/pki/Pkcs7_Data.h"
#include "mail/pki/Pkcs7_EncryptedData.h"
#include "mail/pki/Pkcs7_EnvelopedData.h"
#include "mail/pki/Pkcs7_SignedData.h"
#include "mail/pki/ZuradidX509.h"

using pkcs7asn::child;

namespace {

// The order must follow Pkcs7::ContentType, since contentTypeOf returns the index plus one: the
// third entry, at index 2, gives 3, envelopedData.
const char* const contentTypeOids[] = {
    "1.2.840.113549.1.7.1", "1.2.840.113549.1.7.2", "1.2.840.113549.1.7.3",
    "1.2.840.113549.1.7.4", "1.2.840.113549.1.7.5", "1.2.840.113549.1.7.6",
};

int contentTypeOf(const StringBuffer& oid) {
  for (int i = 0; i < 6; ++i) {
    if (oid.equals(contentTypeOids[i])) return i + 1;
  }
  return Pkcs7::none;
}

}  // namespace

Pkcs7::Pkcs7() = default;

// Defined here, where the content classes are complete, because the header only declares them and
// unique_ptr needs the full type to delete its object.
Pkcs7::~Pkcs7() { clear(); }

// systemCerts_ is left alone, so a certificate search set before a load still serves the
// verifications after it.
void Pkcs7::clear() {
  contentType_ = none;
  data_.reset();
  encrypted_.reset();
  enveloped_.reset();
  signed_.reset();
}

bool Pkcs7::ExtractCertsFromSignedData1(const DataBuffer& der, const char* password, bool& gost, LogBase& log,
                                        bool verbose) {
  LogContextScope scope(log, "Pkcs7_load", true);
  clear();
  gost = false;
  std::unique_ptr<Asn1> root(decodeDerToAsn(der.getData(), der.getSize(), nullptr, log));
  if (!root) {
    log.logError("Failed to decode DER.");
    return false;
  }
  StringBuffer oid;
  // child returns null for a missing node and the tag tests reject null, so a root without
  // children fails below before getOidText is reached.
  const Asn1* typeNode = child(root.get(), 0);
  if (!pkcs7asn::isUniversal(root.get(), AsnTag::sequence) ||
      !pkcs7asn::isUniversal(typeNode, AsnTag::objectIdentifier) || !typeNode->getOidText(oid)) {
    log.logError("Expected PKCS7 to begin with a sequence tag.");
    return false;
  }
  int type = contentTypeOf(oid);
  const Asn1* wrapper = child(root.get(), 1);
  if (type == none) {
    log.logData("UnexpectedOid", oid.getString());
    return false;
  }
  // loadContent stores its object before reading into it, so a failed read leaves a partly loaded
  // one that clear has to drop. contentType_ is set last, once the content is in place.
  if (!pkcs7asn::isContext(wrapper, 0) || !loadContent(type, wrapper, password, gost, log, verbose)) {
    clear();
    return false;
  }
  contentType_ = type;
  return true;
}

bool Pkcs7::loadContent(int type, const Asn1* wrapper, const char* password, bool& gost, LogBase& log, bool verbose) {
  switch (type) {
    case data:
      data_ = std::make_unique<Pkcs7_Data>();
      // Plain data receives the [0] wrapper itself, while the other types receive the first
      // element inside it.
      return data_->loadAsn(wrapper, log);
    case signedData:
      signed_ = std::make_unique<Pkcs7_SignedData>();
      return signed_->loadAsn(child(wrapper, 0), gost, log, verbose);
    case envelopedData:
      enveloped_ = std::make_unique<Pkcs7_EnvelopedData>();
      return enveloped_->loadAsn(child(wrapper, 0), log, verbose);
    case encryptedData:
      encrypted_ = std::make_unique<Pkcs7_EncryptedData>();
      return encrypted_->loadAsn(child(wrapper, 0), password, log, verbose);
    default:
      // Signed-and-enveloped-data and digested-data are not read.
      return false;
  }
}

// Signed-data gives null here; its content is handed out through verifyOpaqueSignature.
const DataBuffer* Pkcs7::getContent() const {
  if (data_) return &data_->content;
  if (encrypted_) return &encrypted_->content();
  return nullptr;
}

bool Pkcs7::verifyDetachedSignature(const DataBuffer& content, LogBase& log, bool verbose) {
  if (!signed_) {
    log.logError("Cannot verify detached signature -- not a PKCS7 SignedData object.");
    return false;
  }
  return signed_->verify(content, systemCerts_, log, verbose);
}

bool Pkcs7::verifyOpaqueSignature(DataBuffer& out, LogBase& log, bool verbose) {
  out.clear();
  if (!signed_) {
    log.logError("Cannot verify opaque signature -- not a PKCS7 SignedData object.");
    return false;
  }
  out.append(signed_->content());
  return signed_->verify(signed_->content(), systemCerts_, log, verbose);
}

int Pkcs7::getNumSignerCerts() const { return signed_ ? static_cast<int>(signed_->verdicts().size()) : 0; }

// The verdict keeps ownership of the certificate, so the pointer must not be deleted or used after
// clear or another load. Without signed-data the count is 0 and every index is refused before
// signed_ is used.
ZuradidX509* Pkcs7::getSignerCert(int index) const {
  if (index < 0 || index >= getNumSignerCerts()) return nullptr;
  return signed_->verdicts()[static_cast<size_t>(index)].certificate.get();
}

bool Pkcs7::getSignerSigningTime(int index, StringBuffer& out) const {
  out.clear();
  if (index < 0 || index >= getNumSignerCerts()) return false;
  const StringBuffer& time = signed_->verdicts()[static_cast<size_t>(index)].signingTime;
  // A signer without a signing time gives false and leaves out empty.
  return time.getSize() != 0 && out.append(time.getString());
}

bool Pkcs7::unEnvelope2(const DataBuffer& certificateDer, const DataBuffer& privateKeyDer, DataBuffer& out,
                        LogBase& log, bool verbose) {
  if (!enveloped_) {
    log.logError("Cannot unenvelope (2) -- not a PKCS7 EnvelopedData object.");
    return false;
  }
  return enveloped_->decrypt(certificateDer, privateKeyDer, out, log, verbose);
}

bool Pkcs7::unEnvelope3(SystemCerts& certs, DataBuffer& out, DataBuffer* certDer, bool& withheld, bool& wasSigned,
                        LogBase& log, bool verbose) {
  withheld = false;
  wasSigned = false;
  if (enveloped_) return enveloped_->decryptWithSystemCerts(certs, out, certDer, withheld, log, verbose);
  // For signed-data the certs argument and certDer are not used: the verification searches
  // systemCerts_, which has to be set separately.
  if (signed_) {
    wasSigned = true;
    return verifyOpaqueSignature(out, log, verbose);
  }
  log.logError("Cannot unenvelope (3) -- not a PKCS7 EnvelopedData object.");
  return false;
}
