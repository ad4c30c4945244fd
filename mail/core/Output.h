#pragma once

#include <cstdint>

#include "mail/core/StringBuffer.h"

class DataBuffer;
class LogBase;
class ProgressMonitor;

// A byte sink: memory, a file or a socket. Writes count whole items, stream
// style: a complete write returns the item count, a failed one 0.
class Output {
 public:
  virtual ~Output() = default;

  // The default sink takes everything and keeps nothing.
  virtual uint32_t writeItems(const void* data, uint32_t itemSize, uint32_t itemCount, ProgressMonitor* monitor,
                              LogBase& log);
  virtual uint32_t writeItems64(const void* data, uint64_t itemSize, uint32_t itemCount, ProgressMonitor* monitor,
                                LogBase& log);
  virtual bool seekToEnd(LogBase& log);
  virtual bool seekTo(int64_t position, LogBase& log);
  virtual int64_t getPosition();
  virtual bool resetOutput(LogBase& log);
  // Replaces name's content.
  virtual void getName(StringBuffer& name);
  virtual void copyToDb(DataBuffer& out);
  virtual DataBuffer* getDataBuffer();
  virtual bool hasFailed();
  virtual bool reserve(uint32_t byteCount);

  // An empty text or buffer is written as nothing, successfully.
  bool writeSb(const StringBuffer& text, ProgressMonitor* monitor, LogBase& log);
  bool writeDb(const DataBuffer& bytes, ProgressMonitor* monitor, LogBase& log);
  uint32_t writeNoProgress(const void* data, uint32_t itemSize, uint32_t itemCount, LogBase& log);
  uint32_t write(const void* data, uint32_t itemSize, uint32_t itemCount, ProgressMonitor* monitor, LogBase& log) {
    return writeItems(data, itemSize, itemCount, monitor, log);
  }
  uint32_t write64(const void* data, uint64_t itemSize, uint32_t itemCount, ProgressMonitor* monitor, LogBase& log) {
    return writeItems64(data, itemSize, itemCount, monitor, log);
  }
};
