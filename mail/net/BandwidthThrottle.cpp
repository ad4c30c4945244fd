/*
 * Compares the bytes counted since the window began with the time passed and sleeps off any lead
 * over the limit. The caller reports bytes through addBytes and calls throttle before the next
 * transfer. A limit of 0 turns both off.
 */
#include "mail/net/BandwidthThrottle.h"

#include <algorithm>

#include "mail/core/OsServices.h"
#include "mail/core/ProgressMonitor.h"

BandwidthThrottle::BandwidthThrottle() : startTick_(mkGetTickCount()) {}

void BandwidthThrottle::reset() {
  startTick_ = mkGetTickCount();
  elapsedMs_ = 0;
  bytes_ = 0;
}

void BandwidthThrottle::addBytes(uint64_t count) {
  if (limit_ == 0) return;
  uint64_t now = mkGetTickCount();
  // A clock that has not moved or has wrapped starts a new window; these bytes are not counted.
  if ((startTick_ >> 32) != 0 || startTick_ >= now) {
    reset();
    return;
  }
  elapsedMs_ = now - startTick_;
  bytes_ += count;
}

void BandwidthThrottle::throttle(uint32_t heartbeatMs, ProgressMonitor* progress, bool& aborted) {
  aborted = false;
  if (limit_ == 0) return;
  // Adding nothing refreshes elapsedMs_; the free start below also keeps it from being zero in the
  // division.
  addBytes(0);
  if (elapsedMs_ < freeStartMs) return;
  if (bytes_ * 1000 / elapsedMs_ < limit_) return;
  // With 300000 bytes in 1000 ms and a limit of 100000, the target is 3000 ms and the wait 2000
  // ms.
  uint64_t targetMs = bytes_ * 1000 / limit_;
  if (targetMs <= elapsedMs_) return;
  uint64_t waitMs = std::min(targetMs - elapsedMs_, longestWaitMs);
  if (heartbeatMs != 0 && progress != nullptr && waitMs >= heartbeatMs)
    sleepInSlices(waitMs, heartbeatMs, *progress, aborted);
  else
    mkSleep(uint32_t(waitMs));
}

void BandwidthThrottle::sleepInSlices(uint64_t waitMs, uint32_t heartbeatMs, ProgressMonitor& progress, bool& aborted) {
  while (waitMs > 0) {
    uint64_t slice = std::min<uint64_t>(waitMs, heartbeatMs);
    mkSleep(uint32_t(slice));
    waitMs -= slice;
    if (progress.abortCheck(heartbeatMs)) {
      aborted = true;
      return;
    }
  }
}
