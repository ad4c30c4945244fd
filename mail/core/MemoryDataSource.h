#pragma once

#include "mail/core/DataSource.h"

// Reads a memory block that someone else owns.
class MemoryDataSource : public DataSource {
 public:
  MemoryDataSource() = default;

  // With withCrc the whole block also goes through the CRC-32 accumulator.
  void initializeMemSource(const void* block, uint32_t size, bool withCrc);

  // Passing the block itself as destination with the block's size hands the whole block over uncopied.
  bool readChunk(void* destination, uint32_t maxBytes, uint32_t* bytesRead, LogBase& log) override;
  bool readChunk2(void* destination, uint32_t maxBytes, uint32_t* bytesRead, LogBase& log) override;
  bool endOfStream() override { return position_ >= size_; }
  bool seekAbsolute(int64_t position, LogBase& log) override;
  bool seekRelative(int64_t distance, LogBase& log) override;
  int64_t getPosition() override { return position_; }
  void rewind() override { position_ = 0; }
  bool scanForSignature(uint32_t value, int64_t* skipped) override;
  bool discard(int64_t count, LogBase& log) override;

 private:
  int64_t clamp(int64_t position) const;

  const uint8_t* block_ = nullptr;
  int64_t size_ = 0;
  int64_t position_ = 0;
};
