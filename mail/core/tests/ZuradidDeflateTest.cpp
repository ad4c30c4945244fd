/*
 * Tests compression and decompression against zlib in both directions, and pins the exact log text
 * of each failure tested. On the compressing side beginCompress writes the stream header and each
 * moreCompress adds one flushed message to the same stream. On the receiving side zlibDecompress
 * takes the first packet with the header and beginDecompress the following ones, while raw deflate
 * data goes to inflateDb or straight to beginDecompress. The objects keep their state between
 * calls, so the order of calls within a test matters.
 */
#include "mail/core/DataBuffer.h"
#include "mail/core/InflateState2.h"
#include "mail/core/LogBase.h"
#include "mail/core/ZuradidDeflate.h"
#include "mail/core/tests/DeflateTestStreams.h"

#include <gtest/gtest.h>

#include <zlib.h>

#include <string>
#include <vector>

namespace {

// Keeps log lines in memory so that a test can compare them whole. Numbers become name=value,
// which is where expectations such as deflateError=3 come from.
class RecordingLog : public LogBase {
 public:
  bool logError(const char* text) override {
    entries.push_back(text);
    return true;
  }
  bool logDataLong(const char* name, int32_t value) override {
    entries.push_back(std::string(name) + "=" + std::to_string(value));
    return true;
  }
  std::vector<std::string> entries;
};

// Replaces the old content and hands the buffer back, so one buffer can be refilled inside the
// argument list of each call.
DataBuffer& fill(DataBuffer& buffer, const std::string& bytes) {
  buffer.clear();
  buffer.appendBytes(bytes.data(), uint32_t(bytes.size()));
  return buffer;
}

// Copies by length, because compressed data contains zero bytes that would end a C string.
std::string text(const DataBuffer& buffer) {
  return std::string(reinterpret_cast<const char*>(buffer.getData()), buffer.getSize());
}

// zlib's inflate over a zlib stream that was never finished: everything it can produce.
std::string zlibInflateUnfinished(const std::string& stream, int& result) {
  z_stream inflater = {};
  inflateInit(&inflater);
  // Inflate is called only once, so the whole output must fit: twenty times the input plus 1024
  // bytes for very short streams.
  std::string out(stream.size() * 20 + 1024, '\0');
  inflater.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(stream.data()));
  inflater.avail_in = uInt(stream.size());
  inflater.next_out = reinterpret_cast<Bytef*>(&out[0]);
  inflater.avail_out = uInt(out.size());
  // The stream has no final block, so success shows as Z_OK here and not as Z_STREAM_END.
  result = inflate(&inflater, Z_SYNC_FLUSH);
  out.resize(inflater.total_out);
  inflateEnd(&inflater);
  return out;
}

// A complete zlib stream from zlib itself.
std::string zlibCompress(const std::string& data, int level) {
  // On entry to compress2 size is the room available, on return the length really written, which
  // the resize below relies on.
  uLongf size = compressBound(uLong(data.size()));
  std::string out(size, '\0');
  compress2(reinterpret_cast<Bytef*>(&out[0]), &size, reinterpret_cast<const Bytef*>(data.data()), uLong(data.size()),
            level);
  out.resize(size);
  return out;
}

TEST(ZuradidDeflateCompress, AbcIsHeaderStoredBlockAndFlushMarker) {
  ZuradidDeflate deflater;
  RecordingLog log;
  DataBuffer out;
  DataBuffer input;
  ASSERT_TRUE(deflater.beginCompress(out, log));
  ASSERT_TRUE(deflater.moreCompress(fill(input, "abc"), out, log, nullptr));
  // 2 header bytes, 5 for a stored block that is not final (length 3 and its complement FFFC, low
  // byte first), 3 of data and 5 for an empty stored block make 15. The length is passed because
  // of the zero bytes, and abc is a literal of its own because its letters would otherwise be read
  // as further hex digits of \xFF.
  EXPECT_EQ(text(out), std::string("\x78\x9C"
                                   "\x00\x03\x00\xFC\xFF"
                                   "abc"
                                   "\x00\x00\x00\xFF\xFF",
                                   15));
}

TEST(ZuradidDeflateCompress, RefusesBeforeBeginAndTakesEmptyInput) {
  ZuradidDeflate deflater;
  RecordingLog log;
  DataBuffer out;
  DataBuffer input;
  EXPECT_FALSE(deflater.moreCompress(fill(input, "abc"), out, log, nullptr));
  EXPECT_EQ(log.entries, std::vector<std::string>{"Deflate not initialized."});
  EXPECT_EQ(out.getSize(), 0u);

  deflater.beginCompress(out, log);
  uint32_t headerSize = out.getSize();
  // Empty input succeeds but adds nothing, not even the flush marker that ends other messages.
  EXPECT_TRUE(deflater.moreCompress(fill(input, ""), out, log, nullptr));
  EXPECT_EQ(out.getSize(), headerSize);
}

