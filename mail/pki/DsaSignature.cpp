/*
 * Checks a DSA signature over a digest with the public key taken from a certificate. The domain
 * parameters and y are read from the certificate first, then r and s from the signature, and
 * dsaVerify gives the verdict. The return value tells whether a check could be made and matched
 * tells its result, so a caller must look at both.
 */
#include "mail/pki/DsaSignature.h"

#include <memory>

#include "mail/core/DataBuffer.h"
#include "mail/core/LogBase.h"
#include "mail/crypto/DsaKey.h"
#include "mail/crypto/DsaVerify.h"
#include "mail/pki/Asn1.h"
#include "mail/pki/Pkcs7Asn.h"

using pkcs7asn::child;
using pkcs7asn::isUniversal;

namespace {

const char* const dsaKeyOid = "1.2.840.10040.4.1";

// DER integers are two's complement while mp_from_ubin reads unsigned bytes, so a set top bit is
// refused: 80 is negative and would be read as 128, whereas 00 80 really is 128.
bool readInteger(const Asn1* node, mp_int* out) {
  if (!isUniversal(node, AsnTag::integer) || node->getLength() == 0 || (node->getContent()[0] & 0x80) != 0)
    return false;
  return mp_from_ubin(out, node->getContent(), node->getLength()) == MP_OKAY;
}

// The DER inside a BIT STRING without unused bits.
std::unique_ptr<Asn1> decodeBits(const Asn1* bits, LogBase& log) {
  // The first content byte counts the unused bits and must be zero; a length of 2 leaves at least
  // one byte to decode.
  if (!isUniversal(bits, AsnTag::bitString) || bits->getLength() < 2 || bits->getContent()[0] != 0) return nullptr;
  return std::unique_ptr<Asn1>(decodeDerToAsn(bits->getContent() + 1, bits->getLength() - 1, nullptr, log));
}

// SubjectPublicKeyInfo: AlgorithmIdentifier { dsa, Dss-Parms { p, q, g } }, BIT STRING { INTEGER y }.
bool loadCertificateKey(const DataBuffer& certificateDer, DsaKey& key, LogBase& log) {
  std::unique_ptr<Asn1> certificate(decodeDerToAsn(certificateDer.getData(), certificateDer.getSize(), nullptr, log));
  const Asn1* tbs = child(certificate.get(), 0);
  // The version field [0] is optional and shifts what follows: with it subjectPublicKeyInfo is
  // child 6, without it child 5.
  const Asn1* keyInfo = child(tbs, pkcs7asn::isContext(child(tbs, 0), 0) ? 6 : 5);
  const Asn1* algorithm = child(keyInfo, 0);
  const Asn1* domain = child(algorithm, 1);
  if (!key.ready || !pkcs7asn::oidEquals(child(algorithm, 0), dsaKeyOid) || !readInteger(child(domain, 0), &key.p) ||
      !readInteger(child(domain, 1), &key.q) || !readInteger(child(domain, 2), &key.g))
    return false;
  std::unique_ptr<Asn1> y = decodeBits(child(keyInfo, 1), log);
  return y && readInteger(y.get(), &key.y);
}

struct SignatureValue {
  // mp_init_multi sets up both numbers or neither, so the destructor clears them only when ready
  // is true.
  SignatureValue() { ready = mp_init_multi(&r, &s, nullptr) == MP_OKAY; }
  ~SignatureValue() {
    if (ready) mp_clear_multi(&r, &s, nullptr);
  }
  SignatureValue(const SignatureValue&) = delete;
  SignatureValue& operator=(const SignatureValue&) = delete;

  bool ready;
  mp_int r, s;
};

}  // namespace

bool dsaSignatureMatches(const DataBuffer& certificateDer, const DataBuffer& signature, const DataBuffer& digest,
                         bool& matched, LogBase& log) {
  // Set before the first exit, so no early return leaves the caller's old value standing.
  matched = false;
  DsaKey key;
  if (!loadCertificateKey(certificateDer, key, log)) {
    log.logError("The signer's key is not a DSA key.");
    return false;
  }
  SignatureValue value;
  std::unique_ptr<Asn1> pair(decodeDerToAsn(signature.getData(), signature.getSize(), nullptr, log));
  // A malformed signature value is a signature that does not match.
  if (!value.ready || !isUniversal(pair.get(), AsnTag::sequence) || pair->getNumChildren() != 2 ||
      !readInteger(child(pair.get(), 0), &value.r) || !readInteger(child(pair.get(), 1), &value.s))
    return true;
  return dsaVerify(&value.r, &value.s, digest.getData(), digest.getSize(), key, matched, log);
}
