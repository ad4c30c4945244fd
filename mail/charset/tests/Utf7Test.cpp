/*
 * Checks the conversions between UTF-16 and UTF-7, and from UTF-16 to the mailbox-name variant
 * used by IMAP. Input is built as little-endian UTF-16 bytes or as raw bytes, passed through a
 * converter into a fresh DataBuffer, and compared as text or as hex. Fixed tables cover the single
 * rules. A round trip covers the RFC samples, and a sweep over many code units checks the form of
 * IMAP names without knowing the exact output.
 */
#include "mail/charset/Utf7.h"
#include "mail/charset/tests/HexBytes.h"

#include <gtest/gtest.h>

#include <cctype>
#include <cstring>
#include <string>

namespace {

// The size comes from the buffer and not from a terminating zero, so a stray zero byte in the
// output would show up as a difference.
std::string asText(const DataBuffer& buffer) {
  return std::string(reinterpret_cast<const char*>(buffer.getData()), buffer.getSize());
}

// Takes the encoder as a function pointer, so that the UTF-7 and IMAP tables share it. Success is
// expected for every input, including an empty one and one with an odd number of bytes.
std::string encodeWith(bool (*encoder)(const DataBuffer&, DataBuffer&), const std::vector<uint8_t>& utf16) {
  DataBuffer in;
  fillBuffer(in, utf16);
  DataBuffer out;
  EXPECT_TRUE(encoder(in, out));
  return asText(out);
}

TEST(Utf7, Encoding) {
  // A worked row: 0x00E9 is 00000000 11101001, which splits into 000000, 001110 and 1001 padded to
  // 100100, giving A, O, k and so "+AOk-". A byte order mark is dropped only at the start; after
  // 'A' it is encoded as "+/v8-". The odd last byte of 41 00 42 is ignored.
  const struct {
    std::vector<uint8_t> utf16;
    const char* utf7;
  } cases[] = {
      {utf16Bytes({0x263A}), "+Jjo-"},
      {utf16Bytes({'A', '+', 'B'}), "A+-B"},
      {utf16Bytes({0xE9}), "+AOk-"},
      {utf16Bytes({'!'}), "+ACE-"},
      {utf16Bytes({'A', 0xE9, 'A'}), "A+AOk-A"},
      {utf16Bytes({0x263A, '-'}), "+Jjo--"},
      {utf16Bytes({0xE9, '+', 0xE9}), "+AOkAKwDp-"},
      {utf16Bytes({0xFEFF, 'A'}), "A"},
      {utf16Bytes({0xFEFF}), ""},
      {utf16Bytes({'A', 0xFEFF}), "A+/v8-"},
      {utf16Bytes({0xD83D, 0xDE00}), "+2D3eAA-"},
      {utf16Bytes({'a', '\t', '\r', '\n', ' '}), "a\t\r\n "},
      {{0x41, 0x00, 0x42}, "A"},
      {{}, ""},
  };
  for (const auto& c : cases) EXPECT_EQ(encodeWith(utf16ToUtf7, c.utf16), c.utf7) << c.utf7;
}

// The examples of RFC 2152.
TEST(Utf7, RfcExamples) {
  // The RFC text may be spelled differently by the encoder, which writes '!' as "+ACE-" where the
  // sample has it directly. The encoder's output is therefore decoded again and compared as
  // UTF-16, not as UTF-7.
  const struct {
    std::vector<uint8_t> utf16;
    const char* utf7;
  } cases[] = {
      {utf16Bytes({'A', 0x2262, 0x0391, '.'}), "A+ImIDkQ."},
      {utf16Bytes({'H', 'i', ' ', 'M', 'o', 'm', ' ', '-', 0x263A, '-', '!'}), "Hi Mom -+Jjo--!"},
      {utf16Bytes({0x65E5, 0x672C, 0x8A9E}), "+ZeVnLIqe-"},
  };
  for (const auto& c : cases) {
    DataBuffer in;
    fillBuffer(in, hexBytes(""));
    in.appendBytes(c.utf7, static_cast<uint32_t>(std::strlen(c.utf7)));
    DataBuffer out;
    EXPECT_TRUE(utf7ToUtf16(in, out)) << c.utf7;
    EXPECT_EQ(hexText(out), hexText(c.utf16.data(), c.utf16.size())) << c.utf7;
    std::string encoded = encodeWith(utf16ToUtf7, c.utf16);
    DataBuffer again;
    fillBuffer(in, std::vector<uint8_t>(encoded.begin(), encoded.end()));
    EXPECT_TRUE(utf7ToUtf16(in, again));
    EXPECT_EQ(hexText(again), hexText(out)) << encoded;
  }
}

TEST(Utf7, Decoding) {
  // The result flag and the output are separate: malformed input returns false but still delivers
  // what could be decoded. "+AOl-" yields 0xE9 and false, because 'l' is 100101 and its two
  // leftover bits are not zero. A run may end with the text, or at a character outside base64 such
  // as '.', and still be well formed.
  const struct {
    const char* utf7;
    std::vector<uint8_t> utf16;
    bool wellFormed;
  } cases[] = {
      {"+-", utf16Bytes({'+'}), true},
      {"+AOk-x", utf16Bytes({0xE9, 'x'}), true},
      {"+AOk", utf16Bytes({0xE9}), true},
      {"+AOk-+AOk-", utf16Bytes({0xE9, 0xE9}), true},
      {"+AOk.", utf16Bytes({0xE9, '.'}), true},
      {"+", {}, false},
      {"+!", utf16Bytes({'!'}), false},
      {"+A-", {}, false},
      {"+AOl-", utf16Bytes({0xE9}), false},
      {"a-b", utf16Bytes({'a', '-', 'b'}), true},
      {"+2D3eAA-", utf16Bytes({0xD83D, 0xDE00}), true},
      {"", {}, true},
  };
  for (const auto& c : cases) {
    DataBuffer in;
    in.appendBytes(c.utf7, static_cast<uint32_t>(std::strlen(c.utf7)));
    DataBuffer out;
    EXPECT_EQ(utf7ToUtf16(in, out), c.wellFormed) << c.utf7;
    EXPECT_EQ(hexText(out), hexText(c.utf16.data(), c.utf16.size())) << c.utf7;
  }
}

TEST(Utf7, DecodingSkipsZeroAndRefusesEightBitBytes) {
  // A zero byte is skipped without an error, whereas an 8-bit byte is dropped and makes the result
  // false. In the last row E9 also ends the base64 run, so the following 42 is a plain 'B' and not
  // another base64 digit.
  const struct {
    const char* bytes;
    std::vector<uint8_t> utf16;
    bool wellFormed;
  } cases[] = {
      {"41 00 42", utf16Bytes({'A', 'B'}), true},
      {"41 E9 42", utf16Bytes({'A', 'B'}), false},
      {"2B 41 4F 6B E9 42", utf16Bytes({0xE9, 'B'}), false},
  };
  for (const auto& c : cases) {
    DataBuffer in;
    fillBuffer(in, hexBytes(c.bytes));
    DataBuffer out;
    EXPECT_EQ(utf7ToUtf16(in, out), c.wellFormed) << c.bytes;
    EXPECT_EQ(hexText(out), hexText(c.utf16.data(), c.utf16.size())) << c.bytes;
    EXPECT_EQ(hexText(in), c.bytes) << "input changed";
  }
}

TEST(ImapUtf7, Encoding) {
  // Here '&' opens a run and "&-" stands for the ampersand itself. A run is closed before an
  // ampersand, giving "&AOk-&-&AOk-", while UTF-7 keeps its '+' inside the run. The base64
  // alphabet has ',' in place of '/', as 0xFF1F shows with "&,x8-".
  const struct {
    std::vector<uint8_t> utf16;
    const char* imap;
  } cases[] = {
      {utf16Bytes({'I', 'n', 'b', 'o', 'x', '/', 'K', 0xFC, 'c', 'h', 'e'}), "Inbox/K&APw-che"},
      {utf16Bytes({'A', '&', 'B'}), "A&-B"},
      {utf16Bytes({'~'}), "~"},
      {utf16Bytes({'a', '/', 'b', '\\', 'c'}), "a/b\\c"},
      {utf16Bytes({0xE9, '!'}), "&AOk-!"},
      {utf16Bytes({0xE9, '&', 0xE9}), "&AOk-&-&AOk-"},
      {utf16Bytes({'a', '\t', 'b'}), "a&AAk-b"},
      {utf16Bytes({0x7F}), "&AH8-"},
      {utf16Bytes({0x65E5, 0x672C, 0x8A9E}), "&ZeVnLIqe-"},
      {utf16Bytes({0xFF1F}), "&,x8-"},
      {utf16Bytes({0xFEFF, 'x'}), "x"},
  };
  for (const auto& c : cases) EXPECT_EQ(encodeWith(utf16ToImapUtf7, c.utf16), c.imap) << c.imap;
}

// What RFC 3501 section 5.1.3 asks of every mailbox name, checked on the
// encoding of each code unit and of mixed texts.
void expectValidMailboxName(const std::string& name) {
  bool inBase64 = false;
  for (size_t i = 0; i < name.size(); ++i) {
    // Made unsigned first, since std::isalnum is undefined for negative values other than EOF.
    unsigned char c = static_cast<unsigned char>(name[i]);
    // A failing ASSERT leaves only this helper, which is why it returns void; the caller's loop
    // goes on with the next name.
    ASSERT_TRUE(c >= 0x20 && c <= 0x7E) << "not printable ASCII in " << name;
    if (!inBase64) {
      if (c == '&') {
        ASSERT_LT(i + 1, name.size()) << name;
        // "&-" is a complete escape, so both characters are consumed and the state stays outside
        // base64.
        if (name[i + 1] == '-')
          ++i;
        else
          inBase64 = true;
      }
      continue;
    }
    if (c == '-') {
      inBase64 = false;
      continue;
    }
    ASSERT_TRUE(std::isalnum(c) || c == '+' || c == ',') << "not modified base64 in " << name;
  }
  EXPECT_FALSE(inBase64) << "run not closed in " << name;
}

TEST(ImapUtf7, FollowsTheMailboxNameRules) {
  // Every unit up to 0x200 is tried, then every 97th, which keeps the sweep short but still
  // reaches all larger blocks, including lone surrogates.
  for (uint32_t unit = 1; unit < 0x10000; unit += unit < 0x200 ? 1 : 97) {
    std::vector<uint8_t> text = utf16Bytes({'a', static_cast<uint16_t>(unit), static_cast<uint16_t>(unit), 'b'});
    std::string name = encodeWith(utf16ToImapUtf7, text);
    expectValidMailboxName(name);
    // The ampersand is printable but is left out, because its own escape "&-" contains the
    // character searched for below.
    bool printable = unit >= 0x20 && unit <= 0x7E && unit != '&';
    EXPECT_EQ(name.find('&') == std::string::npos, printable) << name;
  }
}

}  // namespace
