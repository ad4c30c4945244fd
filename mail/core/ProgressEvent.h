#pragma once

#include <cstdint>

// What a caller hands to a long operation to hear how far it is and to abort it. The defaults do nothing
// and never abort. An out flag is set by the operation; true asks the operation to stop.
class ProgressEvent {
public:
    virtual ~ProgressEvent() = default;

    // percent is 1 to 100 and only grows within one phase of an operation.
    virtual void percentDone(int percent, bool* abort);
    virtual void abortCheck(bool* abort);
    virtual void abortCheckWithArg(int value, bool* abort);
    virtual void progressInfo(const char* name, const char* value);
    // The byte counts are the low 32 bits of the totals so far.
    virtual void sendRate(uint32_t bytesSoFar, uint32_t bytesPerSecond);
    virtual void receiveRate(uint32_t bytesSoFar, uint32_t bytesPerSecond);
};
