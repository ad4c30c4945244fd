/*
 * Runs encryption and decryption, one-shot or in chunks. The entry points go through encryptData()
 * or decryptData() to runStream(), which decides from the chunk flags and the stream's state. A
 * one-shot uses a cipher object of its own; a chunked call passes runChunkPath(), which cuts to
 * whole blocks, runChunkStep(), which settles the cases without cipher work, and runCipherChunk().
 * Between calls the stream keeps its cipher object, a chain value for each direction and the
 * held-back bytes, so pieces must arrive in order. A null result means failure, an empty buffer
 * success without output.
 */
#include "mail/crypto/ClsCrypt.h"

#include "mail/core/LogBase.h"
#include "mail/core/SecureByteFiller.h"
#include "mail/crypto/BlockModeCipher.h"
#include "mail/crypto/CipherBuffer.h"
#include "mail/crypto/RijndaelCipher.h"
#include "mail/crypto/ZuradidArc4.h"

#include <cstdint>

namespace {

// A failed allocation gives null, which the callers treat like any other failure.
std::unique_ptr<DataBuffer> emptyBuffer() { return std::unique_ptr<DataBuffer>(new (std::nothrow) DataBuffer()); }

// The held-back bytes followed by the input; the held-back bytes are emptied.
bool joinHeldBack(DataBuffer& heldBack, const DataBuffer& input, DataBuffer& work) {
  // Held-back bytes came earlier in the stream, so they go in front.
  bool joined = work.append(heldBack) && work.append(input);
  heldBack.secureClear();
  return joined;
}

const char* chunkRefusal(int algorithmId, bool encrypting) {
  if (algorithmId == 10) return "PBES1 not supported with chunks.";
  if (algorithmId == 11) return "PBES2 not supported with chunks.";
  if (!encrypting) return "Algorithm ID is unrecognized";
  return algorithmId == 1 ? "Cannot do public-key encryption in chunks." : "Unrecognized encryption method";
}

}  // namespace

// Only logs; the operation goes on. AES in CBC mode with an 8-byte IV logs blockSize 16 and IV_len
// 8.
void ClsCrypt::logSettingWarnings(LogBase& log) const {
  size_t size = blockSize();
  if (size != 0 && cipherMode_ == 0 && isBlockAlgorithm() && iv_.getSize() != size) {
    log.logError("Warning: IV length is not equal to the algorithm's block size");
    log.logDataLong("blockSize", static_cast<int32_t>(size));
    log.logDataLong("IV_len", static_cast<int32_t>(iv_.getSize()));
  }
  // Widened to 64 bits so that the size in bits cannot wrap. A 16-byte key with keyLength_ 256
  // warns, as 128 < 256; a key longer than asked for does not.
  bool keyShort = static_cast<int64_t>(secretKey_.getSize()) * 8 < keyLength_;
  if (keyShort && (isBlockAlgorithm() || algorithmId_ == 9)) {
    log.logError("Warning: Secret key size not equal to specified key length");
    log.logDataLong("keyLengthInBits", keyLength_);
    log.logDataInt64("secretKeyLengthInBytes", secretKey_.getSize());
  }
}

std::unique_ptr<DataBuffer> ClsCrypt::encryptData(const DataBuffer& input, ProgressMonitor*, LogBase& log,
                                                  bool verbose) {
  if (verbose) logEncryptionParams(input, log);
  logSettingWarnings(log);
  return runStream(Direction::encrypt, stream_, firstChunk_, lastChunk_, input, log, verbose);
}

std::unique_ptr<DataBuffer> ClsCrypt::decryptData(const DataBuffer& input, LogBase& log) {
  if (verbose_) logEncryptionParams(input, log);
  logSettingWarnings(log);
  return runStream(Direction::decrypt, stream_, firstChunk_, lastChunk_, input, log, verbose_);
}

