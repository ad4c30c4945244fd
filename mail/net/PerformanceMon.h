#pragma once

#include <cstdint>

class ProgressEvent;
class ProgressMonitor;

// Measures the rate of one direction of a transfer and reports it to the caller's progress event.
class PerformanceMon {
 public:
  enum Kind { sendKind = 1, receiveKind = 2 };

  explicit PerformanceMon(int kind);
  virtual ~PerformanceMon() = default;

  void reset();
  void addBytes(uint64_t count, ProgressMonitor* progress);
  void report(bool force, ProgressEvent* event);

 private:
  static constexpr uint32_t minIntervalMs = 100;
  static constexpr uint64_t reportLimit = uint64_t(1) << 32;

  uint64_t earlierElapsedMs_ = 0;
  uint64_t earlierBytes_ = 0;
  uint32_t startTick_;
  uint64_t bytes_ = 0;
  uint32_t lastReportTick_ = 0;
  uint64_t lastReportedBytes_ = 0;
  uint64_t lastReportedRate_ = 0;
  int kind_;
};
