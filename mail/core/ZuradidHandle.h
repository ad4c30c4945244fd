#pragma once

#include <cstdint>

#include "mail/core/SystemFiles.h"

class LogBase;

// The owner of one open file: closes it in close() and in the destructor. Not copyable; ownership moves
// with takeFrom. Every log argument may be null.
class ZuradidHandle {
 public:
  ZuradidHandle() = default;
  explicit ZuradidHandle(SystemFiles::Handle handle) : handle_(handle) {}
  ZuradidHandle(const ZuradidHandle&) = delete;
  ZuradidHandle& operator=(const ZuradidHandle&) = delete;
  virtual ~ZuradidHandle();

  void close();
  void takeFrom(ZuradidHandle& other);
  bool isOpen() const { return handle_ != SystemFiles::invalidHandle; }

  bool seekToEnd(LogBase* log);
  bool setPosition(int64_t position, LogBase* log);
  // True with endOfFile set and nothing read at the end of the file.
  bool readBytes(void* buffer, uint32_t count, uint32_t* bytesRead, bool* endOfFile, LogBase* log);
  // Writes in chunks that fit the system's 32-bit counts.
  bool writeBytes(const void* data, uint64_t count, uint64_t* written, LogBase* log);
  // The low 32 bits of the size as a signed number; -1 on failure.
  int32_t getFileSize32(LogBase* log);
  int64_t getFileSize64(LogBase* log);

  static constexpr uint32_t writeChunkSize = 10000000;

 private:
  // The size, or -1 with the system error and the failure text logged.
  int64_t readFileSize(LogBase* log, const char* failureText);
  SystemFiles::Handle handle_ = SystemFiles::invalidHandle;
};
