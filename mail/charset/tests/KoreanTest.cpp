/*
 * Checks the conversion between ISO-2022-KR and EUC-KR, where the same two bytes differ by their
 * high bits and shift codes 0E and 0F mark the change. Fixed cases pin down headers, shifts and
 * cut input, and a round trip mixes Hangul with ASCII.
 */
#include "mail/charset/Korean.h"
#include "mail/charset/tests/HexBytes.h"

#include <gtest/gtest.h>

namespace {

std::string decoded(const std::string& iso2022) {
  std::vector<uint8_t> in = hexBytes(iso2022);
  DataBuffer out;
  Korean().decodeIso2022Kr(in.data(), static_cast<uint32_t>(in.size()), out);
  return hexText(out);
}

std::string encoded(const std::string& euc) {
  std::vector<uint8_t> in = hexBytes(euc);
  DataBuffer out;
  Korean().encodeIso2022Kr(in.data(), static_cast<uint32_t>(in.size()), out);
  return hexText(out);
}

// While shifted, line breaks get the high bit too, so 0D 0A becomes 8D 8A. The full designator
// returns to ASCII; of an unknown escape only the 1B is dropped.
TEST(Iso2022Kr, Decoding) {
  const struct {
    const char* iso2022;
    const char* euc;
  } cases[] = {
      {"1B 24 29 43 0E 30 21 0F 41", "B0 A1 41"},
      {"1B 24 29 43 0E 30 21 30 22", "B0 A1 B0 A2"},
      {"1B 41 42", "41 42"},
      {"1B 24 29 44 41", "24 29 44 41"},
      {"0E 30 21 0D 0A 0F 0D 0A", "B0 A1 8D 8A 0D 0A"},
      {"0E 30 21 30", "B0 A1"},
      {"0E 30 21 1B 24 29 43 41", "B0 A1 41"},
      {"41 1B", "41"},
      {"", ""},
  };
  for (const auto& c : cases) EXPECT_EQ(decoded(c.iso2022), c.euc) << c.iso2022;
}

// The designator comes first for any non-empty input, even plain ASCII. One shift covers
// neighbouring pairs, and half a pair at the end is dropped.
TEST(Iso2022Kr, EncodingEndsInAscii) {
  const struct {
    const char* euc;
    const char* iso2022;
  } cases[] = {
      {"B0 A1 41", "1B 24 29 43 0E 30 21 0F 41"},
      {"B0 A1", "1B 24 29 43 0E 30 21 0F"},
      {"41 B0 A1 B0 A2", "1B 24 29 43 41 0E 30 21 30 22 0F"},
      {"41 42", "1B 24 29 43 41 42"},
      {"B0 A1 B0", "1B 24 29 43 0E 30 21 0F"},
      {"", ""},
  };
  for (const auto& c : cases) EXPECT_EQ(encoded(c.euc), c.iso2022) << c.euc;
}

TEST(Iso2022Kr, RoundTrip) {
  std::vector<uint8_t> euc;
  for (int lead = 0xB0; lead <= 0xC8; lead += 3) {
    for (int trail = 0xA1; trail <= 0xFE; trail += 7) {
      euc.push_back(static_cast<uint8_t>(lead));
      euc.push_back(static_cast<uint8_t>(trail));
      // An x after some of the pairs forces shifts at irregular places.
      if (trail % 3 == 0) euc.push_back('x');
    }
  }
  std::string text = hexText(euc.data(), euc.size());
  EXPECT_EQ(decoded(encoded(text)), text);
}

}  // namespace
