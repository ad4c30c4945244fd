/*
 * Serves reads, seeks and a signature scan from one memory block, all moving the same cursor,
 * position_. The block is pointed to and not copied, so it has to outlive the reads. The cursor
 * stays between 0 and size_, since reads are cut to what is left and seeks are clamped.
 */
#include "mail/core/MemoryDataSource.h"

#include "mail/core/LogBase.h"
#include "mail/core/LogTexts.h"
#include "mail/core/ProgressMonitor.h"

#include <cstring>

void MemoryDataSource::initializeMemSource(const void* block, uint32_t size, bool withCrc) {
  block_ = static_cast<const uint8_t*>(block);
  // A null block counts as empty whatever size says, so later reads and scans never touch the
  // pointer.
  size_ = block_ != nullptr ? size : 0;
  position_ = 0;
  if (withCrc && block_ != nullptr) crc_.moreData(block_, size);
}

bool MemoryDataSource::readChunk(void* destination, uint32_t maxBytes, uint32_t* bytesRead, LogBase& log) {
  uint32_t ignored = 0;
  uint32_t& got = bytesRead != nullptr ? *bytesRead : ignored;
  got = 0;
  if (destination == nullptr) return false;
  // This handover works only from position 0, because it delivers the whole block or nothing.
  if (destination == block_ && int64_t(maxBytes) == size_) {
    if (position_ != 0) return false;
    got = maxBytes;
    delivered_ += maxBytes;
    position_ = size_;
    if (monitor_ != nullptr) {
      bool abort = false;
      monitor_->consumeProgress(size_, &abort);
      if (abort) {
        log.logInfo(LogTexts::abortedMemoryRead);
        return false;
      }
    }
    return true;
  }
  int64_t left = size_ - position_;
  // With size_ 10 and position_ 8, a request for 4 bytes yields 2, and the call after that yields
  // 0 and false.
  uint32_t count = int64_t(maxBytes) < left ? maxBytes : uint32_t(left);
  got = count;
  if (count == 0) return false;
  std::memcpy(destination, block_ + position_, count);
  position_ += count;
  delivered_ += count;
  if (monitor_ != nullptr) {
    bool abort = false;
    monitor_->consumeProgress32(count, &abort);
    // The bytes are already copied and the cursor moved, so an aborted read returns false with a
    // nonzero count.
    if (abort) {
      log.logInfo(LogTexts::abortedMemoryRead);
      return false;
    }
  }
  return true;
}

bool MemoryDataSource::readChunk2(void* destination, uint32_t maxBytes, uint32_t* bytesRead, LogBase& log) {
  return readChunk(destination, maxBytes, bytesRead, log);
}

int64_t MemoryDataSource::clamp(int64_t position) const {
  return position < 0 ? 0 : (position > size_ ? size_ : position);
}

bool MemoryDataSource::seekAbsolute(int64_t position, LogBase&) {
  position_ = clamp(position);
  return true;
}

bool MemoryDataSource::seekRelative(int64_t distance, LogBase&) {
  // Past either end the move stops there; the sum cannot overflow with a 32-bit block size.
  if (distance < -size_)
    distance = -size_ - 1;
  else if (distance > size_)
    distance = size_ + 1;
  position_ = clamp(position_ + distance);
  return true;
}

bool MemoryDataSource::scanForSignature(uint32_t value, int64_t* skipped) {
  int64_t ignored = 0;
  int64_t& count = skipped != nullptr ? *skipped : ignored;
  count = 0;
  while (size_ - position_ >= 4) {
    const uint8_t* p = block_ + position_;
    // The word is built low byte first: bytes 01 02 03 04 match 0x04030201.
    uint32_t word = uint32_t(p[0]) | uint32_t(p[1]) << 8 | uint32_t(p[2]) << 16 | uint32_t(p[3]) << 24;
    if (word == value) {
      position_ += 4;
      return true;
    }
    ++position_;
    ++count;
  }
  return false;
}

bool MemoryDataSource::discard(int64_t count, LogBase& log) { return seekRelative(count, log); }
