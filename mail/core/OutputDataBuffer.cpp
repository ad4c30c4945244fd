#include "mail/core/OutputDataBuffer.h"

#include "mail/core/DataBuffer.h"
#include "mail/core/LogBase.h"

#include <cstring>

OutputDataBuffer::OutputDataBuffer(DataBuffer *target)
    : target_(target), writeIndex_(target != nullptr ? target->getSize() : 0)
{
}

uint32_t OutputDataBuffer::writeItems(const void *data, uint32_t itemSize, uint32_t itemCount, ProgressMonitor *,
                                      LogBase &log)
{
    if (data == nullptr || itemSize == 0 || itemCount == 0)
        return 0;
    if (failed_ || target_ == nullptr)
        return 0;
    // The memory sink holds at most 32-bit sizes.
    uint64_t total = uint64_t(itemSize) * itemCount;
    uint64_t need = writeIndex_ + total + 8;
    if (need > UINT32_MAX) {
        failed_ = true;
        return 0;
    }
    uint32_t count = static_cast<uint32_t>(total);
    // Growing by half again what is needed keeps a run of small writes from reallocating each time.
    uint64_t grown = need + need / 2;
    if (target_->getCapacity() < need && !target_->ensureBuffer(grown > UINT32_MAX ? uint32_t(need) : uint32_t(grown))) {
        log.logError("Failed to allocate memory for output data buffer.");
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
        std::memcpy(target_->getData() + writeIndex_, data, count);
    } else {
        if ((writeIndex_ > length && !target_->appendCharN(0, writeIndex_ - length)) ||
            !target_->appendBytes(data, count)) {
            failed_ = true;
            return 0;
        }
    }
    writeIndex_ += count;
    if (writeIndex_ > target_->getSize())
        target_->setDataSize(writeIndex_);
    return itemCount;
}
