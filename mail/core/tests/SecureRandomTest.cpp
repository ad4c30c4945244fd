#include "mail/core/SecureRandom.h"

#include <gtest/gtest.h>

#include "mail/core/DataBuffer.h"
#include "mail/core/SecureByteFiller.h"
#include "FakeServices.h"

namespace {

TEST(SecureRandom, AppendsFreshBytesFromTheSystem)
{
    DataBuffer out;
    out.appendBytes("xy", 2);
    ASSERT_TRUE(SecureRandom::appendBytes(32, out));
    ASSERT_TRUE(SecureRandom::appendBytes(32, out));
    ASSERT_EQ(out.getSize(), 66u);
    EXPECT_EQ(std::memcmp(out.getData(), "xy", 2), 0);
    EXPECT_NE(std::memcmp(out.getData() + 2, out.getData() + 34, 32), 0);
    EXPECT_TRUE(SecureRandom::appendBytes(0, out));
    EXPECT_EQ(out.getSize(), 66u);

    DataBuffer empty;
    EXPECT_TRUE(SecureRandom::appendBytes(0, empty));
    EXPECT_EQ(empty.getSize(), 0u);
}

TEST(SecureRandom, NonZeroBytesSkipZerosOfTheSource)
{
    FakeRandomSource source;
    ScopedService<SystemRandomSource> useSource(source);
    uint8_t stream[256];
    FakeRandomSource(source).fill(stream, sizeof stream);
    std::vector<uint8_t> expected;
    for (uint8_t byte : stream) {
        if (byte != 0)
            expected.push_back(byte);
    }
    ASSERT_LT(expected.size(), sizeof stream) << "the fixed stream should hold zero bytes";

    DataBuffer out;
    ASSERT_TRUE(SecureRandom::appendNonZeroBytes(uint32_t(expected.size()), out));
    EXPECT_EQ(std::vector<uint8_t>(out.getData(), out.getData() + out.getSize()), expected);
}

TEST(SecureRandom, SourceOfOnlyZerosFailsInsteadOfLooping)
{
    FakeRandomSource source;
    source.zeroBytes = true;
    ScopedService<SystemRandomSource> useSource(source);
    DataBuffer out;
    out.appendBytes("ab", 2);
    EXPECT_FALSE(SecureRandom::appendNonZeroBytes(8, out));
    EXPECT_EQ(out.getSize(), 2u);
}

TEST(SecureRandom, FillRefusesANullBuffer)
{
    EXPECT_FALSE(SecureRandom::fill(nullptr, 4));
    EXPECT_TRUE(SecureRandom::fill(nullptr, 0));
}

TEST(SecureRandom, ByteFillerPadsFromTheSecureSourceAndFailsWithIt)
{
    SecureByteFiller filler;
    DataBuffer block;
    block.appendBytes("12345", 5);
    ASSERT_TRUE(block.padForEncryption(1, 8, filler));
    ASSERT_EQ(block.getSize(), 8u);
    EXPECT_EQ(block.lastByte(), 3);

    FakeRandomSource source;
    source.fails = true;
    ScopedService<SystemRandomSource> useSource(source);
    DataBuffer other;
    other.appendBytes("12345", 5);
    EXPECT_FALSE(other.padForEncryption(2, 8, filler));
    EXPECT_EQ(other.getSize(), 5u);
}

}  // namespace
