#pragma once

#include <cstdint>

class LogBase;
class ProgressMonitor;

// A byte sink: memory, a file or a socket. Writes count whole items, stream
// style: a complete write returns the item count, a failed one 0.
class Output {
public:
    virtual ~Output() = default;

    // The default sink takes everything and keeps nothing.
    virtual uint32_t writeItems(const void *data, uint32_t itemSize, uint32_t itemCount, ProgressMonitor *monitor,
                                LogBase &log);
};
