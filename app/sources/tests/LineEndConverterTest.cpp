/*
 * Feeds LineEndConverter short texts cut into blocks and checks the joined output. One converter
 * sees the blocks of a text in order and appends to the same string, carrying over what it must
 * know about the byte before. A block it cannot convert is answered with false, and the client's
 * name decides whether a conversion is needed at all.
 */
#include "app/sources/LineEndConverter.h"

#include <gtest/gtest.h>

#include <string>

namespace {

struct ConversionCase {
  LineEndConverter::Kind kind;
  std::string input;
  std::string output;
};

// No call marks the end of the text, so the output must be complete after each block. A CR that
// ends a block gets its LF at once, and an LF opening the next block must then not be written
// again.
std::string ConvertInBlocks(LineEndConverter::Kind kind, const std::string& input, size_t blockSize) {
  LineEndConverter converter(kind);
  std::string output;
  for (size_t at = 0; at < input.size(); at += blockSize) {
    const size_t count = std::min(blockSize, input.size() - at);
    EXPECT_TRUE(converter.Convert(reinterpret_cast<const BYTE*>(input.data() + at), count, output));
  }
  return output;
}

TEST(LineEndConverter, ConvertsBareLineEndsOnlyAcrossAnyBlockBoundary) {
  const auto crToCrLf = LineEndConverter::Kind::CrToCrLf;
  const auto lfToCrLf = LineEndConverter::Kind::LfToCrLf;
  // In "\r\r\n\n" with CrToCrLf the first CR gains an LF, the pair stays as it is, and the last LF
  // is left alone.
  const ConversionCase cases[] = {
      {crToCrLf, "a\rb\r", "a\r\nb\r\n"},   {crToCrLf, "a\r\nb", "a\r\nb"},
      {crToCrLf, "\r\r\n\n", "\r\n\r\n\n"}, {crToCrLf, "a\nb", "a\nb"},
      {lfToCrLf, "a\nb\n", "a\r\nb\r\n"},   {lfToCrLf, "a\r\nb", "a\r\nb"},
      {lfToCrLf, "\n\r\n\r", "\r\n\r\n\r"}, {lfToCrLf, "", ""},
  };
  for (const ConversionCase& c : cases) {
    for (size_t blockSize : {size_t{1}, size_t{2}, size_t{3}, size_t{64}}) {
      EXPECT_EQ(ConvertInBlocks(c.kind, c.input, blockSize), c.output) << "blocks of " << blockSize;
    }
  }
}

TEST(LineEndConverter, ABlockThatCannotBeConvertedIsReportedNotThrown) {
  // A block longer than the output can ever hold is refused before a byte of
  // it is read; the output keeps what it had.
  const BYTE bytes[] = {'a', '\r'};
  for (const auto kind : {LineEndConverter::Kind::CrToCrLf, LineEndConverter::Kind::LfToCrLf}) {
    LineEndConverter converter(kind);
    std::string output = "kept";
    // Starts as true so that a call that throws, and so assigns nothing, cannot look like a
    // refusal.
    bool converted = true;
    EXPECT_NO_THROW(converted = converter.Convert(bytes, output.max_size(), output));
    EXPECT_FALSE(converted);
    EXPECT_EQ(output, "kept");
    // The converter goes on with the next block.
    EXPECT_TRUE(converter.Convert(bytes, sizeof bytes, output));
    EXPECT_EQ(output, kind == LineEndConverter::Kind::CrToCrLf ? "kepta\r\n" : "kepta\r");
  }
}

TEST(LineEndConverter, OnlyEntourageAndPostboxNeedAConversion) {
  // Left unset: it is read only after ForClient has answered true.
  LineEndConverter::Kind kind;
  ASSERT_TRUE(LineEndConverter::ForClient(L"Entourage", kind));
  EXPECT_EQ(kind, LineEndConverter::Kind::CrToCrLf);
  ASSERT_TRUE(LineEndConverter::ForClient(L"Postbox", kind));
  EXPECT_EQ(kind, LineEndConverter::Kind::LfToCrLf);
  EXPECT_FALSE(LineEndConverter::ForClient(L"Thunderbird", kind));
  EXPECT_FALSE(LineEndConverter::ForClient(L"postbox", kind));
}

}  // namespace
