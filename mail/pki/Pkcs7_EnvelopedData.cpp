/*
 * Parses an EnvelopedData structure and decrypts its content for one recipient. Loading fills
 * recipients_ and content_, which the decrypt methods then read, so loadAsn must succeed first. A
 * recipient is chosen by certificate or by a search of the system's certificates; decryptFor then
 * recovers the content key with RSA, and decryptContent runs the symmetric cipher. Failures after
 * the algorithm checks are folded into one message, and much of the order of steps below exists to
 * keep it that way.
 */
#include "mail/pki/Pkcs7_EnvelopedData.h"

#include <cstring>

#include "mail/core/LogBase.h"
#include "mail/core/LogContextScope.h"
#include "mail/core/LogNull.h"
#include "mail/core/StringBuffer.h"
#include "mail/core/ZuradidRand.h"
#include "mail/crypto/ClsCrypt.h"
#include "mail/crypto/HashId.h"
#include "mail/crypto/RsaKey.h"
#include "mail/crypto/RsaKeyDer.h"
#include "mail/crypto/RsaOperations.h"
#include "mail/pki/Asn1.h"
#include "mail/pki/ContentKeySize.h"
#include "mail/pki/Pkcs7Asn.h"
#include "mail/pki/SignatureAlgorithms.h"
#include "mail/pki/SystemCerts.h"

using pkcs7asn::child;
using pkcs7asn::isUniversal;

namespace {

const char* const rsaEncryptionOid = "1.2.840.113549.1.1.1";
const char* const rc4Oid = "1.2.840.113549.3.4";
const char* const decryptionFailed = "Failed to decrypt the enveloped content.";

// The hash of an OAEP recipient whose mask uses the same hash, as the decryption does; unknown for any
// other recipient.
int oaepHashId(const RecipientInfo& recipient) {
  // Unknown is the answer unless hash and mask agree on a digest that is not weak. SHA-256 with a
  // SHA-256 mask gives the SHA-256 id, while SHA-256 with a SHA-1 mask gives hashIdUnknown. Two
  // unrecognised OIDs also compare equal, but the value returned is then hashIdUnknown anyway.
  if (!recipient.oaepReadable) return hashIdUnknown;
  int hashId = signatureAlgorithms::digestHashId(recipient.oaep.hashOid.getString());
  bool sameMask = signatureAlgorithms::digestHashId(recipient.oaep.maskHashOid.getString()) == hashId;
  return sameMask && !signatureAlgorithms::isWeakDigest(hashId) ? hashId : hashIdUnknown;
}

// Loads the key and decrypts under a quiet log, so the caller sees just true or false and the
// message log does not tell an unreadable key from bad padding. The label from the recipient's
// parameters has to be passed on, because OAEP checks it while removing the padding.
bool oaepDecryptWithDerKey(const DataBuffer& privateKeyDer, const RecipientInfo& recipient, int hashId, DataBuffer& out,
                           bool verbose) {
  LogNull quiet;
  RsaKey key;
  const DataBuffer& label = recipient.oaep.label;
  const DataBuffer& encrypted = recipient.encryptedKey;
  return loadRsaPrivateKeyDer(privateKeyDer, key, quiet) &&
         rsaDecrypt(encrypted.getData(), encrypted.getSize(), label.getData(), label.getSize(), hashId, 2, false, key,
                    rsaPrivateKeyChoice, true, out, verbose, quiet);
}

}  // namespace

bool Pkcs7_EnvelopedData::loadAsn(const Asn1* envelopedData, LogBase& log, bool verbose) {
  LogContextScope scope(log, "Pkcs7_EnvelopedData", true);
  // An originatorInfo [0] may stand between the version and the recipients.
  int recipientsIndex = pkcs7asn::isContext(child(envelopedData, 1), 0) ? 2 : 1;
  // The isUniversal test on the outer node comes first, and a wrong type or missing version stops
  // the load before recipients are read.
  if (!isUniversal(envelopedData, AsnTag::sequence) || !isUniversal(child(envelopedData, 0), AsnTag::integer)) {
    log.logError("Invalid EnvelopedData");
    return false;
  }
  // The encrypted content directly follows the recipients: indexes 1 and 2 without an
  // originatorInfo, 2 and 3 with one.
  if (!loadRecipients(child(envelopedData, recipientsIndex), log) ||
      !content_.loadAsn(child(envelopedData, recipientsIndex + 1), log))
    return false;
  if (verbose) content_.algorithm.logParams(log);
  return true;
}

