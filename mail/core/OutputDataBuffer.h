#pragma once

#include "mail/core/Output.h"
#include "mail/core/XString.h"

#include <memory>

class DataBuffer;
class OutputFile;

// A sink that writes into a caller's DataBuffer, starting at its current end.
// Once a write fails for want of memory, every later write fails too.
// An owner may set a size past which the data moves to a file, once and for good.
class OutputDataBuffer : public Output {
 public:
  // The target is not owned and may be null (then every write fails).
  explicit OutputDataBuffer(DataBuffer* target);
  ~OutputDataBuffer() override;

  uint32_t writeItems(const void* data, uint32_t itemSize, uint32_t itemCount, ProgressMonitor* monitor,
                      LogBase& log) override;
  uint32_t writeItems64(const void* data, uint64_t itemSize, uint32_t itemCount, ProgressMonitor* monitor,
                        LogBase& log) override;
  bool seekToEnd(LogBase& log) override;
  bool seekTo(int64_t position, LogBase& log) override;
  int64_t getPosition() override;
  bool resetOutput(LogBase& log) override;
  void getName(StringBuffer& name) override;
  void copyToDb(DataBuffer& out) override;
  DataBuffer* getDataBuffer() override { return target_; }
  bool hasFailed() override { return failed_; }
  bool reserve(uint32_t byteCount) override;

  // Both must be set for the data to move: a threshold of 0 or an empty path keeps it in memory.
  void setReroute(uint32_t threshold, const char* pathUtf8);
  bool isRerouted() const { return rerouteFile_ != nullptr; }

 private:
  // True when this write moved the data to the file (and then goes there too).
  bool rerouteIfNeeded(uint64_t need, LogBase& log);

  DataBuffer* target_;
  uint32_t writeIndex_;
  bool failed_ = false;
  uint32_t rerouteThreshold_ = 0;
  XString reroutePath_;
  std::unique_ptr<OutputFile> rerouteFile_;
  bool rerouteRefused_ = false;
};
