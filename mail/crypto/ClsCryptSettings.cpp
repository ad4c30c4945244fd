/*
 * Holds the component's settings: defaults, setters, getters, the wiping of secrets and the
 * logging of parameters. Algorithms are kept as numeric ids that the setters derive from names,
 * and the other operations read those ids, for instance through blockSize, to choose how to work.
 * Keys and IVs are copied in, and their old bytes are wiped before new ones are stored.
 */
#include "mail/crypto/ClsCrypt.h"

#include "mail/core/LogBase.h"
#include "mail/core/OsServices.h"
#include "mail/crypto/CryptAlgorithmNames.h"
#include "mail/pki/ClsCert.h"

#include <cstdint>

namespace {

constexpr size_t maxIvLength = 16;
constexpr int defaultIterationCount = 1024;

}  // namespace

ClsCrypt::ClsCrypt()
    : algorithmId_(2),
      algorithmName_("aes"),
      keyLength_(128),
      rc2EffectiveBits_(128),
      hashId_(1),
      cipherMode_(0),
      paddingScheme_(0),
      firstChunk_(true),
      lastChunk_(true),
      ivSet_(false),
      iterationCount_(defaultIterationCount),
      verbose_(false) {
  charset_.setByCodePage(static_cast<int>(mkGetACP()));
  pbesAlgorithm_.setFromUtf8("des");
  // Needs algorithmId_ to be set already; the default id 2 gives "rijndael", while algorithmName_
  // holds "aes".
  syncAlgorithmName();
}

// Wipes the secret key, IV, HMAC key and password before their buffers are released.
ClsCrypt::~ClsCrypt() {
  secretKey_.secureClear();
  iv_.secureClear();
  hmacKey_.secureClear();
  password_.secureClear();
}

void ClsCrypt::syncAlgorithmName() {
  switch (algorithmId_) {
    case 2:
      currentAlgorithmName_.setString("rijndael");
      break;
    case 3:
      currentAlgorithmName_.setString("blowfish");
      break;
    case 4:
      currentAlgorithmName_.setString("twofish");
      break;
    case 6:
      currentAlgorithmName_.setString("blowfish2");
      break;
    case 10:
      currentAlgorithmName_.setString("pbes1");
      break;
    case 11:
      currentAlgorithmName_.setString("pbes2");
      break;
    default:
      // More than a lookup: an id without a case above, such as 7 or 9, is itself changed to 1
      // here.
      algorithmId_ = 1;
      currentAlgorithmName_.setString("pki");
      break;
  }
}

void ClsCrypt::setCryptAlgorithm(const char* name) {
  CritSecExitor lock(*this);
  // The normalized name and the id are stored separately. An unknown name such as "Foo" is kept as
  // "foo", while the id falls back to 2, which is AES.
  normalizeAlgorithmName(name, algorithmName_);
  algorithmId_ = cryptAlgorithmIdByName(name);
}

void ClsCrypt::setHashAlgorithm(const char* name) {
  CritSecExitor lock(*this);
  // An unrecognized name selects id 1, SHA-1, without any error.
  hashId_ = hashIdByName2(name);
}

void ClsCrypt::getHashAlgorithmName(XString& out) const {
  StringBuffer name;
  hashNameById(hashId_, name);
  out.setFromUtf8(name.getString());
}

void ClsCrypt::setSecretKey(const DataBuffer& key) {
  CritSecExitor lock(*this);
  secretKey_.secureClear();
  secretKey_.append(key);
}

void ClsCrypt::setSecretKeyBytes(const void* bytes, size_t count) {
  CritSecExitor lock(*this);
  secretKey_.secureClear();
  // The buffer counts in 32 bits, so a longer key is not cut short but leaves the key empty.
  if (count <= UINT32_MAX) secretKey_.appendBytes(bytes, static_cast<uint32_t>(count));
}

void ClsCrypt::getSecretKey(DataBuffer& out) {
  CritSecExitor lock(*this);
  out.secureClear();
  out.append(secretKey_);
}

bool ClsCrypt::setPaddingScheme(int scheme) {
  // A scheme the padding cannot apply would only fail at the last chunk,
  // after the stream's earlier pieces had gone out.
  if (scheme < 0 || scheme > 4) return false;
  paddingScheme_ = scheme;
  return true;
}

void ClsCrypt::setIV(const DataBuffer& iv) { setIVBytes(iv.getData(), iv.getSize()); }

void ClsCrypt::setIVBytes(const void* bytes, size_t count) {
  CritSecExitor lock(*this);
  iv_.secureClear();
  // Longer input is cut: of 20 bytes the first 16 are kept. Shorter input is stored as it is,
  // without padding.
  iv_.appendBytes(bytes, static_cast<uint32_t>(count < maxIvLength ? count : maxIvLength));
  // Set even for zero bytes, so an empty IV counts as given.
  ivSet_ = true;
}

void ClsCrypt::getIV(DataBuffer& out) const {
  // Cleared first, so an IV that was never set yields an empty buffer rather than the caller's old
  // bytes.
  out.clear();
  if (ivSet_) out.append(iv_);
}

void ClsCrypt::getCipherModeName(XString& out) const {
  // Mode 0 is CBC and 2 is CFB; every other value is reported as "ecb".
  out.setFromUtf8(cipherMode_ == 0 ? "cbc" : cipherMode_ == 2 ? "cfb" : "ecb");
}

void ClsCrypt::getCharsetName(XString& out) {
  CritSecExitor lock(*this);
  out.setFromUtf8(charset_.getName());
}

void ClsCrypt::setPbesPassword(const char* utf8) {
  password_.secureClear();
  password_.setFromUtf8(utf8);
}

void ClsCrypt::setPbesAlgorithm(const char* name) { pbesAlgorithm_.setFromUtf8(name); }

void ClsCrypt::setSalt(const DataBuffer& salt) {
  salt_.clear();
  salt_.append(salt);
}

// Block size in bytes: 1 marks the stream cipher and 0 an algorithm without a cipher object of its
// own, such as 1 (pki), 5 (none) or the two PBES ids. encryptSourceToOutput relies on 0 to choose
// its path.
size_t ClsCrypt::blockSize() const {
  switch (algorithmId_) {
    case 2:
    case 4:
      return 16;
    case 3:
    case 6:
    case 7:
    case 8:
      return 8;
    case 9:
      return 1;
    default:
      return 0;
  }
}

// Leaves out both the stream cipher (1) and the ids without a block size (0).
bool ClsCrypt::isBlockAlgorithm() const { return blockSize() > 1; }

void ClsCrypt::logEncryptionParams(const DataBuffer& input, LogBase& log) {
  log.enterContext("EncryptionParams");
  log.logData("algorithm", algorithmName_.getString());
  log.logDataLong("keyLength", keyLength_);
  log.logDataLong("paddingScheme", paddingScheme_);
  XString text;
  getCipherModeName(text);
  log.logData("cipherMode", text.getUtf8());
  getEncodingModeName(text);
  log.logData("encodingMode", text.getUtf8());
  log.logData("charset", charset_.getName());
  // Only the key's size is handed to the log, never its bytes.
  log.logSecretSet("secretKey", static_cast<int>(secretKey_.getSize()));
  DataBuffer iv;
  getIV(iv);
  log.logDataLong("ivNumBytes", static_cast<int32_t>(iv.getSize()));
  log.logDataInt64("inDataNumBytes", input.getSize());
  log.leaveContext();
}
