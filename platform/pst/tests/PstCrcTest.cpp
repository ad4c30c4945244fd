#include <gtest/gtest.h>

#include <zlib.h>

#include "platform/pst/PstBytes.h"
#include "platform/pst/PstCrc.h"

namespace {

// The store's checksum is the common CRC-32 without its pre- and post-inversion,
// so zlib's answer tells what ours must be.
TEST(PstCrc, MatchesZlibWithoutInversion) {
  for (size_t size : {1, 9, 496, 8176}) {
    PstBytes data(size);
    for (size_t i = 0; i < size; ++i) data[i] = static_cast<uint8_t>(i * 131 + size);
    uint32_t zlibValue = static_cast<uint32_t>(crc32(0xFFFFFFFFu, data.data(), static_cast<uInt>(size)));
    EXPECT_EQ(pstCrc(data.data(), size), ~zlibValue) << size;
  }
}

}  // namespace