// For a block cipher, both flags on means one-shot, first alone starts a stream, neither continues
// it and last alone ends it. While nothing has reached the cipher, a continuing piece is run as
// the first one and an ending piece as a one-shot.
std::unique_ptr<DataBuffer> ClsCrypt::runStream(Direction direction, CipherStream& stream, bool first, bool last,
                                                const DataBuffer& input, LogBase& log, bool verbose) {
  bool encrypting = direction == Direction::encrypt;
  if (algorithmId_ == 1 && !(first && last)) {
    log.logError("Cannot do public-key encryption in chunks.");
    return nullptr;
  }
  if (!stream.started && !first && last) {
    // Nothing has been produced yet, so the whole stream is this one piece.
    DataBuffer work;
    // With AES, a first piece of 5 bytes is held back whole; a last piece of 20 then makes one run
    // over 25 bytes.
    if (!joinHeldBack(stream.heldBack, input, work)) return nullptr;
    return encrypting ? encryptOneShot(work, log, verbose) : decryptOneShot(work, log);
  }
  if (blockSize() == 0 || (first && last))
    return encrypting ? encryptOneShot(input, log, verbose) : decryptOneShot(input, log);
  if (first) {
    // A cipher object or held-back bytes from an abandoned stream must not reach the new one: old
    // bytes would be joined in front of its data.
    stream.holder.releaseAll();
    stream.heldBack.secureClear();
    stream.started = false;
    return runChunkPath(direction, stream, Step::first, input, log);
  }
  if (!stream.started) {
    // Everything so far was held back: start again with it in front.
    stream.holder.releaseAll();
    // Unlike the branch above, this one keeps heldBack, which runChunkPath() puts before the
    // input.
    return runChunkPath(direction, stream, Step::first, input, log);
  }
  return runChunkPath(direction, stream, last ? Step::last : Step::next, input, log);
}

// With AES, pieces of 20, 20 and 8 bytes run as follows: 16 go through and 4 wait; 4 + 20 = 24
// sends 16 and keeps 8; the last 8 + 8 = 16 goes through uncut. ARC4 has block size 1, so nothing
// waits.
std::unique_ptr<DataBuffer> ClsCrypt::runChunkPath(Direction direction, CipherStream& stream, Step step,
                                                   const DataBuffer& input, LogBase& log) {
  DataBuffer work;
  if (!joinHeldBack(stream.heldBack, input, work)) return nullptr;
  if (step != Step::last) {
    // Only whole blocks go through; the rest waits for the next piece.
    uint32_t remainder = static_cast<uint32_t>(work.getSize() % blockSize());
    // The tail is saved before shorten() cuts it off; the other way round it would be lost.
    if (!stream.heldBack.appendRange(work, work.getSize() - remainder, remainder)) return nullptr;
    work.shorten(remainder);
  }
  std::unique_ptr<DataBuffer> result = runChunkStep(direction, stream, step, work, log);
  // When encrypting, work holds a copy of the plaintext.
  work.secureClear();
  return result;
}

std::unique_ptr<DataBuffer> ClsCrypt::runChunkStep(Direction direction, CipherStream& stream, Step step,
                                                   const DataBuffer& work, LogBase& log) {
  bool encrypting = direction == Direction::encrypt;
  // Only the chain of this direction is emptied, so that no value from an earlier stream is
  // carried over.
  if (step == Step::first) (encrypting ? stream.encryptChain : stream.decryptChain).clear();
  if (algorithmId_ == 5) {
    if (encrypting && step == Step::first) log.logData("algorithm", "none");
    return copyForCipher(work);
  }
  if (work.getSize() == 0) {
    if (step == Step::first) {
      // No cipher has been set up yet. Leaving started false makes runStream() treat the next
      // piece as the first, so the cipher is still configured then.
      stream.started = false;
      return emptyBuffer();
    }
    if (step == Step::next) return emptyBuffer();
    // An empty last piece still goes to the cipher when encrypting, which
    // adds the padding block.
    if (!encrypting) return finishEmptyDecryption(log);
  }
  if (blockSize() == 0) {
    log.logError(chunkRefusal(algorithmId_, encrypting));
    return nullptr;
  }
  if (step != Step::first && !stream.holder.holdsAlgorithm(algorithmId_)) {
    // A cipher object of the new kind would be unkeyed.
    log.logError("The algorithm changed after the first chunk; a new first chunk must start the stream");
    return nullptr;
  }
  return runCipherChunk(direction, stream, step, work, log);
}

