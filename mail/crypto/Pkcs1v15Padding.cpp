/*
 * Builds and takes apart blocks of the form 00, type, filler, 00, message. pkcs1v15Encode writes
 * these parts into out from left to right. Both decoders first pad their input on the left with
 * zeros to the modulus length, so that fixed offsets hold, and then look for the separator.
 * Pkcs1_5_decode branches on what it finds and logs the cause, while pkcs1v15DecodeEncryption
 * gathers its verdict in byte masks and decides once at the end.
 */
#include "mail/crypto/Pkcs1Padding.h"

#include <vector>

#include "mail/core/DataBuffer.h"
#include "mail/core/LogBase.h"
#include "mail/core/SecureRandom.h"
#include "mail/crypto/ConstantTime.h"

namespace {

// Bytes of padding a block carries around its message: the leading zero, the type and the separator.
constexpr size_t framingLength = 3;
constexpr size_t shortestFiller = 8;

// Rounds up to whole bytes: 1025 bits give 1032 / 8 = 129.
size_t modulusBytes(int modulusBits) { return static_cast<size_t>(modulusBits + 7) / 8; }

bool logTooShortFiller(size_t fillerLength, size_t blockLength, LogBase& log) {
  log.logError("ps_len is too short for PKCS1.5 padding.");
  log.logDataLong("ps_len", static_cast<int32_t>(fillerLength));
  log.logDataLong("blockLength", static_cast<int32_t>(blockLength));
  return false;
}

}  // namespace

bool pkcs1v15Encode(const uint8_t* message, size_t messageLength, int blockType, int modulusBits, DataBuffer& out,
                    LogBase& log) {
  out.clear();
  size_t k = modulusBytes(modulusBits);
  // For 2048 bits k is 256, so up to 245 message bytes fit. The bound also keeps the subtraction
  // below from wrapping: 32 message bytes leave 256 - 32 - 3 = 221 for the filler.
  if (messageLength + framingLength + shortestFiller > k) {
    log.logError("PKCS v1.5 message length too large");
    log.logDataLong("MessageLen", static_cast<int32_t>(messageLength));
    log.logDataLong("ModulusLen", static_cast<int32_t>(k));
    return false;
  }
  size_t fillerLength = k - messageLength - framingLength;
  out.appendChar(0);
  out.appendChar(static_cast<uint8_t>(blockType));
  if (blockType == 2) {
    // Filler must not contain a zero, because the decoder takes the first zero as the separator.
    if (!SecureRandom::appendNonZeroBytes(static_cast<uint32_t>(fillerLength), out, log)) {
      out.clear();
      return false;
    }
  } else {
    out.appendCharN(0xFF, static_cast<uint32_t>(fillerLength));
  }
  out.appendChar(0);
  out.appendBytes(message, static_cast<uint32_t>(messageLength));
  return true;
}

bool Pkcs1_5_decode(const uint8_t* block, size_t blockLength, int blockType, int modulusBits, DataBuffer& out,
                    bool& valid, LogBase& log) {
  valid = false;
  log.enterContext("Pkcs1_5_decode");
  DataBuffer message;
  bool decoded = false;
  size_t k = modulusBytes(modulusBits);
  if (block == nullptr || blockLength == 0) {
    log.logError("PKCS v1.5 decode NULL input.");
  } else if (blockLength > k || k < framingLength + shortestFiller) {
    log.logError("Invalid PKCS v1.5 decode length");
    log.logDataLong("MessageLen", static_cast<int32_t>(blockLength));
    log.logDataLong("ModulusLen", static_cast<int32_t>(k));
  } else {
    // The integer result has lost the leading zero; put it back.
    std::vector<uint8_t> eb(k - blockLength, 0);
    eb.insert(eb.end(), block, block + blockLength);
    // The scan stops at k - 1 at the latest, so eb[i] stays in range even if the filler never
    // ends; a separator found there means an empty message.
    size_t i = 2;
    while (i < k - 1 && eb[i] == 0xFF) ++i;
    if (eb[0] != 0 || eb[1] != blockType) {
      log.logError("Invalid PKCS v1.5 block type");
    } else if (eb[i] != 0) {
      log.logError("Invalid PKCS v1.5 PS separator");
    } else if (i - 2 < shortestFiller) {
      logTooShortFiller(i - 2, blockLength, log);
    } else {
      message.appendBytes(eb.data() + i + 1, static_cast<uint32_t>(k - i - 1));
      decoded = true;
    }
  }
  if (decoded) {
    out.append(message);
    valid = true;
  }
  log.leaveContext();
  return decoded;
}

bool pkcs1v15DecodeEncryption(const uint8_t* block, size_t blockLength, int modulusBits, DataBuffer& out) {
  size_t k = modulusBytes(modulusBits);
  if (block == nullptr || blockLength > k || k < framingLength + shortestFiller) return false;
  std::vector<uint8_t> eb(k - blockLength, 0);
  eb.insert(eb.end(), block, block + blockLength);
  uint8_t good = static_cast<uint8_t>(ConstantTime::isZero(eb[0]) & ConstantTime::equal(eb[1], 2));
  uint8_t looking = 0xFF;
  uint32_t separator = 0;
  for (size_t i = 2; i < k; ++i) {
    uint8_t isZero = ConstantTime::isZero(eb[i]);
    // looking is 0xFF up to the first zero byte and 0 after it, so later zeros inside the message
    // do not move separator.
    separator = ConstantTime::select(static_cast<uint8_t>(looking & isZero), static_cast<uint32_t>(i), separator);
    looking = static_cast<uint8_t>(looking & ~isZero);
  }
  good = static_cast<uint8_t>(good & ~looking);
  // Filler starts at index 2, so a separator below index 10 leaves fewer than 8 filler bytes.
  good = static_cast<uint8_t>(good & ~ConstantTime::less(separator, 2 + shortestFiller));
  if (good == 0) return false;
  out.appendBytes(eb.data() + separator + 1, static_cast<uint32_t>(k - separator - 1));
  return true;
}
