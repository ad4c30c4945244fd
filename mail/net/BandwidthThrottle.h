#pragma once

#include <cstdint>

class ProgressMonitor;

// Keeps one direction of a transfer below a byte rate by sleeping before each send or receive.
class BandwidthThrottle {
 public:
  BandwidthThrottle();
  virtual ~BandwidthThrottle() = default;

  // Bytes per second; 0 means no limit.
  void setLimit(uint64_t bytesPerSecond) { limit_ = bytesPerSecond; }
  uint64_t getLimit() const { return limit_; }

  void reset();
  void addBytes(uint64_t count);
  // Sleeps as long as the bytes counted so far are ahead of the limit, in heartbeat slices with abort
  // checks when a monitor is given.
  void throttle(uint32_t heartbeatMs, ProgressMonitor* progress, bool& aborted);

 private:
  static constexpr uint64_t freeStartMs = 200;
  static constexpr uint64_t longestWaitMs = 20000;

  void sleepInSlices(uint64_t waitMs, uint32_t heartbeatMs, ProgressMonitor& progress, bool& aborted);

  uint64_t startTick_;
  uint64_t elapsedMs_ = 0;
  uint64_t bytes_ = 0;
  uint64_t limit_ = 0;
};
