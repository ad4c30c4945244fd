/*
 * Checks a raw deflate decoder against hand-built bit streams and against zlib's own output. The
 * helpers turn one inflate call into a Result and collect the decoded bytes in a RecordingOutput,
 * so a test can compare success, status number, finish flag and output separately. A decoder keeps
 * its state between calls: reset comes first, then the pieces of one stream go in order, with the
 * final flag on the last piece. In the tables, broken streams and refused writes give statuses
 * below 1000, and a finished stream gives 2000.
 */
#include "mail/core/InflateState2.h"

#include "mail/core/DataBuffer.h"
#include "mail/core/LogNull.h"
#include "mail/core/OutputDataBuffer.h"

#include <gtest/gtest.h>

#include "DeflateTestStreams.h"

#include <algorithm>
#include <string>
#include <vector>

namespace {

// What one inflate call reported. The flags are separate because a call may succeed without
// finishing the stream, for example when it waits for more input.
struct Result {
  bool ok;
  bool finished;
  int status;
};

// Makes one call on an existing decoder, so that a test can feed a stream in pieces and keep the
// decoder's state between them. Output is added to the sink, which may already hold bytes from
// earlier pieces.
Result inflateAll(InflateState2& inflater, const std::string& input, bool finalInput, RecordingOutput& sink,
                  uint32_t minimumInput = 0) {
  LogNull log;
  // The start values are ones a good first call would not leave behind: finished is true and the
  // status is -1. A decoder that forgot to set them would therefore show up in the tests.
  Result result = {false, true, -1};
  result.ok = inflater.inflate(reinterpret_cast<const uint8_t*>(input.data()), uint32_t(input.size()), finalInput, sink,
                               result.finished, log, result.status, minimumInput);
  return result;
}

// Decodes with a new decoder, so nothing carries over from another case. A test that needs a
// second call on the same stream has to keep its own decoder and use inflateAll.
Result inflateOnce(const std::string& input, bool finalInput, RecordingOutput& sink, uint32_t minimumInput = 0) {
  InflateState2 inflater;
  inflater.reset(32768);
  return inflateAll(inflater, input, finalInput, sink, minimumInput);
}

// Feeds the stream one byte a call, the last call final.
Result inflateByteByByte(const std::string& input, RecordingOutput& sink) {
  InflateState2 inflater;
  inflater.reset(32768);
  // Starts as succeeded and unfinished so that the loop is entered. After that each call's result
  // decides whether another byte is fed.
  Result result = {true, false, 0};
  for (size_t i = 0; i < input.size() && result.ok && !result.finished; ++i) {
    result = inflateAll(inflater, input.substr(i, 1), i + 1 == input.size(), sink);
    if (i + 1 < input.size() && result.ok && !result.finished) {
      // A successful call that has not finished must report a waiting status. The failure statuses
      // in the tables below are small numbers such as 36 or 53, so 1000 separates the two kinds.
      EXPECT_GE(result.status, 1000) << "at byte " << i;
    }
  }
  return result;
}

TEST(InflateState2, DecodesSmallStreams) {
  struct Case {
    const char* name;
    std::string input;
    std::string output;
  };
  // The lengths are given explicitly because the streams contain zero bytes, which would end a
  // plain C string. The literals are split before "abc" because a, b and c are hex digits and
  // would be read as part of the \xff escape. In the first stream, 03 00 is the length 3 and fc ff
  // is its complement.
  const Case cases[] = {
      {"stored abc",
       std::string("\x01\x03\x00\xfc\xff"
                   "abc",
                   8),
       "abc"},
      {"fixed abc", std::string("\x4b\x4c\x4a\x06\x00", 5), "abc"},
      {"empty fixed block", std::string("\x03\x00", 2), ""},
      {"empty stored block", std::string("\x01\x00\x00\xff\xff", 5), ""},
      {"stored then fixed",
       std::string("\x00\x01\x00\xfe\xff"
                   "x"
                   "\x4b\x4c\x4a\x06\x00",
                   11),
       "xabc"},
  };
  for (const Case& c : cases) {
    RecordingOutput sink;
    Result result = inflateOnce(c.input, true, sink);
    EXPECT_TRUE(result.ok) << c.name;
    EXPECT_TRUE(result.finished) << c.name;
    EXPECT_EQ(result.status, InflateState2::statusFinished) << c.name;
    EXPECT_EQ(sink.bytes, c.output) << c.name;
  }
}

// Builds one final block with the fixed codes from pairs of symbol and distance code. The second
// number counts only for symbols above 256. No extra bits are written, so valid matches have to
// use length symbols and distance codes that have none: {257, 0} is length 3 at distance 1. The
// caller adds the end symbol 256 itself and can leave it out.
std::string fixedBlock(const std::vector<std::pair<uint32_t, uint32_t>>& symbols) {
  // Fixed codes: literals 0-143 take 8 bits from 0x30, 144-255 9 bits from
  // 0x190, 256-279 7 bits from 0, 280-287 8 bits from 0xC0; distances 5 bits.
  BitWriter bits;
  // The header is the last-block bit followed by the two-bit type 1, which means fixed codes.
  bits.put(1, 1);
  bits.put(1, 2);
  for (const auto& symbol : symbols) {
    uint32_t value = symbol.first;
    // The symbol ranges follow the fixed code table. For example, 'a' is 97 and becomes 0x30 + 97
    // = 0x91 in 8 bits, 257 becomes 1 in 7 bits, and the invalid symbol 286 becomes 0xC0 + 6 =
    // 0xC6 in 8 bits.
    if (value < 144)
      bits.putCode(0x30 + value, 8);
    else if (value < 256)
      bits.putCode(0x190 + value - 144, 9);
    else if (value < 280)
      bits.putCode(value - 256, 7);
    else
      bits.putCode(0xC0 + value - 280, 8);
    if (value > 256) bits.putCode(symbol.second, 5);
  }
  return bits.bytes();
}

// Like fixedBlock, but with code lengths chosen by the caller, given as maps from symbol to
// length. The two counts are passed apart from the maps so that a test can announce more codes
// than the format allows. Again no extra bits are written after a length or a distance.
std::string dynamicBlock(const std::map<uint32_t, uint32_t>& literalLengths, uint32_t literalCount,
                         const std::map<uint32_t, uint32_t>& distanceLengths, uint32_t distanceCount,
                         const std::vector<std::pair<uint32_t, uint32_t>>& symbols) {
  BitWriter bits;
  DynamicBlockWriter block(bits, true, literalLengths, literalCount, distanceLengths, distanceCount);
  for (const auto& symbol : symbols) {
    block.literal(symbol.first);
    if (symbol.first > 256) block.distance(symbol.second);
  }
  return bits.bytes();
}

TEST(InflateState2, CraftedBlocksDecodeOrFailWithTheirStatus) {
  // A complete code: lengths 2, 2 and 1 use up 1/4 + 1/4 + 1/2 = 1 of the code space. The count
  // 258 passed with it covers symbols 0 to 257.
  const std::map<uint32_t, uint32_t> aEndLength = {{97, 2}, {256, 2}, {257, 1}};
  struct Case {
    const char* name;
    std::string input;
    bool ok;
    int status;
    std::string output;
  };
  // Each broken stream differs from a valid one in a single respect, so its status names one
  // check. In "reaching one too far", distance code 1 means distance 2 while only one byte has
  // been decoded. Lengths {2, 2} fill half the code space and are incomplete, and three one-bit
  // codes overfill it. A single one-bit distance code is accepted, and so is having none as long
  // as no match occurs. Failing cases expect no output, even where a literal was decoded before
  // the error.
  const Case cases[] = {
      {"fixed repeat of a literal", fixedBlock({{'a', 0}, {257, 0}, {256, 0}}), true, 2000, "aaaa"},
      {"fixed match before the first byte", fixedBlock({{257, 0}, {256, 0}}), false, 36, ""},
      {"fixed match reaching one too far", fixedBlock({{'a', 0}, {257, 1}, {256, 0}}), false, 36, ""},
      {"fixed literal/length code 286", fixedBlock({{286, 0}}), false, 27, ""},
      {"fixed distance code 30", fixedBlock({{'a', 0}, {257, 30}, {256, 0}}), false, 32, ""},
      {"dynamic repeat of a literal", dynamicBlock(aEndLength, 258, {{0, 1}}, 1, {{97, 0}, {257, 0}, {256, 0}}), true,
       2000, "aaaa"},
      {"dynamic match before the first byte", dynamicBlock(aEndLength, 258, {{0, 1}}, 1, {{257, 0}, {256, 0}}), false,
       51, ""},
      {"dynamic block without distance codes", dynamicBlock(aEndLength, 258, {}, 1, {{97, 0}, {257, 0}}), false, 43,
       ""},
      {"literals only, no distance codes", dynamicBlock({{97, 1}, {256, 1}}, 257, {}, 1, {{97, 0}, {256, 0}}), true,
       2000, "a"},
      {"no end-of-block code", dynamicBlock({{97, 1}, {98, 1}}, 257, {{0, 1}}, 1, {}), false, 22, ""},
      {"incomplete literal/length code", dynamicBlock({{97, 2}, {256, 2}}, 257, {{0, 1}}, 1, {}), false, 22, ""},
      {"incomplete distance code", dynamicBlock({{97, 1}, {256, 1}}, 257, {{0, 2}, {1, 2}}, 2, {}), false, 53, ""},
      {"over-subscribed distance code", dynamicBlock({{97, 1}, {256, 1}}, 257, {{0, 1}, {1, 1}, {2, 1}}, 3, {}), false,
       53, ""},
      {"287 literal/length codes", dynamicBlock({{97, 1}, {256, 1}}, 287, {{0, 1}}, 1, {}), false, 11, ""},
      {"31 distance codes", dynamicBlock({{97, 1}, {256, 1}}, 257, {{0, 1}}, 31, {}), false, 11, ""},
      {"block type 3", std::string("\x07\x00\x00\x00", 4), false, 3, ""},
      {"stored length without its complement",
       std::string("\x01\x03\x00\x00\x00"
                   "abc",
                   8),
       false, 6, ""},
  };
  for (const Case& c : cases) {
    RecordingOutput sink;
    Result result = inflateOnce(c.input, true, sink);
    EXPECT_EQ(result.ok, c.ok) << c.name;
    EXPECT_EQ(result.status, c.status) << c.name;
    EXPECT_EQ(sink.bytes, c.output) << c.name;
  }
}

// Writes the dynamic header bit by bit, because the faults lie in the code that describes the code
// lengths, which comes before the literal and distance codes.
TEST(InflateState2, CodeLengthCodeMustBeCompleteAndRepeatsNeedALength) {
  struct Case {
    const char* name;
    // Bit length given to code-length symbol 16, which repeats the previous length; 0 leaves the
    // symbol unused.
    uint32_t lengthOf16;
    uint32_t lengthOf0;
    int status;
  };
  // With only one one-bit code, half of the code space is unused, and this code, unlike a distance
  // code, may not be incomplete. With both lengths 1 the code is complete, so decoding gets as far
  // as the repeat and fails there with 17.
  const Case cases[] = {
      {"no code-length codes", 0, 0, 13},
      {"a single one-bit code-length code", 1, 0, 13},
      {"repeat with no length before it", 1, 1, 17},
  };
  for (const Case& c : cases) {
    BitWriter bits;
    bits.put(1, 1);
    bits.put(2, 2);
    // The two five-bit zeros stand for the smallest counts, 257 literal/length codes and 1
    // distance code, so the counts themselves are valid.
    bits.put(0, 5);
    bits.put(0, 5);
    bits.put(0, 4);  // four code-length lengths: for 16, 17, 18 and 0
    bits.put(c.lengthOf16, 3);
    bits.put(0, 3);
    bits.put(0, 3);
    bits.put(c.lengthOf0, 3);
    bits.putCode(1, 1);  // symbol 16 (code 1 when 0 has code 0)
    // The two extra bits of symbol 16, here a repeat of 3. The 16 zero bits after them give the
    // decoder more input to read, so that the fault and not a lack of bits ends the call.
    bits.put(0, 2);
    bits.put(0, 16);
    RecordingOutput sink;
    Result result = inflateOnce(bits.bytes(), true, sink);
    EXPECT_FALSE(result.ok) << c.name;
    EXPECT_EQ(result.status, c.status) << c.name;
  }
}

// Covers three calls that succeed without decoding anything: no input yet, less input than the
// requested minimum, and a final call with no input at all. Each has its own status.
TEST(InflateState2, WaitsAndResumesAsTheStatusesSay) {
  InflateState2 inflater;
  inflater.reset(32768);
  RecordingOutput sink;
  LogNull log;
  // Starts as true to show that a waiting call clears the flag.
  bool finished = true;
  int status = 0;
  EXPECT_TRUE(inflater.inflate(nullptr, 0, false, sink, finished, log, status, 0));
  EXPECT_EQ(status, InflateState2::statusNeedInput);
  EXPECT_FALSE(finished);

  // The no-input call changed nothing: the stream still decodes from its start.
  Result result = inflateAll(inflater, std::string("\x4b\x4c\x4a\x06\x00", 5), true, sink);
  EXPECT_TRUE(result.finished);
  EXPECT_EQ(sink.bytes, "abc");

  RecordingOutput belowMinimum;
  std::string text = zlibDeflate(sampleText(5000), 6, Z_DEFAULT_STRATEGY);
  ASSERT_GT(text.size(), 100u);
  // 100 bytes are fewer than the minimum of 4096 and more may follow, so the decoder holds back
  // and writes nothing, although it could have begun decoding.
  result = inflateOnce(text.substr(0, 100), false, belowMinimum, 4096);
  EXPECT_TRUE(result.ok);
  EXPECT_EQ(result.status, InflateState2::statusBelowMinimum);
  EXPECT_TRUE(belowMinimum.writeSizes.empty());

  RecordingOutput noInput;
  // The same empty input as in the first call, but marked final. It still succeeds, and the status
  // is NoInput where a call that may be followed by others gets NeedInput.
  result = inflateOnce(std::string(), true, noInput);
  EXPECT_TRUE(result.ok);
  EXPECT_EQ(result.status, InflateState2::statusNoInput);
}

// A sync flush ends the data so far with an empty stored block, so the
// stream can be cut on a block boundary.
TEST(InflateState2, StreamCutAtABlockBoundaryWritesWhatItDecoded) {
  std::string head = sampleText(3000);
  z_stream stream = {};
  // Negative window bits make zlib write raw deflate data with no header or checksum, which is the
  // form this decoder reads. 15 stands for a window of 32768 bytes, the size passed to reset.
  deflateInit2(&stream, 6, Z_DEFLATED, -15, 8, Z_DEFAULT_STRATEGY);
  std::string compressed(8192, '\0');
  stream.next_in = reinterpret_cast<Bytef*>(&head[0]);
  stream.avail_in = uInt(head.size());
  stream.next_out = reinterpret_cast<Bytef*>(&compressed[0]);
  stream.avail_out = uInt(compressed.size());
  // A sync flush does not mark a last block. The stream therefore stops on a byte boundary where
  // the next block header would begin.
  deflate(&stream, Z_SYNC_FLUSH);
  compressed.resize(stream.total_out);
  deflateEnd(&stream);

  // The final flag makes no difference here: all decoded bytes are written and the call succeeds,
  // but finished stays false because no last block was seen.
  for (bool finalInput : {false, true}) {
    RecordingOutput sink;
    Result result = inflateOnce(compressed, finalInput, sink);
    EXPECT_TRUE(result.ok);
    EXPECT_FALSE(result.finished);
    EXPECT_EQ(result.status, InflateState2::statusInputEndedAtHeader);
    EXPECT_EQ(sink.bytes, head);
  }
  RecordingOutput sink;
  // With a minimum of 4096 the same final input becomes a failure. 3000 bytes of text cannot
  // deflate to that much, so the stream is below the minimum.
  Result result = inflateOnce(compressed, true, sink, 4096);
  EXPECT_FALSE(result.ok);
  EXPECT_EQ(result.status, InflateState2::statusNoBlockHeader);
}

TEST(InflateState2, StreamCutInsideABlockWaitsOrFails) {
  std::string data = sampleText(20000);
  std::string compressed = zlibDeflate(data, 6, Z_DEFAULT_STRATEGY);
  std::string cut = compressed.substr(0, compressed.size() / 2);

  RecordingOutput finalSink;
  Result result = inflateOnce(cut, true, finalSink);
  EXPECT_FALSE(result.ok);
  // Where the bits run out depends on how zlib coded the text, so any status for a missing piece
  // of a dynamic symbol is accepted: the literal, a sub-code, extra bits or the distance.
  const std::vector<int> ranOutInADynamicSymbol = {InflateState2::statusDynamicNoLiteral,
                                                   InflateState2::statusDynamicNoSubCode,
                                                   InflateState2::statusDynamicNoDistanceSubCode,
                                                   InflateState2::statusDynamicNoDistance,
                                                   InflateState2::statusDynamicNoDistanceExtra,
                                                   InflateState2::statusDynamicNoLengthExtra,
                                                   InflateState2::statusDynamicNoCode};
  EXPECT_NE(std::find(ranOutInADynamicSymbol.begin(), ranOutInADynamicSymbol.end(), result.status),
            ranOutInADynamicSymbol.end())
      << result.status;

  InflateState2 inflater;
  inflater.reset(32768);
  RecordingOutput sink;
  // The same half stream, not marked final, is no error. The decoder writes what it has so far,
  // which must be a prefix of the data, and remembers its place inside the block.
  result = inflateAll(inflater, cut, false, sink);
  EXPECT_TRUE(result.ok);
  EXPECT_EQ(result.status, InflateState2::statusInputEndedInBlock);
  EXPECT_FALSE(sink.bytes.empty());
  EXPECT_EQ(data.compare(0, sink.bytes.size(), sink.bytes), 0);
  // Only the rest of the stream is fed, not the half already taken. The sink keeps its earlier
  // bytes, so the whole text must come out with nothing repeated or lost.
  result = inflateAll(inflater, compressed.substr(cut.size()), true, sink);
  EXPECT_TRUE(result.finished);
  EXPECT_EQ(sink.bytes, data);
}

// Level 0 makes zlib store the bytes uncompressed. A stored block is not passed on in parts: after
// 5000 input bytes nothing has been written, and the earlier bytes must be kept until the block is
// complete.
TEST(InflateState2, LongStoredBlockWaitsForAllItsBytes) {
  std::string data = sampleBinary(10000);
  std::string compressed = zlibDeflate(data, 0, Z_DEFAULT_STRATEGY);
  InflateState2 inflater;
  inflater.reset(32768);
  RecordingOutput sink;
  Result result = inflateAll(inflater, compressed.substr(0, 5000), false, sink);
  EXPECT_TRUE(result.ok);
  EXPECT_EQ(result.status, InflateState2::statusStoredWaiting);
  EXPECT_TRUE(sink.bytes.empty());
  result = inflateAll(inflater, compressed.substr(5000), true, sink);
  EXPECT_TRUE(result.finished);
  EXPECT_EQ(sink.bytes, data);
}

// Output is written when the 32768-byte window is full and again at the end of the stream: 40000 =
// 32768 + 7232. Stored blocks and Huffman-only literals must give the same two writes, although
// they take different paths through the decoder.
TEST(InflateState2, OutputGoesOutInWindowRuns) {
  std::string data = sampleBinary(40000);
  for (int strategy : {Z_DEFAULT_STRATEGY, Z_HUFFMAN_ONLY}) {
    RecordingOutput sink;
    Result result = inflateOnce(zlibDeflate(data, strategy == Z_HUFFMAN_ONLY ? 6 : 0, strategy), true, sink);
    EXPECT_TRUE(result.finished);
    EXPECT_EQ(sink.writeSizes, (std::vector<uint32_t>{32768, 7232})) << strategy;
    EXPECT_EQ(sink.bytes, data);
  }
}

// Sixteen letters in random order: compressible, but with Huffman codes only, never matched.
std::string sampleLetters(size_t size) {
  std::string letters = sampleBinary(size);
  // The low four bits pick a letter from 'a' to 'p'. The cast to unsigned comes first so that a
  // negative char does not matter.
  for (char& letter : letters) letter = char('a' + (uint8_t(letter) & 15));
  return letters;
}

// Each place that writes output has its own status for a refused write. The first stream is too
// short to fill the window, so its only write comes at the end; the others decode more than 32768
// bytes and fail when the window is full.
TEST(InflateState2, RefusedWritesFailWithTheirStatus) {
  struct Case {
    const char* name;
    std::string input;
    int status;
  };
  // The 40000 fixed literals have no end symbol. None is needed, since the refused write at 32768
  // bytes ends the call first. A run of 'z' is coded almost wholly as matches, so the window fills
  // while one is being copied.
  const Case cases[] = {
      {"end of a fixed block", std::string("\x4b\x4c\x4a\x06\x00", 5), 52},
      {"full window of stored bytes", zlibDeflate(sampleBinary(40000), 0, Z_DEFAULT_STRATEGY), 24},
      {"full window of fixed literals", fixedBlock(std::vector<std::pair<uint32_t, uint32_t>>(40000, {'a', 0})), 26},
      {"full window of dynamic literals", zlibDeflate(sampleLetters(40000), 6, Z_HUFFMAN_ONLY), 39},
      {"full window of dynamic matches", zlibDeflate(std::string(40000, 'z'), 6, Z_DEFAULT_STRATEGY), 45},
      {"full window of fixed matches", zlibDeflate(std::string(40000, 'z'), 6, Z_FIXED), 35},
  };
  for (const Case& c : cases) {
    RecordingOutput sink;
    sink.refuseWrites = true;
    Result result = inflateOnce(c.input, true, sink);
    EXPECT_FALSE(result.ok) << c.name;
    EXPECT_EQ(result.status, c.status) << c.name;
  }
}

// Runs three streams through one decoder. The first finishes and the second fails, so reset has to
// clear the state after both outcomes before the third can decode.
TEST(InflateState2, ResetStartsANewStream) {
  InflateState2 inflater;
  inflater.reset(32768);
  RecordingOutput first;
  EXPECT_TRUE(inflateAll(inflater, std::string("\x4b\x4c\x4a\x06\x00", 5), true, first).finished);
  inflater.reset(32768);
  // A match at the start of the new stream must not see the old one's bytes.
  RecordingOutput second;
  Result result = inflateAll(inflater, fixedBlock({{257, 0}, {256, 0}}), true, second);
  EXPECT_FALSE(result.ok);
  EXPECT_EQ(result.status, InflateState2::statusFixedDistanceTooFar);
  inflater.reset(32768);
  RecordingOutput third;
  EXPECT_TRUE(inflateAll(inflater, zlibDeflate("again", 6, Z_DEFAULT_STRATEGY), true, third).finished);
  EXPECT_EQ(third.bytes, "again");
}

// Reads from a DataBuffer and writes to another. The text "head:" is there beforehand to show that
// the sink appends and does not replace what the buffer holds.
TEST(InflateState2, DataBufferInputAndOutput) {
  std::string data = sampleText(30000);
  std::string compressed = zlibDeflate(data, 9, Z_DEFAULT_STRATEGY);
  DataBuffer input;
  ASSERT_TRUE(input.appendBytes(compressed.data(), uint32_t(compressed.size())));
  DataBuffer output;
  ASSERT_TRUE(output.appendStr("head:"));
  OutputDataBuffer sink(&output);
  InflateState2 inflater;
  inflater.reset(32768);
  LogNull log;
  bool finished = false;
  int status = 0;
  EXPECT_TRUE(inflater.inflateDb(input, true, sink, finished, log, status));
  EXPECT_TRUE(finished);
  EXPECT_EQ(std::string(reinterpret_cast<const char*>(output.getData()), output.getSize()), "head:" + data);
}

// Every stream zlib makes, whatever its level and strategy, decodes to the
// same bytes: in one call, a byte at a time, and in random pieces.
TEST(InflateState2, AgreesWithZlibOnEveryLevelAndStrategy) {
  const std::pair<const char*, std::string> inputs[] = {
      {"text", sampleText(50000)},
      {"binary", sampleBinary(70000)},
      {"short text", "Subject: x"},
      {"empty", ""},
  };
  const int strategies[] = {Z_DEFAULT_STRATEGY, Z_FILTERED, Z_HUFFMAN_ONLY, Z_RLE, Z_FIXED};
  for (const auto& input : inputs) {
    for (int level = 0; level <= 9; ++level) {
      for (int strategy : strategies) {
        std::string compressed = zlibDeflate(input.second, level, strategy);
        std::string where =
            std::string(input.first) + " level " + std::to_string(level) + " strategy " + std::to_string(strategy);
        RecordingOutput whole;
        Result result = inflateOnce(compressed, true, whole);
        EXPECT_TRUE(result.finished) << where;
        // Compares with == inside EXPECT_TRUE, so that a mismatch does not print tens of thousands
        // of bytes; the name in the message identifies the stream.
        EXPECT_TRUE(whole.bytes == input.second) << where;
        RecordingOutput bytewise;
        result = inflateByteByByte(compressed, bytewise);
        EXPECT_TRUE(result.finished) << where << " byte by byte";
        EXPECT_TRUE(bytewise.bytes == input.second) << where << " byte by byte";
      }
    }
  }
}

TEST(InflateState2, AgreesWithZlibOnDataInRandomPieces) {
  std::mt19937 random(3);
  for (int round = 0; round < 20; ++round) {
    std::string data = sampleText(random() % 60000) + sampleBinary(random() % 3000, round);
    std::string compressed = zlibDeflate(data, int(random() % 10), Z_DEFAULT_STRATEGY);
    InflateState2 inflater;
    inflater.reset(32768);
    RecordingOutput sink;
    Result result = {true, false, 0};
    size_t offset = 0;
    while (offset < compressed.size() && result.ok && !result.finished) {
      // Pieces are 1 to 2000 bytes, cut to what is left. The + 1 rules out an empty piece, which
      // would not move the offset forward.
      size_t size = std::min<size_t>(random() % 2000 + 1, compressed.size() - offset);
      // Only the piece that reaches the end of the stream is marked final; an earlier final flag
      // would turn a cut inside a block into a failure.
      result = inflateAll(inflater, compressed.substr(offset, size), offset + size == compressed.size(), sink);
      offset += size;
    }
    EXPECT_TRUE(result.finished) << "round " << round;
    EXPECT_TRUE(sink.bytes == data) << "round " << round;
  }
}

}  // namespace
