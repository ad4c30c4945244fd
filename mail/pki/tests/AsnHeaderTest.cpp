/*
 * Runs short BER byte strings through ParseAsnHeader and checks both the fields it fills and the
 * lines it logs. One table pairs inputs with the expected header or refusal, and a loop gives each
 * row a fresh header and a fresh RecordingLog. Two further tests look closer at the log: the full
 * explanation for an over-long length, and the context, tag and length entries of a verbose parse.
 */
#include "mail/pki/AsnHeader.h"

#include <gtest/gtest.h>

#include <vector>

#include "AsnTestSupport.h"

namespace {

// One input with the header expected from it. Refused rows expect zero and false in the remaining
// fields, so a parse that fails halfway must not leave a partial result in the header.
struct HeaderCase {
  std::vector<uint8_t> bytes;
  bool parses;
  uint32_t tagNumber;
  // The top two bits of the first octet: 0 universal, 1 application, 2 context-specific, 3
  // private. 0xA0 is 10 1 00000, so class 2, constructed, tag number 0.
  uint8_t tagClass;
  bool constructed;
  uint32_t contentLength;
  // Counts identifier and length octets without the content: 04 82 01 00 is one tag octet, the 82
  // and two length octets, so 4.
  uint32_t headerLength;
  // Set for the length octet 0x80, where 00 00 marks the end instead of a count; contentLength is
  // then 0 although content may follow.
  bool indefinite;
  bool endOfContents;
  const char* error;  // the first error line of a refusal
};

TEST(ParseAsnHeader, ReadsIdentifierAndLength) {
  // Long-form tag numbers carry seven bits per octet, highest first. DF 81 82 83 04 gives 1<<21 |
  // 2<<14 | 3<<7 | 4 = 0x208184, and with the length octet the header is 6 octets long.
  const HeaderCase cases[] = {
      {bytesOf({0x30, 0x00}), true, 16, 0, true, 0, 2, false, false, nullptr},
      {bytesOf({0x02, 0x01, 0x05}), true, 2, 0, false, 1, 2, false, false, nullptr},
      {bytesOf({0xA0, 0x03, 0x02, 0x01, 0x02}), true, 0, 2, true, 3, 2, false, false, nullptr},
      {bytesOf({0x5F, 0x21, 0x00}), true, 33, 1, false, 0, 3, false, false, nullptr},
      {bytesOf({0xDF, 0x81, 0x82, 0x83, 0x04, 0x00}), true, 0x208184, 3, false, 0, 6, false, false, nullptr},
      {bytesOf({0x30, 0x80, 0x00, 0x00}), true, 16, 0, true, 0, 2, true, false, nullptr},
      {bytesOf({0x04, 0x81, 0x80, 0x00}), true, 4, 0, false, 128, 3, false, false, nullptr},
      {bytesOf({0x04, 0x82, 0x01, 0x00, 0x00}), true, 4, 0, false, 256, 4, false, false, nullptr},
      // Passes here; the caller compares the length with what follows.
      {bytesOf({0x04, 0x84, 0xFF, 0xFF, 0xFF, 0xFF, 0x00}), true, 4, 0, false, 0xFFFFFFFF, 6, false, false, nullptr},
      // A zero length may end the data.
      {bytesOf({0x05, 0x00}), true, 5, 0, false, 0, 2, false, false, nullptr},
      {bytesOf({0x00, 0x00}), true, 0, 0, false, 0, 2, false, true, nullptr},
      {bytesOf({}), false, 0, 0, false, 0, 0, false, false, "nothing to parse."},
      {bytesOf({0x00}), false, 0, 0, false, 0, 0, false, false, "premature end of ASN encoding (A)"},
      {bytesOf({0x00, 0x01}), false, 0, 0, false, 0, 0, false, false,
       "Error in BER encoding: tag is zero but length is not."},
      {bytesOf({0x1F}), false, 0, 0, false, 0, 0, false, false, "premature end of BER encoding (A)"},
      {bytesOf({0x1F, 0x81}), false, 0, 0, false, 0, 0, false, false, "premature end of BER encoding (B)"},
      {bytesOf({0x1F, 0x81, 0x82, 0x83, 0x84, 0x05, 0x00}), false, 0, 0, false, 0, 0, false, false,
       "cannot parse BER tag > 4 octets"},
      {bytesOf({0x1F, 0x00, 0x00}), false, 0, 0, false, 0, 0, false, false,
       "Invalid BER tag: long form for a tag number below 31."},
      {bytesOf({0x3F, 0x10, 0x00}), false, 0, 0, false, 0, 0, false, false,
       "Invalid BER tag: long form for a tag number below 31."},
      {bytesOf({0x9F, 0x80, 0x21, 0x00}), false, 0, 0, false, 0, 0, false, false,
       "Invalid BER tag: padded long-form tag number."},
      {bytesOf({0x30}), false, 0, 0, false, 0, 0, false, false, "premature end of BER encoding (C)"},
      {bytesOf({0x04, 0x83, 0x01}), false, 0, 0, false, 0, 0, false, false, "premature end of BER encoding (D)"},
      {bytesOf({0x02, 0x01}), false, 0, 0, false, 0, 0, false, false, "premature end of BER encoding (E)"},
      {bytesOf({0x04, 0x85, 0x01, 0x00, 0x00, 0x00, 0x00}), false, 0, 0, false, 0, 0, false, false,
       "ASN.1 length should not be more than 4 bytes in definite long-form."},
  };
  for (const HeaderCase& c : cases) {
    SCOPED_TRACE(hexOfBytes(c.bytes.data(), c.bytes.size()));
    RecordingLog log;
    AsnHeader header;
    ASSERT_EQ(ParseAsnHeader(c.bytes.data(), uint32_t(c.bytes.size()), header, log, false), c.parses);
    EXPECT_EQ(header.tagNumber, c.tagNumber);
    EXPECT_EQ(header.tagClass, c.tagClass);
    EXPECT_EQ(header.constructed, c.constructed);
    EXPECT_EQ(header.contentLength, c.contentLength);
    EXPECT_EQ(header.headerLength, c.headerLength);
    EXPECT_EQ(header.indefinite, c.indefinite);
    EXPECT_EQ(header.endOfContents, c.endOfContents);
    if (c.error != nullptr) {
      // Calling front() on an empty vector is undefined, so a refusal without a message has to
      // stop the test here.
      ASSERT_FALSE(log.errors.empty());
      EXPECT_EQ(log.errors.front(), c.error);
    } else {
      EXPECT_TRUE(log.errors.empty());
    }
  }
}

// 0x85 announces five length octets, one more than contentLength has room for. The table above
// compares just the first error line; here all five must match in text and order.
TEST(ParseAsnHeader, LongDefiniteLengthFormGetsTheFiveLineExplanation) {
  RecordingLog log;
  AsnHeader header;
  const std::vector<uint8_t> bytes = bytesOf({0x30, 0x85, 0x01, 0x02, 0x03, 0x04, 0x05, 0x00});
  EXPECT_FALSE(ParseAsnHeader(bytes.data(), uint32_t(bytes.size()), header, log, false));
  EXPECT_EQ(log.errors, (std::vector<std::string>{
                            "ASN.1 length should not be more than 4 bytes in definite long-form.",
                            "This error typically occurs when trying to decode data that is not ASN.1",
                            "A common cause is when decrypting ASN.1 data with an invalid password,",
                            "which results in garbage data. An attempt is made to decode the garbage bytes",
                            "as ASN.1, and this error occurs...",
                        }));
}

TEST(ParseAsnHeader, VerboseParseLogsTheHeaderInItsOwnContext) {
  RecordingLog log;
  AsnHeader header;
  const std::vector<uint8_t> sequence = bytesOf({0xA1, 0x03, 0x05, 0x00, 0x00});
  ASSERT_TRUE(ParseAsnHeader(sequence.data(), uint32_t(sequence.size()), header, log, true));
  EXPECT_EQ(log.contexts, std::vector<std::string>{"ParseAsnHeader"});
  // The recorder adds one on entry and takes one off on leaving, so zero shows that the parser
  // closed the context it opened.
  EXPECT_EQ(log.openContexts, 0);
  EXPECT_EQ(log.infos, std::vector<std::string>{"constructed"});
  EXPECT_EQ(log.data, (std::vector<std::string>{"class=2", "tag=1", "dataLen=3"}));

  RecordingLog endLog;
  const std::vector<uint8_t> end = bytesOf({0x00, 0x00});
  ASSERT_TRUE(ParseAsnHeader(end.data(), 2, header, endLog, true));
  EXPECT_EQ(endLog.infos, std::vector<std::string>{"end-of-contents marker."});

  // The same bytes with the last argument false must leave no context and no info line.
  RecordingLog quiet;
  ASSERT_TRUE(ParseAsnHeader(sequence.data(), uint32_t(sequence.size()), header, quiet, false));
  EXPECT_TRUE(quiet.contexts.empty());
  EXPECT_TRUE(quiet.infos.empty());
}

}  // namespace
