/*
 * Wraps the modular exponentiation of rsaExptMod in padding. rsaEncrypt encodes the message into a
 * block, raises it and appends the result to out; rsaDecrypt brings the input to modulus length,
 * raises it and either returns the raw block or strips the padding. Intermediate padded blocks are
 * wiped once they have been used.
 */
#include "mail/crypto/RsaOperations.h"

#include <vector>

#include "mail/core/DataBuffer.h"
#include "mail/core/LogBase.h"
#include "mail/crypto/Pkcs1Padding.h"
#include "mail/crypto/RsaKey.h"

namespace {

// rsaEncrypt treats any value other than oaepPadding as v1.5, whereas rsaDecrypt refuses values
// outside these two.
constexpr int oaepPadding = 2;
constexpr int pkcs1v15Padding = 1;

void logSettings(RsaKey& key, bool bigEndian, int padding, LogBase& log) {
  log.logDataLong("modulus_bitlen", key.bitLength());
  log.logDataLong("littleEndian", bigEndian ? 1 : 0);
  log.logData("padding", padding == oaepPadding ? "OAEP" : "PKCS 1.5");
}

}  // namespace

// The label and hashId matter for OAEP only; v1.5 uses block type 2. The failures that return
// false directly leave out untouched.
bool rsaEncrypt(const uint8_t* message, size_t messageLength, const uint8_t* label, size_t labelLength, int hashId,
                int padding, RsaKey& key, int keyChoice, bool bigEndian, DataBuffer& out, bool verbose, LogBase& log) {
  if (verbose) logSettings(key, bigEndian, padding, log);
  DataBuffer block;
  bool encoded = padding == oaepPadding
                     ? oaepEncode(message, messageLength, label, labelLength, key.bitLength(), hashId, block, log)
                     : pkcs1v15Encode(message, messageLength, 2, key.bitLength(), block, log);
  if (!encoded) return false;
  DataBuffer result;
  bool raised = rsaExptMod(block.getData(), block.getSize(), keyChoice, key, true, result, log);
  block.secureClear();
  // A result of any other length, including an empty one, is refused before it reaches out.
  if (result.getSize() != static_cast<uint32_t>(key.modulusLength())) {
    log.logError("Output of RSA encryption not equal to modulus size.");
    log.logDataLong("modulus_bytelen", key.modulusLength());
    log.logDataLong("OutputLength", static_cast<int32_t>(result.getSize()));
    return false;
  }
  if (!bigEndian) result.byteSwap4321();
  out.append(result);
  return raised;
}

bool rsaDecrypt(const uint8_t* data, size_t dataLength, const uint8_t* label, size_t labelLength, int hashId,
                int padding, bool rawResult, RsaKey& key, int keyChoice, bool bigEndian, DataBuffer& out, bool verbose,
                LogBase& log) {
  // A null input counts as empty and is then turned away by the length check.
  if (data == nullptr) dataLength = 0;
  if (verbose) logSettings(key, bigEndian, padding, log);
  if (padding != pkcs1v15Padding && padding != oaepPadding) {
    log.logError("Invalid padding selection.");
    log.logDataLong("padding", padding);
    return false;
  }
  size_t k = static_cast<size_t>(key.modulusLength());
  // An input may be up to two bytes short, as happens when leading zeros were dropped: with k =
  // 256, lengths 254 to 256 pass. Adding to dataLength avoids an unsigned wrap.
  if (dataLength + 2 < k || dataLength > k) {
    log.logError("Input length not equal to modulus length");
    log.logDataLong("ModulusLen", static_cast<int32_t>(k));
    log.logDataLong("InputLen", static_cast<int32_t>(dataLength));
    return false;
  }
  DataBuffer input;
  // Restores the missing length in front, so 254 bytes get two zeros.
  input.appendCharN(0, static_cast<uint32_t>(k - dataLength));
  input.appendBytes(data, static_cast<uint32_t>(dataLength));
  if (!bigEndian) {
    input.byteSwap4321();
    log.logInfo("Byte swapping from big-endian to little-endian");
  }
  DataBuffer block;
  if (!rsaExptMod(input.getData(), input.getSize(), keyChoice, key, false, block, log)) return false;
  if (verbose) log.logDataLong("exptmod_decoded_size", static_cast<int32_t>(block.getSize()));
  // The raw block goes out without any padding check, although padding must still be one of the
  // two known values.
  if (rawResult) {
    out.append(block);
    block.secureClear();
    return true;
  }
  bool decoded = padding == oaepPadding
                     ? oaepDecode(block.getData(), block.getSize(), label, labelLength, key.bitLength(), hashId, out)
                     : pkcs1v15DecodeEncryption(block.getData(), block.getSize(), key.bitLength(), out);
  block.secureClear();
  // One message covers both paddings and every cause, in line with decoders that report a bare
  // false.
  if (!decoded) log.logError("RSA decryption failed.");
  return decoded;
}
