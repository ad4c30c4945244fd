#pragma once

#include "mail/charset/_mkCharset.h"
#include "mail/core/ClsBase.h"
#include "mail/core/DataBuffer.h"
#include "mail/core/StringBuffer.h"
#include "mail/core/XString.h"
#include "mail/core/ZuradidCritSec.h"
#include "mail/crypto/ClsEncode.h"
#include "mail/crypto/CryptoPtr.h"
#include "mail/pki/CryptoSettings2.h"
#include "mail/pki/SystemCerts.h"

#include <cstddef>
#include <memory>
#include <vector>

class AlgorithmIdentifier;
class BlockModeCipher;
class ClsCert;
class DataSource;
class LogBase;
class Output;
class ProgressMonitor;

// The symmetric-encryption component: one object holds the algorithm, key, IV,
// mode, padding and chunking flags of one stream of data, and runs encryptions
// and decryptions from them one-shot or in chunks.
//
// Algorithm ids: 1 pki, 2 AES, 3 the older Blowfish, 4 Twofish, 5 none,
// 6 Blowfish, 7 DES and triple DES, 8 RC2, 9 ARC4, 10 pbes1, 11 pbes2.
// Cipher modes: 0 CBC, 1 ECB, 2 CFB. Padding schemes are those of
// DataBuffer::padForEncryption.
//
// Chunked streams: the first piece is sent with the first-chunk flag, the last
// with the last-chunk flag; bytes that do not fill a block are held back for
// the next piece, and padding is added or removed only at the last piece. With
// both flags on (the default) every call is one-shot. Whole blocks are never
// held back, as a record layer needs each record whole, so a decryption whose
// padding is removed must send its final block with the last piece.
//
// Logs give the lengths of keys, IVs and data, never their bytes.
class ClsCrypt : public ClsEncode, public ZuradidCritSec, public ClsBase {
 public:
  ClsCrypt();
  ~ClsCrypt() override;

  // Settings.
  void setCryptAlgorithm(const char* name);
  void setAlgorithmId(int id) { algorithmId_ = id; }
  int getAlgorithmId() const { return algorithmId_; }
  void setKeyLength(int bits) { keyLength_ = bits; }
  int getKeyLength() const { return keyLength_; }
  void setRc2EffectiveKeyLength(int bits) { rc2EffectiveBits_ = bits; }
  int getRc2EffectiveKeyLength() const { return rc2EffectiveBits_; }
  void setHashAlgorithm(const char* name);
  void getHashAlgorithmName(XString& out) const;
  void setSecretKey(const DataBuffer& key);
  void setSecretKeyBytes(const void* bytes, size_t count);
  void getSecretKey(DataBuffer& out);
  // At most the first 16 bytes are kept; the IV is handed to the ciphers from then on.
  void setIV(const DataBuffer& iv);
  void setIVBytes(const void* bytes, size_t count);
  void getIV(DataBuffer& out) const;
  void setCipherMode(int mode) { cipherMode_ = mode; }
  int getCipherMode() const { return cipherMode_; }
  void getCipherModeName(XString& out) const;
  // False, scheme unchanged, for a scheme outside 0 to 4.
  bool setPaddingScheme(int scheme);
  int getPaddingScheme() const { return paddingScheme_; }
  void setFirstChunk(bool first) { firstChunk_ = first; }
  void setLastChunk(bool last) { lastChunk_ = last; }
  void getCharsetName(XString& out);
  // With verbose on, a decryption logs the settings first.
  void setVerbose(bool verbose) { verbose_ = verbose; }
  // The content cipher a PKCS #7 algorithm identifier names, with its key
  // length and IV; false, settings unchanged, for an OID outside the table.
  bool setAlgorithmByOid(const AlgorithmIdentifier& identifier, LogBase& log);

  // Password-based encryption: the password, the cipher it keys (a cipher
  // name), the salt and the iteration count.
  void setPbesPassword(const char* utf8);
  void setPbesAlgorithm(const char* name);
  void setSalt(const DataBuffer& salt);
  void setIterationCount(int count) { iterationCount_ = count; }

  // The algorithm's block size as the engine uses it: 16 for AES and Twofish,
  // 8 for the other block ciphers, 1 for ARC4, 0 for the rest.
  size_t blockSize() const;
  bool isBlockAlgorithm() const;
  // The settings, with the lengths of the key, the IV and the input.
  void logEncryptionParams(const DataBuffer& input, LogBase& log);

  // Public call: the component's log holds its record. On success the
  // output takes over the plaintext.
  bool Decrypt(const DataBuffer& input, DataBuffer& output);

  // Internal entries: no lock, the caller's log. On success the output takes
  // over the result; on failure it is untouched.
  bool encryptBytes(const DataBuffer& input, DataBuffer& output, ProgressMonitor* monitor, LogBase& log, bool verbose);
  bool decryptBytes(const DataBuffer& input, DataBuffer& output, LogBase& log);
  // A new buffer owned by the caller, or null on failure. The input is never changed.
  std::unique_ptr<DataBuffer> encryptData(const DataBuffer& input, ProgressMonitor* monitor, LogBase& log,
                                          bool verbose);
  std::unique_ptr<DataBuffer> decryptData(const DataBuffer& input, LogBase& log);
  // Encrypts the whole source into the output in pieces of at most 64,000
  // bytes, with a cipher object of its own; false on a failed read, cipher
  // step or write.
  bool encryptSourceToOutput(DataSource& source, Output& output, ProgressMonitor* monitor, LogBase& log);

