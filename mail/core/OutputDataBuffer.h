#pragma once

#include "mail/core/Output.h"

class DataBuffer;

// A sink that writes into a caller's DataBuffer, starting at its current end.
// Once a write fails for want of memory, every later write fails too.
class OutputDataBuffer : public Output {
public:
    // The target is not owned and may be null (then every write fails).
    explicit OutputDataBuffer(DataBuffer *target);

    uint32_t writeItems(const void *data, uint32_t itemSize, uint32_t itemCount, ProgressMonitor *monitor,
                        LogBase &log) override;

    DataBuffer *getDataBuffer() const { return target_; }
    bool hasFailed() const { return failed_; }

private:
    DataBuffer *target_;
    uint32_t writeIndex_;
    bool failed_ = false;
};
