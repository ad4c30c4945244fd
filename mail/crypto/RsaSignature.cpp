/*
 * Makes and checks RSA signatures by joining the padding routines to rsaExptMod. Signing pads
 * first and then applies the private key; the other direction applies the public key and then
 * looks at the block. The PKCS #1 v1.5 check rebuilds the expected block and compares, while the
 * PSS check passes the opened block to a matcher. In the verify functions the return value says
 * whether the check could run and matched holds the verdict, so callers need both.
 */
#include "mail/crypto/RsaOperations.h"

#include "mail/core/DataBuffer.h"
#include "mail/core/LogBase.h"
#include "mail/crypto/ConstantTime.h"
#include "mail/crypto/HashId.h"
#include "mail/crypto/Pkcs1Padding.h"
#include "mail/crypto/RsaKey.h"

namespace {

// Keeps the log's context stack balanced: the destructor leaves the context on every return path.
class ContextScope {
 public:
  ContextScope(LogBase& log, const char* name) : log_(log) { log_.enterContext(name); }
  ~ContextScope() { log_.leaveContext(); }
  ContextScope(const ContextScope&) = delete;
  ContextScope& operator=(const ContextScope&) = delete;

 private:
  LogBase& log_;
};

bool fail(LogBase& log, const char* text) {
  log.logError(text);
  return false;
}

// The modulus-length block a v1.5 signature opens to, leading zero included.
bool openSignature(const uint8_t* signature, size_t signatureLength, RsaKey& key, DataBuffer& block, LogBase& log) {
  // Zero extension is off because the padding below restores the full length itself. The caller
  // must pass an empty block, since its size is taken as the length of the result.
  if (!rsaExptMod(signature, signatureLength, rsaPublicKeyChoice, key, false, block, log)) return false;
  DataBuffer padded;
  // The subtraction cannot wrap, as rsaExptMod refuses a result longer than the modulus. A
  // 255-byte result under a 256-byte modulus gets one zero in front.
  padded.appendCharN(0, static_cast<uint32_t>(key.modulusLength()) - block.getSize());
  padded.append(block);
  block.clear();
  block.append(padded);
  return true;
}

// The opened block of a signature that can be checked at all: exactly as long as the modulus and below
// it. A signature that cannot is a mismatch, not a failure of the check.
bool openForCheck(const uint8_t* signature, size_t signatureLength, RsaKey& key, DataBuffer& block, LogBase& log) {
  if (signatureLength != static_cast<size_t>(key.modulusLength())) {
    log.logError("Signature length not equal to modulus length");
    log.logDataLong("signatureLength", static_cast<int32_t>(signatureLength));
    return false;
  }
  if (!openSignature(signature, signatureLength, key, block, log)) {
    log.logError("Signature is not below the modulus");
    return false;
  }
  return true;
}

}  // namespace

bool SignSslSig(const uint8_t* data, size_t length, RsaKey& key, DataBuffer& out, LogBase& log) {
  ContextScope context(log, "SignSslSig");
  if (data == nullptr || length == 0) return fail(log, "Null or zero-length input");
  DataBuffer block;
  if (!pkcs1v15Encode(data, length, 1, key.bitLength(), block, log)) return false;
  // Cleared only after the encoding succeeded, so bad input leaves out as it was.
  out.clear();
  return rsaExptMod(block.getData(), block.getSize(), rsaPrivateKeyChoice, key, true, out, log);
}

bool UnsignRsa(const uint8_t* signature, size_t length, RsaKey& key, DataBuffer& out, LogBase& log) {
  ContextScope context(log, "UnsignRsa");
  if (signature == nullptr || length == 0) return fail(log, "Null or zero-length input");
  DataBuffer block;
  // Leading zeros vanish in the integer, so zero extension puts them back for a signature of
  // modulus length; the decoder is then given the whole block.
  if (!rsaExptMod(signature, length, rsaPublicKeyChoice, key, true, block, log)) return fail(log, "exptmod failed.");
  out.clear();
  bool valid = false;
  if (!Pkcs1_5_decode(block.getData(), block.getSize(), 1, key.bitLength(), out, valid, log))
    return fail(log, "Failed to PKCS 1.5 decode.");
  return true;
}

