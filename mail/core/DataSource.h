#pragma once

#include <cstdint>

#include "mail/core/ZipCRC.h"

class LogBase;
class ProgressMonitor;

// A byte source. The defaults are those of a source with nothing in it.
class DataSource {
 public:
  DataSource() = default;
  virtual ~DataSource() = default;

  virtual bool readChunk(void* destination, uint32_t maxBytes, uint32_t* bytesRead, LogBase& log);
  virtual bool readChunk2(void* destination, uint32_t maxBytes, uint32_t* bytesRead, LogBase& log);
  virtual bool endOfStream();
  virtual bool seekAbsolute(int64_t position, LogBase& log);
  virtual bool seekRelative(int64_t distance, LogBase& log);
  virtual int64_t getPosition();
  virtual void rewind();
  // Moves past the first place where the four bytes read little-endian equal value.
  virtual bool scanForSignature(uint32_t value, int64_t* skipped);
  // Reads and drops count bytes; true when they were all there or the stream ended.
  virtual bool discard(int64_t count, LogBase& log);

  // Not owned; reads report to it when set.
  void setProgressMonitor(ProgressMonitor* monitor) { monitor_ = monitor; }
  uint64_t getBytesDelivered() const { return delivered_; }
  uint32_t getCrc() const { return crc_.value(); }

 protected:
  ZipCRC crc_;
  uint64_t delivered_ = 0;
  ProgressMonitor* monitor_ = nullptr;
};