TEST(ZuradidDeflateCompress, MessagesOfAnySizeInflateWithZlibAndOurInflater) {
  std::vector<std::string> messages = {
      "abc", sampleText(63), sampleText(64), sampleText(5000), sampleBinary(200000), sampleText(300000), "x"};
  ZuradidDeflate deflater;
  RecordingLog log;
  DataBuffer stream;
  ASSERT_TRUE(deflater.beginCompress(stream, log));
  std::string all;
  for (const std::string& message : messages) {
    DataBuffer input;
    // Even the one-letter message at the end must make the stream grow.
    uint32_t before = stream.getSize();
    ASSERT_TRUE(deflater.moreCompress(fill(input, message), stream, log, nullptr));
    all += message;
    // Each message ends with everything flushed: what came so far inflates to all input so far.
    int result = Z_OK;
    EXPECT_EQ(zlibInflateUnfinished(text(stream), result), all);
    EXPECT_EQ(result, Z_OK);
    EXPECT_TRUE(stream.getSize() > before);
  }
  EXPECT_LT(stream.getSize(), all.size());

  // The receiving side: the first packet through zlibDecompress, the rest continuing.
  ZuradidDeflate inflater;
  DataBuffer out;
  DataBuffer piece;
  std::string bytes = text(stream);
  ASSERT_TRUE(inflater.zlibDecompress(fill(piece, bytes.substr(0, 100)), out, log));
  // The cuts every 1000 bytes ignore message and block borders, so the inflater has to resume from
  // wherever the last piece stopped.
  for (size_t offset = 100; offset < bytes.size(); offset += 1000)
    ASSERT_TRUE(inflater.beginDecompress(fill(piece, bytes.substr(offset, 1000)), out, log)) << offset;
  EXPECT_EQ(text(out), all);
  EXPECT_TRUE(log.entries.empty());
}

TEST(ZuradidDeflateInflate, WholeRawStreams) {
  struct Case {
    std::string input;
    bool result;
    std::string output;
    std::vector<std::string> log;
  } cases[] = {
      {std::string("\x4B\x4C\x4A\x06\x00", 5), true, "abc", {}},
      {zlibDeflate(sampleText(70000), 9, Z_DEFAULT_STRATEGY), true, sampleText(70000), {}},
      {"", false, "", {"Deflated data ended prematurely."}},
      // A non-final stored block and no block header after it.
      {std::string("\x00\x03\x00\xFC\xFF"
                   "abc",
                   8),
       false,
       "abc",
       {"deflateError=1"}},
      // Cut inside a stored block: the inflater's status tells where.
      {std::string("\x01\x05\x00\xFA\xFF"
                   "ab",
                   7),
       false,
       "",
       {"deflateError=23"}},
      {std::string("\x07", 1), false, "", {"deflateError=3"}},
  };
  // Output is appended, so the prefix must survive failures too; beyond it, output is compared
  // only on success. In the last row 0x07 is binary 111: a final block of type 3, which deflate
  // reserves.
  for (const Case& c : cases) {
    ZuradidDeflate deflater;
    RecordingLog log;
    DataBuffer input;
    DataBuffer out;
    out.appendStr("kept:");
    EXPECT_EQ(deflater.inflateDb(fill(input, c.input), out, log), c.result) << c.input.size();
    EXPECT_EQ(text(out).substr(0, 5), "kept:");
    if (c.result) {
      EXPECT_EQ(text(out).substr(5), c.output);
    }
    EXPECT_EQ(log.entries, c.log) << c.input.size();
  }
}

TEST(ZuradidDeflateInflate, ZlibStreamsCheckHeaderAndTrailer) {
  std::string good = zlibCompress(sampleText(20000), 6);
  std::string badTrailer = good;
  // The stream ends with its Adler-32, so flipping a bit of the last byte leaves the deflate data
  // intact and only the checksum comparison can fail.
  badTrailer.back() = char(badTrailer.back() ^ 1);
  struct Case {
    const char* name;
    std::string input;
    bool result;
    std::vector<std::string> log;
  } cases[] = {
      {"zlib's own stream", good, true, {}},
      {"one byte", "\x78", false, {"Not enough data for beginning Zlib decompression."}},
      {"dictionary flag, too short",
       std::string("\x78\xBB\x00\x00", 4),
       false,
       {"Not enough data for beginning Zlib decompression with dict."}},
      {"check bits wrong", std::string("\x78\x9D", 2) + good.substr(2), false, {"Invalid Zlib header."}},
      {"not deflate", std::string("\x79\x9C", 2) + good.substr(2), false, {"Invalid Zlib header."}},
      {"window too large", std::string("\x88\x98", 2) + good.substr(2), false, {"Invalid Zlib header."}},
      {"trailer wrong", badTrailer, false, {"Zlib data failed its Adler-32 check."}},
  };
  // A zlib header read as a big-endian number must be a multiple of 31: 0x789C = 30876 = 31 * 996
  // passes, 0x789D leaves 1. 0x8898 = 31 * 1128 passes that test but asks for a 64K window, twice
  // what deflate allows. 0x78BB is valid as well, but its dictionary flag calls for four more
  // bytes after the header.
  for (const Case& c : cases) {
    ZuradidDeflate deflater;
    RecordingLog log;
    DataBuffer input;
    DataBuffer out;
    EXPECT_EQ(deflater.zlibDecompress(fill(input, c.input), out, log), c.result) << c.name;
    if (c.result) {
      EXPECT_EQ(text(out), sampleText(20000)) << c.name;
    }
    EXPECT_EQ(log.entries, c.log) << c.name;
  }
}

