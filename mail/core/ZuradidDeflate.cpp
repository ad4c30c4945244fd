/*
 * Compresses and decompresses data that may arrive in pieces, using zlib for the one and
 * InflateState2 for the other. beginCompress must come first: it writes the zlib header and opens
 * the stream whose flushed output moreCompress appends. For reading, zlibDecompress checks a
 * header and starts a wrapped stream, and beginDecompress feeds later pieces or starts a raw
 * stream. Both end in inflateMore, which keeps the running Adler-32 that checkTrailer compares.
 * inflateDb works apart from this shared state.
 */
#include "mail/core/ZuradidDeflate.h"

#include "mail/core/DataBuffer.h"
#include "mail/core/InflateState2.h"
#include "mail/core/LogBase.h"
#include "mail/core/OutputDataBuffer.h"
#include "mail/core/ProgressMonitor.h"

#include <zlib.h>

#include <cstdint>
#include <cstdlib>
#include <new>

namespace {

constexpr uint32_t workBufferSize = 60000;
constexpr uint32_t windowSize = 32768;
constexpr int windowBits = 15;
constexpr int memoryLevel = 8;
// Below this many waiting bytes a step writes stored blocks; from it on, fast matching.
constexpr uInt smallestCompressedStep = 64;
constexpr int fastLevel = 3;
constexpr int storedLevel = 0;
constexpr uint8_t headerDictionaryFlag = 0x20;
constexpr uint32_t trailerSize = 4;

// Passes inflated bytes on to the caller's buffer, up to a limit, and keeps their Adler-32.
class SummingOutput : public Output {
 public:
  SummingOutput(DataBuffer& target, uint32_t& adler, uint32_t limit)
      : target_(&target), adler_(adler), room_(limit == 0 ? UINT64_MAX : limit) {}

  uint32_t writeItems(const void* data, uint32_t itemSize, uint32_t itemCount, ProgressMonitor* monitor,
                      LogBase& log) override {
    // Widened before multiplying, so a large product cannot wrap and slip under the limit.
    uint64_t size = uint64_t(itemSize) * itemCount;
    // A write that would pass the limit is refused whole, with nothing stored and 0 items
    // reported.
    if (size > room_) return 0;
    room_ -= size;
    uint32_t written = target_.writeItems(data, itemSize, itemCount, monitor, log);
    adler_ = uint32_t(adler32(adler_, static_cast<const Bytef*>(data), uInt(itemSize * written)));
    return written;
  }

 private:
  OutputDataBuffer target_;
  uint32_t& adler_;
  uint64_t room_;
};

}  // namespace

// A failed allocation is not reported here; moreCompress finds work_ null and returns false.
ZuradidDeflate::ZuradidDeflate() {
  work_ = static_cast<uint8_t*>(std::malloc(workBufferSize));
  workSize_ = work_ != nullptr ? workBufferSize : 0;
}

ZuradidDeflate::~ZuradidDeflate() {
  delete inflater_;
  if (stream_ != nullptr) {
    deflateEnd(stream_);
    delete stream_;
  }
  std::free(work_);
}

bool ZuradidDeflate::beginCompress(DataBuffer& out, LogBase& log) {
  if (stream_ != nullptr) {
    deflateEnd(stream_);
    delete stream_;
    stream_ = nullptr;
  }
  // Deflate, 32 KB window, default compression; the check bits make it a multiple of 31.
  out.appendChar(0x78);
  out.appendChar(0x9C);
  // A level_ outside 0 to 9 becomes 6. The choice lasts until the first compressStep, which picks
  // fast or stored by the amount waiting.
  int level = level_ >= 0 && level_ <= 9 ? level_ : 6;
  stream_ = new (std::nothrow) z_stream();
  if (stream_ == nullptr) return true;
  // Negative window bits ask zlib for raw deflate data; the header is already in out, and zlib
  // would otherwise write its own.
  if (deflateInit2(stream_, level, Z_DEFLATED, -windowBits, memoryLevel, Z_DEFAULT_STRATEGY) != Z_OK) {
    log.logError("Zlib compression stream could not be created.");
    delete stream_;
    stream_ = nullptr;
  }
  streamLevel_ = level;
  return true;
}

// Compresses one piece and flushes it fully, so a reader can decode out up to this point. After an
// error or abort, out keeps what earlier steps appended.
bool ZuradidDeflate::moreCompress(const DataBuffer& input, DataBuffer& out, LogBase& log, ProgressMonitor* monitor) {
  if (stream_ == nullptr) {
    log.logError("Deflate not initialized.");
    return false;
  }
  if (input.getSize() == 0) return true;
  if (work_ == nullptr) return false;
  stream_->next_in = const_cast<Bytef*>(input.getData());
  stream_->avail_in = uInt(input.getSize());
  bool outputPending = false;
  while (stream_->avail_in > 0 || outputPending) {
    stream_->next_out = work_;
    stream_->avail_out = uInt(workSize_);
    if (!compressStep(outputPending, out, log)) return false;
    // A full window may hide more flushed output that the next step collects.
    outputPending = stream_->avail_out == 0;
    if (monitor != nullptr && monitor->abortCheck(monitor->getHeartbeatMs())) {
      log.logInfo("Deflate aborted by application (2)");
      return false;
    }
  }
  return true;
}

