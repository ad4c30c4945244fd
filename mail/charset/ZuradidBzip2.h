#pragma once

class DataBuffer;

// Decompresses one table block: the magic E1 A7 94 B3, the stated length of
// the result (32-bit little-endian), then one bzip2 stream.
class ZuradidBzip2 {
 public:
  ZuradidBzip2() = default;
  ZuradidBzip2(const ZuradidBzip2&) = delete;
  ZuradidBzip2& operator=(const ZuradidBzip2&) = delete;
  virtual ~ZuradidBzip2() = default;

  // True with the decompressed bytes in out (replacing its content), or for
  // an empty block with out emptied. A wrong magic gives false with out
  // untouched; a stream that fails or needs more than the stated length plus
  // 20 bytes gives false with out emptied.
  bool unBzipWithHeader(const DataBuffer& block, DataBuffer& out);
};