TEST(ZuradidDeflateInflate, ZlibStreamSplitByteByByteWithTrailerLast) {
  std::string data = sampleText(10000) + sampleBinary(3000);
  for (int level : {0, 1, 6, 9}) {
    std::string stream = zlibCompress(data, level);
    // The stream is changed in place, so the good pass has to come before the corrupt one.
    for (bool corrupt : {false, true}) {
      if (corrupt) stream.back() = char(stream.back() ^ 0x80);
      ZuradidDeflate deflater;
      RecordingLog log;
      DataBuffer piece;
      DataBuffer out;
      bool ok = deflater.zlibDecompress(fill(piece, stream.substr(0, 2)), out, log);
      // The trailer too arrives in four separate calls, so a partly read checksum must be kept
      // between them. The loop stops at the first failure; in the corrupt pass all data must be
      // out by then.
      for (size_t i = 2; i < stream.size() && ok; ++i)
        ok = deflater.beginDecompress(fill(piece, stream.substr(i, 1)), out, log);
      EXPECT_EQ(ok, !corrupt) << level;
      EXPECT_EQ(text(out), data) << level;
    }
  }
}

TEST(ZuradidDeflateInflate, RawStreamsRestartOnceFinished) {
  ZuradidDeflate deflater;
  RecordingLog log;
  DataBuffer input;
  DataBuffer out;
  // Empty input succeeds without starting anything that would disturb the stream that follows.
  EXPECT_TRUE(deflater.beginDecompress(fill(input, ""), out, log));
  std::string abc("\x4B\x4C\x4A\x06\x00", 5);
  ASSERT_TRUE(deflater.beginDecompress(fill(input, abc.substr(0, 2)), out, log));
  ASSERT_TRUE(deflater.beginDecompress(fill(input, abc.substr(2)), out, log));
  // The stream ended with the call before, so these bytes start a new one on the same object, and
  // its output follows the first abc.
  ASSERT_TRUE(deflater.beginDecompress(fill(input, abc), out, log));
  EXPECT_EQ(text(out), "abcabc");
  EXPECT_FALSE(deflater.beginDecompress(fill(input, "\x07"), out, log));
  EXPECT_EQ(log.entries, std::vector<std::string>{"deflateError=3"});
}

// A stream of zeros inflates a thousandfold: the limit holds for each call, whatever the stream as a whole.
TEST(ZuradidDeflateInflate, LimitBoundsWhatOneCallAppends) {
  struct Case {
    uint32_t limit;
    size_t firstSize;
    bool firstFits;
    size_t secondSize;
    bool secondFits;
  };
  // A limit of 0 means none. 35000 bytes just fit and 35001 do not. The second row yields 70000
  // bytes over two calls and still passes, while the last row shows that a small first call does
  // not excuse a large second one.
  const Case cases[] = {
      {0, 1000000, true, 1000000, true},
      {35000, 35000, true, 35000, true},
      {35000, 35001, false, 0, false},
      {35000, 100, true, 1000000, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.limit);
    ZuradidDeflate deflater;
    ZuradidDeflate inflater;
    inflater.setInflateLimit(c.limit);
    RecordingLog log;
    DataBuffer stream;
    DataBuffer input;
    ASSERT_TRUE(deflater.beginCompress(stream, log));
    ASSERT_TRUE(deflater.moreCompress(fill(input, std::string(c.firstSize, '\0')), stream, log, nullptr));
    EXPECT_LT(stream.getSize(), c.firstSize / 100 + 100);
    DataBuffer out;
    EXPECT_EQ(inflater.zlibDecompress(stream, out, log), c.firstFits);
    if (!c.firstFits) {
      EXPECT_LE(out.getSize(), c.limit);
      continue;
    }
    EXPECT_EQ(text(out), std::string(c.firstSize, '\0'));
    // Only the bytes already delivered are dropped. The deflater goes on with the same stream and
    // writes no new header, which is why the second part goes to beginDecompress.
    stream.clear();
    out.clear();
    ASSERT_TRUE(deflater.moreCompress(fill(input, std::string(c.secondSize, 'z')), stream, log, nullptr));
    EXPECT_EQ(inflater.beginDecompress(stream, out, log), c.secondFits);
    if (c.secondFits)
      EXPECT_EQ(text(out), std::string(c.secondSize, 'z'));
    else
      EXPECT_LE(out.getSize(), c.limit);
  }
}

}  // namespace