// Runs one deflate call into the work buffer and appends what it produced. With 63 bytes waiting
// it chooses stored blocks, with 64 fast matching. While output is pending the level stays, even
// if less input is left by then.
bool ZuradidDeflate::compressStep(bool outputPending, DataBuffer& out, LogBase& log) {
  int level = stream_->avail_in >= smallestCompressedStep ? fastLevel : storedLevel;
  // The level changes only on the boundary the last full flush left, with
  // no input given yet, so that nothing is compressed at the old level.
  if (level != streamLevel_ && !outputPending) {
    uInt waiting = stream_->avail_in;
    stream_->avail_in = 0;
    int result = deflateParams(stream_, level, Z_DEFAULT_STRATEGY);
    stream_->avail_in = waiting;
    if (result != Z_OK) {
      log.logError("Zlib compression stream error (2).");
      return false;
    }
    streamLevel_ = level;
  }
  int result = deflate(stream_, Z_FULL_FLUSH);
  // Z_BUF_ERROR only says that no progress was possible, as when the step before filled the buffer
  // exactly and nothing was left to flush.
  if (result != Z_OK && result != Z_BUF_ERROR) {
    log.logError("Zlib compression stream error (2).");
    return false;
  }
  if (!out.appendBytes(work_, workSize_ - stream_->avail_out)) {
    log.logError("Out of memory for compressed data.");
    return false;
  }
  return true;
}

// Inflates a complete raw stream with an inflater of its own, so a stream in progress is not
// disturbed. No header or checksum is looked at, and input that stops before the last block fails.
bool ZuradidDeflate::inflateDb(const DataBuffer& input, DataBuffer& out, LogBase& log) {
  InflateState2 inflater;
  inflater.reset(windowSize);
  OutputDataBuffer sink(&out);
  bool finished = false;
  int status = 0;
  if (!inflater.inflateDb(input, true, sink, finished, log, status)) {
    log.logDataLong("deflateError", status);
    return false;
  }
  if (!finished) {
    log.logError("Deflated data ended prematurely.");
    return false;
  }
  return true;
}

bool ZuradidDeflate::startInflater(bool zlibWrapped) {
  delete inflater_;
  inflater_ = new (std::nothrow) InflateState2();
  if (inflater_ == nullptr) return false;
  inflater_->reset(windowSize);
  zlibWrapped_ = zlibWrapped;
  streamEnded_ = false;
  // Adler-32 starts from 1, not 0.
  adler_ = 1;
  return true;
}

bool ZuradidDeflate::zlibDecompress(const DataBuffer& input, DataBuffer& out, LogBase& log) {
  if (input.getSize() < 2) {
    log.logError("Not enough data for beginning Zlib decompression.");
    return false;
  }
  const uint8_t* bytes = input.getData();
  uint32_t method = bytes[0] & 0x0F;
  uint32_t windowLog = bytes[0] >> 4;
  // The two bytes, read as one big-endian number, must divide by 31: 0x78 0x9C is 30876, or 31
  // times 996. A window field of 7 means 32 KB, the largest the format allows.
  if (method != Z_DEFLATED || windowLog > 7 || ((uint32_t(bytes[0]) << 8) | bytes[1]) % 31 != 0) {
    log.logError("Invalid Zlib header.");
    return false;
  }
  uint32_t headerSize = 2;
  if ((bytes[1] & headerDictionaryFlag) != 0) {
    if (input.getSize() < 6) {
      log.logError("Not enough data for beginning Zlib decompression with dict.");
      return false;
    }
    headerSize += 4;
  }
  if (!startInflater(true)) return false;
  return inflateMore(bytes + headerSize, input.getSize() - headerSize, out, log);
}

// Continues the open stream, wrapped or raw. When there is none, or the last one has ended, it
// starts a raw one.
bool ZuradidDeflate::beginDecompress(const DataBuffer& input, DataBuffer& out, LogBase& log) {
  if (input.getSize() == 0) return true;
  if ((inflater_ == nullptr || streamEnded_) && !startInflater(false)) return false;
  return inflateMore(input.getData(), input.getSize(), out, log);
}

bool ZuradidDeflate::inflateMore(const uint8_t* bytes, uint32_t count, DataBuffer& out, LogBase& log) {
  // The sink is new for each call, so inflateLimit_ bounds the output of one call, while adler_
  // runs on across calls.
  SummingOutput sink(out, adler_, inflateLimit_);
  bool finished = false;
  int status = 0;
  bool ok = inflater_->inflate(bytes, count, false, sink, finished, log, status, 0);
  if (!ok) {
    log.logDataLong("deflateError", status);
    // After an error the next beginDecompress starts afresh instead of feeding a broken stream.
    streamEnded_ = true;
    return false;
  }
  // A raw stream is over with its last block; a wrapped one is over only when its trailer has
  // arrived, so checkTrailer marks that end.
  if (finished && !zlibWrapped_) streamEnded_ = true;
  if (finished && zlibWrapped_) return checkTrailer(log);
  return true;
}

bool ZuradidDeflate::checkTrailer(LogBase& log) {
  uint8_t trailer[trailerSize];
  // The trailer may still be on its way in the next call.
  if (!inflater_->peekTrailer(trailer, trailerSize)) return true;
  streamEnded_ = true;
  // The trailer holds the sum with its most significant byte first.
  uint32_t expected = uint32_t(trailer[0]) << 24 | uint32_t(trailer[1]) << 16 | uint32_t(trailer[2]) << 8 | trailer[3];
  if (expected != adler_) {
    log.logError("Zlib data failed its Adler-32 check.");
    return false;
  }
  return true;
}