  // Public-key mode (algorithm 1): encryption builds enveloped-data to the certificates (DER) with the
  // PKCS #7 content cipher, AES-256-CBC unless changed, or hands it to the system when the settings name
  // a provider only the system can use; decryption searches the certificate stores for the recipient's
  // certificate and key, and lets the system decrypt where the key may not leave it. Runs one-shot only.
  void addEncryptCertificate(const DataBuffer& certificateDer);
  void clearEncryptCertificates() { encryptCertificates_.clear(); }
  void setPkcs7ContentAlgorithm(int algorithmId, int keyLength);
  // A certificate and its PKCS #1 private key, asked before the stores.
  void setDecryptCertificate(const DataBuffer& certificateDer, const DataBuffer& privateKeyDer);
  CryptoSettings2& settings() { return settings_; }
  SystemCerts& systemCerts() { return systemCerts_; }
  // The certificate that opened the last message, or null; still the component's.
  ClsCert* getLastDecryptCert() const { return lastDecryptCert_.get(); }
  // The subject of the certificate a public-key operation used; emptied when a cipher is set up.
  void getCertSubject(XString& out) const { out.copyFromX(certSubject_); }

  // HMAC under the component's HMAC key and hash; public calls.
  void SetHmacKeyBytes(const DataBuffer& key);
  // False for a hash without a digest.
  bool HmacBytes(const DataBuffer& input, DataBuffer& output);

 private:
  enum class Direction { encrypt, decrypt };
  enum class Step { first, next, last };

  // What a chunked stream carries from call to call.
  struct CipherStream {
    CryptoPtr holder;
    DataBuffer encryptChain;
    DataBuffer decryptChain;
    DataBuffer heldBack;
    bool started = false;
  };

  void syncAlgorithmName();
  void logSettingWarnings(LogBase& log) const;
  std::unique_ptr<DataBuffer> runStream(Direction direction, CipherStream& stream, bool first, bool last,
                                        const DataBuffer& input, LogBase& log, bool verbose);
  std::unique_ptr<DataBuffer> runChunkPath(Direction direction, CipherStream& stream, Step step,
                                           const DataBuffer& input, LogBase& log);
  std::unique_ptr<DataBuffer> runChunkStep(Direction direction, CipherStream& stream, Step step, const DataBuffer& work,
                                           LogBase& log);
  // The last piece of a decryption came empty: nothing to unpad.
  std::unique_ptr<DataBuffer> finishEmptyDecryption(LogBase& log) const;
  std::unique_ptr<DataBuffer> runCipherChunk(Direction direction, CipherStream& stream, Step step,
                                             const DataBuffer& work, LogBase& log);
  std::unique_ptr<DataBuffer> encryptOneShot(const DataBuffer& input, LogBase& log, bool verbose);
  std::unique_ptr<DataBuffer> decryptOneShot(const DataBuffer& input, LogBase& log);
  std::unique_ptr<DataBuffer> runPbes(Direction direction, const DataBuffer& input, LogBase& log);
  std::unique_ptr<DataBuffer> encryptPki(const DataBuffer& input, LogBase& log, bool verbose);
  std::unique_ptr<DataBuffer> decryptPki(const DataBuffer& input, LogBase& log, bool verbose);

  // Sets up the holder's cipher object for the algorithm as the settings say;
  // false for an algorithm without one or when memory runs out.
  bool configureCipher(CryptoPtr& holder);
  // Records the cipher about to run: "algorithm" and "keyLength" in the log,
  // the current-algorithm name.
  void noteCipherInUse(LogBase& log, bool logged, bool tripleDesName);
  std::unique_ptr<DataBuffer> encryptThroughSystem(const DataBuffer& input, LogBase& log);
  bool decryptEnvelope(const DataBuffer& input, DataBuffer& output, LogBase& log, bool verbose);
  static BlockModeCipher* blockCipherOf(CryptoPtr& holder, int algorithmId);

  int algorithmId_;
  StringBuffer algorithmName_;
  StringBuffer currentAlgorithmName_;
  int keyLength_;
  int rc2EffectiveBits_;
  int hashId_;
  int cipherMode_;
  int paddingScheme_;
  bool firstChunk_;
  bool lastChunk_;
  DataBuffer secretKey_;
  DataBuffer iv_;
  bool ivSet_;
  DataBuffer hmacKey_;
  CipherStream stream_;
  _mkCharset charset_;
  XString password_;
  XString pbesAlgorithm_;
  DataBuffer salt_;
  int iterationCount_;
  bool verbose_;
  std::vector<std::unique_ptr<DataBuffer>> encryptCertificates_;
  int pkcs7ContentAlgorithm_ = 2;
  int pkcs7ContentKeyLength_ = 256;
  CryptoSettings2 settings_;
  SystemCerts systemCerts_;
  std::unique_ptr<ClsCert> lastDecryptCert_;
  XString certSubject_;
};

// Fills a PKCS #7 algorithm identifier for a content cipher (AES, DES or triple
// DES, RC2, ARC4) and the key length asked for, with a fresh random IV for the
// block ciphers; false for any other algorithm id.
bool oidToCryptAlgorithm(int algorithmId, int keyLength, AlgorithmIdentifier& identifier, LogBase& log);