bool Pkcs7_EnvelopedData::loadRecipients(const Asn1* set, LogBase& log) {
  if (!isUniversal(set, AsnTag::set)) {
    log.logError("Failed to find RecipientInfos");
    return false;
  }
  // This counts all children of the set, including the ones skipped below. A set of three with one
  // tagged entry logs 3 but adds two recipients.
  log.logDataLong("numRecipients", set->getNumChildren());
  for (int i = 0; const Asn1* node = child(set, i); ++i) {
    // Key agreement and other recipient kinds are tagged; they are for keys this library does not hold.
    if (!isUniversal(node, AsnTag::sequence)) {
      log.logInfo("Skipping a recipient that is not key transport.");
      continue;
    }
    LogContextScope recipientScope(log, "RecipientInfo", true);
    auto recipient = std::make_unique<RecipientInfo>();
    // One malformed key transport entry fails the whole load, unlike an entry of another kind,
    // which is merely skipped.
    if (!recipient->loadAsn(node, log)) return false;
    recipients_.push_back(std::move(recipient));
  }
  return true;
}

// Gives the first match in message order. The pointer still belongs to recipients_, so it must not
// be deleted or kept beyond this object's life.
const RecipientInfo* Pkcs7_EnvelopedData::findRecipient(const DataBuffer& certificateDer, LogBase& log) const {
  for (const auto& recipient : recipients_) {
    if (recipient->recipient.matches(certificateDer, log)) return recipient.get();
  }
  return nullptr;
}

bool Pkcs7_EnvelopedData::decrypt(const DataBuffer& certificateDer, const DataBuffer& privateKeyDer, DataBuffer& out,
                                  LogBase& log, bool verbose) {
  LogContextScope scope(log, "UnEnvelope2", true);
  const RecipientInfo* recipient = findRecipient(certificateDer, log);
  if (recipient == nullptr) {
    log.logError("No matching RecipientInfo found.");
    return false;
  }
  return decryptFor(*recipient, privateKeyDer, out, log, verbose);
}

// The search yields both the recipient and its private key, and decryptFor does the rest. The
// recipient identities are logged only in verbose mode, when the search came back empty.
bool Pkcs7_EnvelopedData::decryptWithSystemCerts(SystemCerts& certs, DataBuffer& out, DataBuffer* certDer,
                                                 bool& withheld, LogBase& log, bool verbose) {
  LogContextScope scope(log, "UnEnvelope3", true);
  DataBuffer privateKey;
  const RecipientInfo* recipient = findKeyInSystemCerts(certs, privateKey, certDer, withheld, log, verbose);
  if (recipient == nullptr) {
    log.logError("No certificate with private key found.");
    if (verbose) logRecipientInfos(log);
    return false;
  }
  bool ok = decryptFor(*recipient, privateKey, out, log, verbose);
  // The key is a local copy of private material, so it is wiped whether or not decryption
  // succeeded; that is why the result is held in ok rather than returned directly.
  privateKey.secureClear();
  return ok;
}

bool Pkcs7_EnvelopedData::decryptFor(const RecipientInfo& recipient, const DataBuffer& privateKeyDer, DataBuffer& out,
                                     LogBase& log, bool verbose) {
  // The hash id settles two things: whether the recipient is supported and which RSA path runs. A
  // known hash means OAEP. An unknown one is accepted only with the rsaEncryption OID, which takes
  // rsaDecryptWithDerKey.
  int oaepHash = oaepHashId(recipient);
  if (!recipient.keyEncryptionAlgorithm.oid.equals(rsaEncryptionOid) && oaepHash == hashIdUnknown) {
    log.logError("Unsupported public key algorithm");
    log.logData("oid", recipient.keyEncryptionAlgorithm.oid.getString());
    return false;
  }
  // A key that does not decrypt is replaced by a random one and the content is still run, so that a
  // bad key block and bad content fail at the same place and the same way; the random key's output
  // is never handed back, even when its padding happens to look right.
  DataBuffer key;
  // The reason for an RSA failure goes to this log instead of the caller's, since reporting it
  // would separate a bad key block from bad content.
  LogNull quiet;
  bool recovered = oaepHash == hashIdUnknown
                       ? rsaDecryptWithDerKey(privateKeyDer, recipient.encryptedKey, key, quiet, verbose)
                       : oaepDecryptWithDerKey(privateKeyDer, recipient, oaepHash, key, verbose);
  if (!recovered) {
    // Whatever a failed attempt left in the buffer is wiped before the 32 random bytes take its
    // place.
    key.secureClear();
    ZuradidRand::randomBytes(32, key);
  }
  // Passing recovered along is what makes decryptContent refuse the output of the random key.
  bool ok = decryptContent(key, recovered, out, log);
  key.secureClear();
  return ok;
}