std::unique_ptr<DataBuffer> ClsCrypt::finishEmptyDecryption(LogBase& log) const {
  // Every whole block has already been returned as plaintext, the padding
  // block with them: it cannot be taken back from the caller, and handing
  // it on as data would corrupt the stream's end.
  bool padded = algorithmId_ != 9 && (paddingScheme_ == 0 || paddingScheme_ == 1);
  if (padded) {
    log.logError("The last chunk holds no block to remove the padding from");
    return nullptr;
  }
  return emptyBuffer();
}

std::unique_ptr<DataBuffer> ClsCrypt::runCipherChunk(Direction direction, CipherStream& stream, Step step,
                                                     const DataBuffer& work, LogBase& log) {
  bool encrypting = direction == Direction::encrypt;
  if (step == Step::first) {
    stream.started = true;
    // The algorithm is logged for encryption only, while the current name is recorded in both
    // directions.
    noteCipherInUse(log, encrypting, false);
    if (!configureCipher(stream.holder)) return nullptr;
  } else if (!encrypting && algorithmId_ != 7 && algorithmId_ != 8 && algorithmId_ != 9) {
    // These take the current padding and mode for every piece; DES, RC2 and
    // ARC4 would restart their key schedule or keystream.
    configureCipher(stream.holder);
  }
  if (algorithmId_ == 9) {
    // ARC4 has no chain value: its place in the keystream lives in the object itself, so the
    // stream's holder must keep that object between pieces.
    ZuradidArc4* arc4 = stream.holder.getArc4();
    return arc4 != nullptr ? arc4->cryptBuffer(work) : nullptr;
  }
  BlockModeCipher* cipher = blockCipherOf(stream.holder, algorithmId_);
  if (cipher == nullptr) return nullptr;
  SecureByteFiller filler(log);
  // Separate chains keep the chaining value of one direction from overwriting the other's.
  DataBuffer& chain = encrypting ? stream.encryptChain : stream.decryptChain;
  switch (step) {
    case Step::first:
      return encrypting ? cipher->encryptFirstChunk(work, chain) : cipher->decryptFirstChunk(work, chain);
    case Step::next:
      return encrypting ? cipher->encryptNextChunk(work, chain) : cipher->decryptNextChunk(work, chain);
    case Step::last:
      // Only the last encrypted piece is padded, so only this call needs the filler.
      return encrypting ? cipher->encryptLastChunk(work, chain, filler) : cipher->decryptLastChunk(work, chain);
  }
  return nullptr;
}

