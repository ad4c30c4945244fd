/*
 * Checks the CRC-32 code through both of its entries, the single call over a buffer and the object
 * fed piece by piece, against a known check value and stored reference checksums. The optional
 * flag of the single call is tested apart, since asking for it must not change the checksum.
 */
#include "mail/core/ZipCRC.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "TestFiles.h"

namespace {

TEST(Crc32, CheckValueOneShotAndStreamed) {
  EXPECT_EQ(crc32Buffer("123456789", 9), 0xCBF43926u);

  ZipCRC crc;
  crc.beginStream();
  crc.moreData("1234", 4);
  // A null pointer is skipped whatever its length says, so the checksum runs on from 1234 to 56789
  // unbroken.
  crc.moreData(nullptr, 3);
  crc.moreData("56789", 5);
  EXPECT_EQ(crc.value(), 0xCBF43926u);
}

TEST(Crc32, NoBytesGiveZeroAndLeaveTheFlagAlone) {
  uint16_t flag = 7;
  EXPECT_EQ(crc32Buffer("abc", 0, &flag), 0u);
  EXPECT_EQ(crc32Buffer(nullptr, 4, &flag), 0u);
  EXPECT_EQ(flag, 7);
}

TEST(Crc32, NonTextFlag) {
  struct Case {
    int letters;
    int highBytes;
    uint8_t highByte;
    uint16_t flag;
  };
  // The quarter is taken of the letters, not of the whole input: in the first row 130 / 4 = 32
  // would not be below 30 and the flag would be 0.
  const Case cases[] = {
      {100, 30, 0x80, 1},                      // 100 / 4 = 25 is below 30
      {100, 25, 0x80, 0}, {100, 26, 0x01, 1},  // control bytes below 7 count like high ones
      {0, 1, 0xFF, 1},    {3, 0, 0x80, 0},    {8, 2, 0x06, 0}, {8, 3, 0x06, 1},
  };
  for (const Case& c : cases) {
    std::string input(size_t(c.letters), 'x');
    input.append(size_t(c.highBytes), char(c.highByte));
    // Starting from 9 shows that both 0 and 1 are really written.
    uint16_t flag = 9;
    uint32_t withFlag = crc32Buffer(input.data(), uint32_t(input.size()), &flag);
    EXPECT_EQ(flag, c.flag) << c.letters << " letters, " << c.highBytes << " bytes of " << int(c.highByte);
    EXPECT_EQ(withFlag, crc32Buffer(input.data(), uint32_t(input.size())));
  }
}

TEST(Crc32, AgreesWithZlibOnRandomBuffersInAnyPieces) {
  std::vector<CodingVector> vectors = loadCodingVectors();
  ASSERT_FALSE(vectors.empty());
  for (const CodingVector& v : vectors) {
    char expected[9];
    std::snprintf(expected, sizeof expected, "%08x", unsigned(crc32Buffer(v.data.data(), uint32_t(v.data.size()))));
    EXPECT_EQ(expected, v.crcHex) << "length " << v.data.size();

    for (size_t piece : {1, 15, 16, 17, 100}) {
      ZipCRC crc;
      crc.beginStream();
      // The last piece is cut to what remains. Empty data gets no moreData call, so beginStream
      // alone must then yield its checksum.
      for (size_t offset = 0; offset < v.data.size(); offset += piece)
        crc.moreData(v.data.data() + offset, uint32_t(std::min(piece, v.data.size() - offset)));
      std::snprintf(expected, sizeof expected, "%08x", unsigned(crc.value()));
      EXPECT_EQ(expected, v.crcHex) << "length " << v.data.size() << " in pieces of " << piece;
    }
  }
}

}  // namespace