bool rsaVerifyPkcs1v15(const uint8_t* signature, size_t signatureLength, const uint8_t* digest, size_t digestLength,
                       int hashId, RsaKey& key, bool& matched, LogBase& log) {
  // Set first, so each early return leaves the verdict negative.
  matched = false;
  if (signature == nullptr || digest == nullptr || signatureLength == 0 || digestLength == 0)
    return fail(log, "Null or zero-length input");
  DataBuffer digestInfo;
  if (!appendDigestInfo(hashId, digest, digestLength, digestInfo))
    return fail(log, "No DigestInfo for this hash and digest length");
  DataBuffer expected;
  if (!pkcs1v15Encode(digestInfo.getData(), digestInfo.getSize(), 1, key.bitLength(), expected, log)) return false;
  DataBuffer block;
  // The check counts as done: the return is true with matched still false.
  if (!openForCheck(signature, signatureLength, key, block, log)) return true;
  // Sizes are compared first because the comparison reads that many bytes from both blocks.
  matched = block.getSize() == expected.getSize() &&
            ConstantTime::bytesEqual(block.getData(), expected.getData(), block.getSize()) != 0;
  if (!matched) log.logError("Hashes do not match.");
  return true;
}

bool rsaVerifyPss(const uint8_t* signature, size_t signatureLength, const uint8_t* digest, size_t digestLength,
                  int hashId, size_t saltLength, RsaKey& key, bool& matched, LogBase& log) {
  matched = false;
  if (signature == nullptr || digest == nullptr || signatureLength == 0 || digestLength == 0)
    return fail(log, "Null or zero-length input");
  if (digestLength != hashLength(hashId)) return fail(log, "Digest length does not fit the hash");
  DataBuffer block;
  if (!openForCheck(signature, signatureLength, key, block, log)) return true;
  // The encoded message has one bit less than the modulus, so it may be a byte shorter than the block.
  int encodedBits = key.bitLength() - 1;
  size_t encodedLength = static_cast<size_t>(encodedBits + 7) / 8;
  // For a 2048-bit modulus the encoding has 2047 bits, which is 256 bytes, and lead is 0. For 2049
  // bits the block has 257 bytes and the encoding 256, so lead is 1 and that extra byte must be
  // zero.
  size_t lead = block.getSize() - encodedLength;
  bool leadIsZero = lead == 0 || block.getData()[0] == 0;
  matched =
      leadIsZero && pssEncodingMatches(block.getData() + lead, encodedLength, encodedBits, digest, hashId, saltLength);
  if (!matched) log.logError("PSS encoding does not match.");
  return true;
}

bool RSA_verify_SSH(const uint8_t* signature, size_t signatureLength, const uint8_t* hash, size_t hashLength,
                    bool& matched, RsaKey& key, LogBase& log) {
  ContextScope context(log, "RSA_verify_SSH");
  matched = false;
  if (signature == nullptr || hash == nullptr || signatureLength == 0 || hashLength == 0)
    return fail(log, "Null or zero-length input");
  size_t k = static_cast<size_t>(key.modulusLength());
  // Must precede the padding, where k - signatureLength would wrap for a longer signature.
  if (signatureLength > k) return fail(log, "Signature longer than the modulus");
  DataBuffer padded;
  // A 254-byte signature under a 256-byte modulus gets two zeros in front, which satisfies the
  // exact length rule of rsaVerifyPkcs1v15.
  padded.appendCharN(0, static_cast<uint32_t>(k - signatureLength));
  padded.appendBytes(signature, static_cast<uint32_t>(signatureLength));
  return rsaVerifyPkcs1v15(padded.getData(), padded.getSize(), hash, hashLength, hashIdSha1, key, matched, log);
}
