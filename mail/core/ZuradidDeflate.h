#pragma once

#include <cstdint>

class DataBuffer;
class InflateState2;
class LogBase;
class ProgressMonitor;
struct z_stream_s;

// Compresses a message stream in the zlib format (RFC 1950) through zlib's
// deflate, and inflates deflate data through the library's own inflater.
// One object serves one direction of one stream.
class ZuradidDeflate {
 public:
  ZuradidDeflate();
  virtual ~ZuradidDeflate();
  ZuradidDeflate(const ZuradidDeflate&) = delete;
  ZuradidDeflate& operator=(const ZuradidDeflate&) = delete;

  // Starts a new compressed stream: appends the zlib header.
  bool beginCompress(DataBuffer& out, LogBase& log);
  // Appends the compressed form of input, ending on a byte boundary with
  // everything so far emitted; the stream goes on with the next call and
  // is never finished.
  bool moreCompress(const DataBuffer& input, DataBuffer& out, LogBase& log, ProgressMonitor* monitor);

  // Inflates one complete raw deflate stream; true only when its last block was reached.
  bool inflateDb(const DataBuffer& input, DataBuffer& out, LogBase& log);
  // Starts inflating a zlib stream: checks its header, then inflates what
  // follows. The stream may go on in later calls of beginDecompress.
  bool zlibDecompress(const DataBuffer& input, DataBuffer& out, LogBase& log);
  // Continues the stream of the earlier calls while it is unfinished;
  // otherwise starts a new raw deflate stream.
  bool beginDecompress(const DataBuffer& input, DataBuffer& out, LogBase& log);
  // Caps what one decompress call may append (0: no cap), so that a small
  // input cannot inflate without bound; a call that would pass it fails.
  void setInflateLimit(uint32_t bytes) { inflateLimit_ = bytes; }

 private:
  bool compressStep(bool outputPending, DataBuffer& out, LogBase& log);
  bool startInflater(bool zlibWrapped);
  bool inflateMore(const uint8_t* bytes, uint32_t count, DataBuffer& out, LogBase& log);
  bool checkTrailer(LogBase& log);

  int level_ = 6;
  z_stream_s* stream_ = nullptr;
  int streamLevel_ = 6;
  InflateState2* inflater_ = nullptr;
  // The inflated stream is zlib-wrapped: its output is summed for the trailer.
  bool zlibWrapped_ = false;
  bool streamEnded_ = false;
  uint32_t adler_ = 1;
  uint32_t inflateLimit_ = 0;
  uint8_t* work_ = nullptr;
  uint32_t workSize_ = 0;
};