// The order of the tests decides the result for empty input: without a key it is an error, with
// one it gives an empty buffer and no cipher runs. The password-based algorithms skip the key
// test, as they do not work from secretKey_.
std::unique_ptr<DataBuffer> ClsCrypt::encryptOneShot(const DataBuffer& input, LogBase& log, bool verbose) {
  if (algorithmId_ == 5) {
    log.logData("algorithm", "none");
    return copyForCipher(input);
  }
  if (algorithmId_ == 1) return encryptPki(input, log, verbose);
  if (algorithmId_ != 10 && algorithmId_ != 11 && secretKey_.getSize() == 0) {
    log.logError("No secret key has been set.  Need a secret key for symmetric encryption algorithms");
    return nullptr;
  }
  if (input.getSize() == 0) return emptyBuffer();
  if (algorithmId_ == 10 || algorithmId_ == 11) return runPbes(Direction::encrypt, input, log);
  if (blockSize() == 0) {
    log.logError("Unrecognized encryption method");
    return nullptr;
  }
  noteCipherInUse(log, true, true);
  // A local holder leaves the cipher object of a chunked stream in progress untouched.
  CryptoPtr holder(algorithmId_);
  if (!configureCipher(holder)) return nullptr;
  std::unique_ptr<DataBuffer> result;
  if (algorithmId_ == 9) {
    // The success of configureCipher() is what allows the object to be used here without a null
    // test.
    result = holder.getArc4()->cryptBuffer(input);
  } else {
    SecureByteFiller filler(log);
    result = blockCipherOf(holder, algorithmId_)->encryptBuffer(input, filler);
  }
  if (result && verbose) log.logDataInt64("encryptedDataNumBytes", result->getSize());
  return result;
}

// Apart from the two early returns, every path ends at the common check of result, so a refused
// algorithm, a failed setup and a failed cipher run all add the same closing error to the log.
std::unique_ptr<DataBuffer> ClsCrypt::decryptOneShot(const DataBuffer& input, LogBase& log) {
  if (algorithmId_ == 5) return copyForCipher(input);
  if (algorithmId_ == 1) return decryptPki(input, log, verbose_);
  std::unique_ptr<DataBuffer> result;
  if (algorithmId_ == 10 || algorithmId_ == 11) {
    result = runPbes(Direction::decrypt, input, log);
  } else if (blockSize() == 0) {
    log.logError("Algorithm ID is unrecognized");
  } else {
    noteCipherInUse(log, true, false);
    CryptoPtr holder(algorithmId_);
    if (configureCipher(holder)) {
      if (algorithmId_ == 9)
        result = holder.getArc4()->cryptBuffer(input);
      else if (algorithmId_ == 2)
        result = holder.getRijndael()->decryptBuffer(input, log);
      else
        result = blockCipherOf(holder, algorithmId_)->decryptBuffer(input);
    }
  }
  if (result)
    log.logDataInt64("outputSize", result->getSize());
  else
    log.logError("Failed to decrypt.");
  return result;
}

bool ClsCrypt::encryptBytes(const DataBuffer& input, DataBuffer& output, ProgressMonitor* monitor, LogBase& log,
                            bool verbose) {
  std::unique_ptr<DataBuffer> result = encryptData(input, monitor, log, verbose);
  if (!result) {
    log.logError("Failed to encrypt data");
    return false;
  }
  // takeFrom() gets a plain pointer; result still owns the buffer object and deletes it on return.
  output.takeFrom(result.get());
  return true;
}

bool ClsCrypt::decryptBytes(const DataBuffer& input, DataBuffer& output, LogBase& log) {
  std::unique_ptr<DataBuffer> result = decryptData(input, log);
  if (!result) {
    // Added after whatever decryptData() logged, so the more specific cause stands earlier in the
    // log.
    log.logError("Failed to decrypt data");
    return false;
  }
  output.takeFrom(result.get());
  return true;
}

// Holds the lock for the whole call, since decryptData() takes none and changes the shared stream.
// There is one exit, so that the log context entered here is left on failure too, after the
// outcome has been recorded inside it.
bool ClsCrypt::Decrypt(const DataBuffer& input, DataBuffer& output) {
  CritSecExitor lock(*this);
  enterContextBase("Decrypt");
  std::unique_ptr<DataBuffer> result = decryptData(input, log_);
  bool success = result != nullptr;
  if (success) {
    output.takeFrom(result.get());
    log_.logDataInt64("originalDataSize", input.getSize());
    log_.logDataInt64("decryptedDataSize", output.getSize());
  } else {
    log_.logError("Failed to decrypt data");
  }
  logSuccessFailure(success);
  log_.leaveContext();
  return success;
}
