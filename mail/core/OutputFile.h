#pragma once

#include "mail/core/Output.h"
#include "mail/core/ZuradidHandle.h"

// A sink that writes a file. The file stays open until the sink goes away.
class OutputFile : public Output {
 public:
  OutputFile() = default;

  // Deletes any file at the path and creates it afresh, open for reading and writing, exclusively.
  bool openForWrite(const char* pathUtf8, LogBase& log);

  uint32_t writeItems(const void* data, uint32_t itemSize, uint32_t itemCount, ProgressMonitor* monitor,
                      LogBase& log) override;
  uint32_t writeItems64(const void* data, uint64_t itemSize, uint32_t itemCount, ProgressMonitor* monitor,
                        LogBase& log) override;
  bool seekToEnd(LogBase& log) override;
  bool seekTo(int64_t position, LogBase& log) override;
  int64_t getPosition() override { return position_; }
  bool resetOutput(LogBase& log) override;
  void getName(StringBuffer& name) override;

 private:
  int64_t highWater_ = 0;
  int64_t position_ = 0;
  StringBuffer path_;
  ZuradidHandle file_;
};
