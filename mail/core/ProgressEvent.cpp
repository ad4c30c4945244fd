#include "mail/core/ProgressEvent.h"

void ProgressEvent::percentDone(int, bool* abort)
{
    *abort = false;
}

void ProgressEvent::abortCheck(bool* abort)
{
    *abort = false;
}

void ProgressEvent::abortCheckWithArg(int, bool* abort)
{
    *abort = false;
}

void ProgressEvent::progressInfo(const char*, const char*) {}
void ProgressEvent::sendRate(uint32_t, uint32_t) {}
void ProgressEvent::receiveRate(uint32_t, uint32_t) {}
