/*
 * Writes into target_ at writeIndex_ until a write needs more than the reroute threshold, then
 * moves the gathered bytes to a file. From then on a non-null rerouteFile_ sends writes, seeks,
 * position queries and resets to that file. In memory the index may lie inside the data, which
 * overwrites, or past its end, which fills the gap with zeros. A memory write that cannot be
 * stored sets failed_, and nothing here clears it.
 */
#include "mail/core/OutputDataBuffer.h"

#include "mail/core/DataBuffer.h"
#include "mail/core/LogBase.h"
#include "mail/core/LogTexts.h"
#include "mail/core/OutputFile.h"

#include <cstring>

OutputDataBuffer::OutputDataBuffer(DataBuffer* target)
    : target_(target), writeIndex_(target != nullptr ? target->getSize() : 0) {}

OutputDataBuffer::~OutputDataBuffer() = default;

void OutputDataBuffer::setReroute(uint32_t threshold, const char* pathUtf8) {
  rerouteThreshold_ = threshold;
  reroutePath_.setFromUtf8(pathUtf8);
}

bool OutputDataBuffer::rerouteIfNeeded(uint64_t need, LogBase& log) {
  // The limit itself still fits: with a threshold of 1000, a need of 1000 stays in memory and 1001
  // moves to the file.
  if (rerouteThreshold_ == 0 || reroutePath_.getSizeUtf8() == 0 || rerouteRefused_ || need <= rerouteThreshold_)
    return false;
  log.logInfo(LogTexts::rerouting);
  log.logDataLong("rerouteSize", int32_t(rerouteThreshold_));
  std::unique_ptr<OutputFile> file(new OutputFile);
  if (!file->openForWrite(reroutePath_.getUtf8(), log)) {
    // A failed open is remembered, so the path is not tried again on each write and the data goes
    // on in memory.
    rerouteRefused_ = true;
    return false;
  }
  // Set only once the file is open, because the other methods switch over as soon as this pointer
  // is non-null.
  rerouteFile_ = std::move(file);
  return true;
}

uint32_t OutputDataBuffer::writeItems(const void* data, uint32_t itemSize, uint32_t itemCount, ProgressMonitor* monitor,
                                      LogBase& log) {
  // An empty request returns 0 but does not set failed_, so later writes can still succeed.
  if (data == nullptr || itemSize == 0 || itemCount == 0) return 0;
  if (rerouteFile_) return rerouteFile_->writeItems64(data, itemSize, itemCount, monitor, log);
  if (failed_ || target_ == nullptr) return 0;
  // Widened before multiplying: 65536 items of 65536 bytes would wrap to 0 in 32 bits.
  uint64_t total = uint64_t(itemSize) * itemCount;
  uint64_t need = writeIndex_ + total + 8;
  if (rerouteIfNeeded(need, log)) {
    // The bytes gathered so far must reach the file before the new ones, and the memory is given
    // up only after that copy succeeded.
    if (target_->getSize() != 0 && rerouteFile_->writeNoProgress(target_->getData(), target_->getSize(), 1, log) != 1)
      return 0;
    target_->clear();
    target_->trimCapacity();
    return rerouteFile_->writeItems64(data, itemSize, itemCount, monitor, log);
  }
  // The memory sink holds at most 32-bit sizes.
  if (need > UINT32_MAX) {
    failed_ = true;
    return 0;
  }
  uint32_t count = static_cast<uint32_t>(total);
  // Growing by half again what is needed keeps a run of small writes from reallocating each time.
  uint64_t grown = need + need / 2;
  // A need of 1000 asks for 1500. A need of 3000000000 would grow to 4500000000, past 32 bits, so
  // just the need is requested.
  if (target_->getCapacity() < need && !target_->ensureBuffer(grown > UINT32_MAX ? uint32_t(need) : uint32_t(grown))) {
    log.logError(LogTexts::outputAllocFailed);
    log.logDataInt64("ensureSz0", int64_t(need));
    log.logDataInt64("ensureSz", int64_t(grown));
    log.logDataInt64("m_idx", writeIndex_);
    log.logDataInt64("size", itemSize);
    log.logDataInt64("count", itemCount);
    failed_ = true;
    return 0;
  }
  uint32_t length = target_->getSize();
  if (writeIndex_ < length) {
    // The capacity is already ensured, so this may run past the old end. With length 10, index 8
    // and 4 bytes, it fills 8 to 11 and the size is then raised to 12.
    std::memcpy(target_->getData() + writeIndex_, data, count);
  } else {
    // With length 10 and index 15, five zero bytes go in first, so that the new data lands at the
    // index.
    if ((writeIndex_ > length && !target_->appendCharN(0, writeIndex_ - length)) ||
        !target_->appendBytes(data, count)) {
      failed_ = true;
      return 0;
    }
  }
  writeIndex_ += count;
  if (writeIndex_ > target_->getSize()) target_->setDataSize(writeIndex_);
  return itemCount;
}

uint32_t OutputDataBuffer::writeItems64(const void* data, uint64_t itemSize, uint32_t itemCount,
                                        ProgressMonitor* monitor, LogBase& log) {
  // An item size past 32 bits cannot fit in memory: refuse it rather than write a truncated item.
  if (itemSize > UINT32_MAX && !rerouteFile_) {
    failed_ = true;
    return 0;
  }
  if (rerouteFile_) return rerouteFile_->writeItems64(data, itemSize, itemCount, monitor, log);
  return writeItems(data, uint32_t(itemSize), itemCount, monitor, log);
}

bool OutputDataBuffer::seekToEnd(LogBase& log) {
  if (rerouteFile_) return rerouteFile_->seekToEnd(log);
  if (target_ == nullptr) return false;
  writeIndex_ = target_->getSize();
  return true;
}

bool OutputDataBuffer::seekTo(int64_t position, LogBase& log) {
  if (rerouteFile_) return rerouteFile_->seekTo(position, log);
  if (failed_ || position < 0 || position > int64_t(UINT32_MAX) || target_ == nullptr) return false;
  writeIndex_ = uint32_t(position);
  // The gap up to the index is filled with zero bytes by the next write.
  if (writeIndex_ >= target_->getSize() && writeIndex_ != UINT32_MAX) target_->ensureBuffer(writeIndex_ + 1);
  return true;
}

int64_t OutputDataBuffer::getPosition() {
  if (rerouteFile_) return rerouteFile_->getPosition();
  return target_ != nullptr ? writeIndex_ : 0;
}

bool OutputDataBuffer::resetOutput(LogBase& log) {
  if (rerouteFile_) return rerouteFile_->resetOutput(log);
  // The index has to go back along with the clearing, or the next write would pad up to the old
  // position with zeros.
  writeIndex_ = 0;
  if (target_ != nullptr) target_->clear();
  return true;
}

void OutputDataBuffer::getName(StringBuffer& name) { name.setString("memory"); }

void OutputDataBuffer::copyToDb(DataBuffer& out) {
  if (target_ != nullptr) out.append(*target_);
}

bool OutputDataBuffer::reserve(uint32_t byteCount) { return target_ == nullptr || target_->ensureBuffer(byteCount); }
