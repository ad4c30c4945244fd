/*
 * Counts transferred bytes and derives an average rate since the start tick, not a momentary one.
 * addBytes counts even when nobody listens and otherwise calls report, which holds unforced
 * reports to one per 100 ms and skips the callback when neither total nor rate has changed.
 */
#include "mail/net/PerformanceMon.h"

#include "mail/core/OsServices.h"
#include "mail/core/ProgressEvent.h"
#include "mail/core/ProgressMonitor.h"

PerformanceMon::PerformanceMon(int kind) : startTick_(mkGetTickCount()), kind_(kind) {}

void PerformanceMon::reset() {
  lastReportTick_ = 0;
  bytes_ = 0;
  startTick_ = mkGetTickCount();
  earlierElapsedMs_ = 0;
  earlierBytes_ = 0;
  lastReportedBytes_ = 0;
  lastReportedRate_ = 0;
}

void PerformanceMon::addBytes(uint64_t count, ProgressMonitor* progress) {
  if (count == 0) return;
  bytes_ += count;
  if (progress != nullptr && progress->getEvent() != nullptr) report(false, progress->getEvent());
}

void PerformanceMon::report(bool force, ProgressEvent* event) {
  if (event == nullptr) return;
  uint32_t now = mkGetTickCount();
  if (!force) {
    // A tick below a stored one means that the 32-bit counter has wrapped. Measuring starts again
    // and the bytes counted so far are dropped.
    if (now < startTick_ || now < lastReportTick_) {
      reset();
      return;
    }
    if (now - lastReportTick_ < minIntervalMs) return;
  }
  // The event takes 32-bit values, so a count that no longer fits is not reported.
  if (bytes_ >= reportLimit) return;
  lastReportTick_ = now;
  uint64_t elapsed = uint64_t(now - startTick_);
  if (elapsed == 0) return;
  uint64_t total = bytes_ + earlierBytes_;
  // 50000 bytes in 250 ms give 50000 * 1000 / 250 = 200000 bytes a second.
  uint64_t rate = total * 1000 / (elapsed + earlierElapsedMs_);
  if (rate >= reportLimit) return;
  if (total != lastReportedBytes_ || rate != lastReportedRate_) {
    if (kind_ == sendKind)
      event->sendRate(uint32_t(total), uint32_t(rate));
    else
      event->receiveRate(uint32_t(total), uint32_t(rate));
  }
  lastReportedBytes_ = total;
  lastReportedRate_ = rate;
}
