#pragma once

#include <cstdint>

#include "mail/core/AsyncProgressEvent.h"

// Tracks one operation's amount done against its total, reports each growing percentage to the caller's
// event and polls it for an abort at the heartbeat interval. An abort, once answered, sticks until reset.
class ProgressMonitor {
 public:
  // A null event means the monitor's own AsyncProgressEvent.
  ProgressMonitor(ProgressEvent* event, uint32_t total);
  virtual ~ProgressMonitor() = default;
  ProgressMonitor(const ProgressMonitor&) = delete;
  ProgressMonitor& operator=(const ProgressMonitor&) = delete;

  bool isAborted() const { return aborted_; }
  ProgressEvent* getEvent() const { return event_; }

  // 0 to 100 for done between 0 and total; 100 for a total of 0 or below.
  static int32_t calcPercentDone(int64_t done, int64_t total);

  void consumeProgress(int64_t amount, bool* abort);
  void consumeProgress32(uint32_t amount, bool* abort);
  void consumeProgressNoAbort(int64_t amount);
  void consumeRemaining();
  void setAmountDone(int64_t amount, bool* abort);
  void setAmountDone32(uint32_t amount, bool* abort);
  // Starts a new phase: new total, nothing done, no abort, percentages reported afresh.
  void reset(uint32_t total);

  void progressInfo(const char* name, const char* value);

  // Asks the event for an abort when interval milliseconds have passed since the last poll; the
  // interval also becomes the heartbeat of consumeProgress. True once aborted.
  bool abortCheck(uint32_t intervalMs);
  void abortCheckIfDue(uint32_t intervalMs);
  void callAbortCheck(int value);
  uint32_t getHeartbeatMs() const { return heartbeatMs_; }

  // While suspended nothing is counted and no percent reported; inner exchanges whose bytes must not
  // count set it around themselves.
  void setSuspended(bool suspended) { suspended_ = suspended; }
  bool isSuspended() const { return suspended_; }

  int64_t getTotal() const { return total_; }
  int64_t getAmountDone() const { return done_; }

 private:
  int32_t currentPercent() const { return calcPercentDone(done_, total_); }
  void addAmount(int64_t amount);
  bool isNewPercent(int32_t before, int32_t after) const;
  void reportPercent(int32_t percent, bool* abort);
  void pollHeartbeat(bool* abort);

  AsyncProgressEvent defaultEvent_;
  int64_t total_;
  int64_t done_ = 0;
  uint32_t lastPercentReported_ = 0;
  ProgressEvent* event_;
  bool aborted_ = false;
  uint32_t lastCallbackTick_;
  uint32_t heartbeatMs_ = 0;
  uint32_t lastAbortCheckTick_ = 0;
  bool suspended_ = false;
};