// Recipients are tried in message order; the first whose key is found is the answer. A failed try
// that reports a withheld key is remembered, unless a later recipient's key is found.
const RecipientInfo* Pkcs7_EnvelopedData::findKeyInSystemCerts(SystemCerts& certs, DataBuffer& key, DataBuffer* certDer,
                                                               bool& withheld, LogBase& log, bool verbose) const {
  LogContextScope scope(log, "FindPrivateKeyFromSystemCerts", true);
  // Both outputs are reset first, so nothing left from an earlier search can be taken for a result
  // of this one.
  withheld = false;
  key.secureClear();
  log.logDataLong("NumRecipientInfos", static_cast<int32_t>(recipients_.size()));
  const RecipientInfo* identifierOnly = nullptr;
  for (const auto& recipient : recipients_) {
    const CertificateIdentifier& id = recipient->recipient;
    bool found = false;
    bool keyWithheld = false;
    // The two kinds of identifier need different lookups: a subject key identifier is passed as
    // base64 text, while the other kind is passed as the serial number in hex with the issuer's
    // DER.
    if (id.byKeyIdentifier()) {
      StringBuffer keyId;
      DataBuffer::getEncoded("base64", id.keyIdentifier().getData(), id.keyIdentifier().getSize(), keyId);
      log.logData("subjectKeyIdentifier", keyId.getString());
      found = certs.findPrivateKeyBySubjectKeyId(keyId.getString(), key, certDer, keyWithheld, log, verbose);
      if (!found && identifierOnly == nullptr) identifierOnly = recipient.get();
    } else {
      StringBuffer serial;
      id.serialHex(serial);
      log.logData("certSerialNumber", serial.getString());
      found = certs.findPrivateKey(serial.getString(), id.issuerDer(), key, certDer, keyWithheld, log, verbose);
    }
    withheld = withheld || keyWithheld;
    if (found) {
      withheld = false;
      return recipient.get();
    }
  }
  // A message for an identifier nobody holds may still be for the certificate given beforehand.
  bool presetWithheld = false;
  if (identifierOnly != nullptr && certs.getPresetCertPrivateKey(key, certDer, presetWithheld, log)) {
    log.logInfo("No match was found for the SubjectKeyIdentifier.");
    log.logInfo("Using the first available cert...");
    return recipients_.front().get();
  }
  withheld = withheld || presetWithheld;
  return nullptr;
}

void Pkcs7_EnvelopedData::logRecipientInfos(LogBase& log) const {
  LogContextScope scope(log, "RecipientInfos", true);
  for (const auto& recipient : recipients_) {
    LogContextScope one(log, "recipient", true);
    recipient->recipient.logIdentity(log);
  }
}

// The caller vouches for the key, so it counts as recovered. A wrong size or wrong key still fails
// with the same message as elsewhere.
bool Pkcs7_EnvelopedData::decryptContent(const DataBuffer& key, DataBuffer& out, LogBase& log) {
  return decryptContent(key, true, out, log);
}

bool Pkcs7_EnvelopedData::decryptContent(const DataBuffer& key, bool keyRecovered, DataBuffer& out, LogBase& log) {
  AlgorithmIdentifier algorithm;
  // A working copy is built so that the key length can be set without changing the loaded
  // content_.
  algorithm.oid.setString(content_.algorithm.oid.getString());
  algorithm.iv.append(content_.algorithm.iv);
  // For RC4 the length is taken from the key itself, so a 16-byte key gives 128 bits. Other
  // ciphers keep the length parsed with the content algorithm.
  algorithm.keyLength =
      content_.algorithm.oid.equals(rc4Oid) ? static_cast<int32_t>(key.getSize() * 8) : content_.algorithm.keyLength;
  ClsCrypt engine;
  LogNull quiet;
  if (!engine.setAlgorithmByOid(algorithm, log)) return false;
  // A key of the wrong size is noted in ok rather than returned at once. An early return here
  // would show the caller that the key block, not the content, was at fault.
  bool ok = contentKeySize::fits(algorithm.oid.getString(), key.getSize());
  engine.setSecretKey(key);
  size_t block = engine.blockSize();
  const DataBuffer& encrypted = content_.encryptedContent;
  // Block cipher input must be a non-zero multiple of the block size: with 16-byte blocks, 48
  // bytes pass while 0 and 50 do not. A block size of 0 or 1 skips the test.
  ok = ok && (block <= 1 || (encrypted.getSize() != 0 && encrypted.getSize() % block == 0));
  DataBuffer plain;
  // decryptBytes has to stay leftmost. Behind ok or keyRecovered, short-circuiting would skip the
  // decryption for a bad key and make that case measurably quicker than bad padding.
  ok = engine.decryptBytes(encrypted, plain, quiet) && ok && keyRecovered;
  if (!ok) {
    // Partial or random-key output is wiped, and out is left as the caller passed it, because it
    // is replaced only after success.
    plain.secureClear();
    log.logError(decryptionFailed);
    return false;
  }
  out.clear();
  out.append(plain);
  log.logDataLong("symmetricDecryptOutputSize", static_cast<int32_t>(out.getSize()));
  return true;
}
