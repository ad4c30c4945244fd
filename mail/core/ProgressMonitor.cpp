/*
 * Turns amounts of work into percent callbacks and abort polls on one event. The consume and set
 * methods update the amount done and report when the whole percent rises. If consumeProgress has
 * no new percent to report, it falls back to a timed heartbeat poll. The heartbeat stays off until
 * abortCheck has set an interval.
 */
#include "mail/core/ProgressMonitor.h"

#include "mail/core/OsServices.h"

// The event may point at the monitor's own member, which is why a monitor cannot be copied.
ProgressMonitor::ProgressMonitor(ProgressEvent* event, uint32_t total)
    : total_(total), event_(event != nullptr ? event : &defaultEvent_), lastCallbackTick_(mkGetTickCount()) {}

int32_t ProgressMonitor::calcPercentDone(int64_t done, int64_t total) {
  if (total <= 0) return 100;
  // Scaled down so that done * 100 cannot overflow.
  while (total > 1000000) {
    // Both values shrink together, so the ratio holds: 1500000 of 3000000 becomes 150000 of
    // 300000, still 50 percent.
    total /= 10;
    done /= 10;
  }
  return int32_t(done * 100 / total);
}

void ProgressMonitor::addAmount(int64_t amount) {
  done_ += amount;
  if (done_ > total_) done_ = total_;
}

// The second test stops repeats after the amount moves back: having reported 60, a drop to 30 and
// a rise to 50 reports nothing.
bool ProgressMonitor::isNewPercent(int32_t before, int32_t after) const {
  return after > before && uint32_t(after) > lastPercentReported_;
}

void ProgressMonitor::reportPercent(int32_t percent, bool* abort) {
  lastPercentReported_ = uint32_t(percent);
  event_->percentDone(percent, abort);
}

void ProgressMonitor::consumeProgress(int64_t amount, bool* abort) {
  *abort = false;
  int32_t before = currentPercent();
  if (!suspended_) {
    addAmount(amount);
    int32_t after = currentPercent();
    if (isNewPercent(before, after)) {
      lastCallbackTick_ = mkGetTickCount();
      reportPercent(after, abort);
      if (*abort) aborted_ = true;
      // A percent callback also carries the abort answer, so it replaces the heartbeat poll for
      // this call.
      return;
    }
  }
  // Reached while suspended too, so a suspended operation can still be aborted.
  pollHeartbeat(abort);
}

void ProgressMonitor::pollHeartbeat(bool* abort) {
  if (heartbeatMs_ == 0) return;
  uint32_t now = mkGetTickCount();
  // Unsigned difference, so a wrapped tick counter also counts as time passed.
  if (now - lastCallbackTick_ <= heartbeatMs_) return;
  lastAbortCheckTick_ = lastCallbackTick_ = now;
  event_->abortCheck(abort);
  if (*abort) aborted_ = true;
}

void ProgressMonitor::consumeProgress32(uint32_t amount, bool* abort) { consumeProgress(int64_t(amount), abort); }

// Does not poll the heartbeat, and drops the event's abort answer.
void ProgressMonitor::consumeProgressNoAbort(int64_t amount) {
  if (suspended_) return;
  int32_t before = currentPercent();
  addAmount(amount);
  int32_t after = currentPercent();
  if (!isNewPercent(before, after)) return;
  lastCallbackTick_ = mkGetTickCount();
  bool ignoredAbort = false;
  reportPercent(after, &ignoredAbort);
}

void ProgressMonitor::consumeRemaining() {
  if (total_ - done_ > 0) consumeProgressNoAbort(total_ - done_);
}

void ProgressMonitor::setAmountDone(int64_t amount, bool* abort) {
  *abort = false;
  int32_t before = currentPercent();
  done_ = amount > total_ ? total_ : amount;
  int32_t after = currentPercent();
  if (!isNewPercent(before, after)) return;
  reportPercent(after, abort);
  if (*abort) aborted_ = true;
}

void ProgressMonitor::setAmountDone32(uint32_t amount, bool* abort) { setAmountDone(int64_t(amount), abort); }

void ProgressMonitor::reset(uint32_t total) {
  total_ = total;
  done_ = 0;
  aborted_ = false;
  lastPercentReported_ = 0;
}

void ProgressMonitor::progressInfo(const char* name, const char* value) { event_->progressInfo(name, value); }

bool ProgressMonitor::abortCheck(uint32_t intervalMs) {
  if (aborted_) return true;
  heartbeatMs_ = intervalMs;
  if (intervalMs == 0) return false;
  // The last poll tick starts at 0, so the first check usually asks the event at once.
  uint32_t now = mkGetTickCount();
  // Also absorbs a wrapped tick counter: the next poll measures from here.
  if (now <= lastAbortCheckTick_) {
    lastAbortCheckTick_ = now;
    return false;
  }
  if (now - lastAbortCheckTick_ >= intervalMs) {
    callAbortCheck(0);
    return aborted_;
  }
  return false;
}

void ProgressMonitor::abortCheckIfDue(uint32_t intervalMs) {
  if (!aborted_ && intervalMs != 0) abortCheck(intervalMs);
}

void ProgressMonitor::callAbortCheck(int value) {
  // Moving both ticks also delays the next heartbeat poll by a full interval.
  lastAbortCheckTick_ = lastCallbackTick_ = mkGetTickCount();
  if (!aborted_) event_->abortCheckWithArg(value, &aborted_);
}
