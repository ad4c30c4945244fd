/*
 * Reads the server's RSA key from its blob, derives the fingerprint, and checks the server's
 * signature with that key. parseRsaHostKey must succeed before verifyRsaHostKeySig is called,
 * since it fills the key_ that the check uses. A valid signature shows only that the server holds
 * the key; whether it is the expected key is for the caller to decide by the fingerprint.
 */
#include "mail/net/SshHostKey.h"

#include <memory>

#include "mail/core/ContentCoding.h"
#include "mail/core/LogBase.h"
#include "mail/crypto/RsaOperations.h"
#include "mail/crypto/Sha1.h"
#include "mail/crypto/Sha2Context.h"
#include "mail/net/SshReader.h"

namespace {

void sha256Fingerprint(const DataBuffer& blob, StringBuffer& out) {
  std::unique_ptr<Sha2Context> sha256 = Sha2Context::newSha256();
  uint8_t digest[32];
  sha256->update(blob.getData(), blob.getSize());
  sha256->final(digest);
  StringBuffer base64;
  ContentCoding::encodeBase64NoCrLf(digest, sizeof digest, base64);
  while (base64.getSize() > 0 && base64.getString()[base64.getSize() - 1] == '=') base64.shorten(1);
  out.setString("SHA256:");
  out.append(base64.getString());
}

bool readNumber(SshReader& reader, mp_int& out) {
  DataBuffer bytes;
  return reader.readBinaryString(bytes) && mp_from_ubin(&out, bytes.getData(), bytes.getSize()) == MP_OKAY;
}

}  // namespace

bool SshHostKey::parseRsaHostKey(const DataBuffer& blob, LogBase& log) {
  SshReader reader(blob, log);
  StringBuffer name;
  // The blob holds the name, then e, then n; the reads must keep this order.
  if (!key_.ready || !reader.readString(name) || !name.equals("ssh-rsa") || !readNumber(reader, key_.e) ||
      !readNumber(reader, key_.n)) {
    log.logError("Failed to parse RSA host key");
    return false;
  }
  // A key of a refused size returns here, before its fingerprint is stored.
  if (!rsaKeySizeAllowed(key_, log)) return false;
  sha256Fingerprint(blob, fingerprint_);
  log.logInfo("RSA host key parsed successfully.");
  log.logData("hostKeyFingerprint", fingerprint_.getString());
  return true;
}

bool SshHostKey::verifyRsaHostKeySig(const DataBuffer& signatureBlob, const DataBuffer& exchangeHash, LogBase& log) {
  SshReader reader(signatureBlob, log);
  StringBuffer name;
  DataBuffer signature;
  if (!reader.readString(name) || !name.equals("ssh-rsa") || !reader.readBinaryString(signature)) {
    log.logError("The host key signature is not an ssh-rsa signature.");
    return false;
  }
  DataBuffer digest;
  Sha1 sha1;
  bool matched = false;
  // The signed message is the exchange hash itself, so it is hashed once more with SHA-1 here. The
  // call's result and matched are separate answers, and both must be true.
  if (!sha1.digestData(exchangeHash, digest) ||
      !RSA_verify_SSH(signature.getData(), signature.getSize(), digest.getData(), digest.getSize(), matched, key_,
                      log) ||
      !matched) {
    log.logError("RSA signature verification failure.");
    return false;
  }
  return true;
}
