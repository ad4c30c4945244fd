/*
 * Fills memory or extends a buffer with bytes from the system generator, logging the reason for a
 * failure. The append methods first make room, then write past the buffer's current end, and move
 * its size forward only when all bytes are there.
 */
#include "mail/core/SecureRandom.h"

#include "mail/core/DataBuffer.h"
#include "mail/core/LogBase.h"
#include "mail/core/LogTexts.h"
#include "mail/core/OsServices.h"
#include "mail/core/SecureWipe.h"

namespace {

// A source that yields only zero bytes for this many rounds in a row is broken, not unlucky.
constexpr int emptyRoundsAllowed = 100;
constexpr uint32_t chunkSize = 256;

bool grow(DataBuffer& out, uint32_t count, uint32_t& newSize, LogBase& log) {
  newSize = out.getSize();
  // newSize already equals the current size here, so appending nothing leaves the size unchanged.
  if (count == 0) return true;
  uint64_t needed = uint64_t(out.getSize()) + count;
  if (needed > UINT32_MAX || !out.ensureBuffer(uint32_t(needed))) {
    log.logError(LogTexts::randomNoMemory);
    return false;
  }
  newSize = uint32_t(needed);
  return true;
}

}  // namespace

bool SecureRandom::fill(void* buffer, uint32_t length, LogBase& log) {
  if (length == 0) return true;
  // The system call takes a signed length, so anything above INT32_MAX is refused before the cast.
  if (buffer != nullptr && length <= uint32_t(INT32_MAX) && getSystemRandomBytes(int32_t(length), buffer)) return true;
  log.logError(LogTexts::randomFailed);
  return false;
}

bool SecureRandom::appendBytes(uint32_t count, DataBuffer& out, LogBase& log) {
  uint32_t startSize = out.getSize();
  uint32_t newSize = 0;
  if (!grow(out, count, newSize, log)) return false;
  // The bytes go straight into the buffer's own block, so no copy of them is left behind.
  if (!fill(out.getData() + startSize, count, log)) return false;
  out.setDataSize(newSize);
  return true;
}

bool SecureRandom::appendNonZeroBytes(uint32_t count, DataBuffer& out, LogBase& log) {
  uint32_t startSize = out.getSize();
  uint32_t newSize = 0;
  if (!grow(out, count, newSize, log)) return false;
  // Taken only after grow, in case making room moved the block.
  uint8_t* target = out.getData() + startSize;
  uint32_t produced = 0;
  uint8_t chunk[chunkSize];
  for (int emptyRounds = 0; produced < count;) {
    if (!fill(chunk, chunkSize, log)) {
      // These bytes lie beyond the buffer's recorded size, but they are already in its block, so
      // they are wiped before giving up.
      secureWipe(target, produced);
      secureWipe(chunk, sizeof chunk);
      return false;
    }
    uint32_t before = produced;
    for (uint32_t i = 0; i < chunkSize && produced < count; ++i) {
      // Skips zeros and packs the rest: 5, 0, 9 adds 5, 9. One round adds at most 256 bytes.
      if (chunk[i] != 0) target[produced++] = chunk[i];
    }
    // A single nonzero byte restarts the count, so only the 101st empty round in a row fails.
    emptyRounds = produced == before ? emptyRounds + 1 : 0;
    if (emptyRounds > emptyRoundsAllowed) {
      secureWipe(target, produced);
      secureWipe(chunk, sizeof chunk);
      log.logError(LogTexts::randomOnlyZeros);
      return false;
    }
  }
  secureWipe(chunk, sizeof chunk);
  out.setDataSize(newSize);
  return true;
}
