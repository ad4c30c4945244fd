#include "mail/core/OutputDataBuffer.h"

#include "mail/core/DataBuffer.h"
#include "mail/core/LogNull.h"

#include <gtest/gtest.h>

#include <string>

namespace {

std::string contentOf(const DataBuffer &buffer)
{
    return std::string(reinterpret_cast<const char *>(buffer.getData()), buffer.getSize());
}

TEST(OutputDataBuffer, AppendsAfterWhatTheBufferHolds)
{
    DataBuffer buffer;
    ASSERT_TRUE(buffer.appendStr("12345"));
    OutputDataBuffer sink(&buffer);
    LogNull log;
    EXPECT_EQ(sink.getDataBuffer(), &buffer);
    EXPECT_EQ(sink.writeItems("abcdefghijkl", 4, 3, nullptr, log), 3u);
    EXPECT_EQ(sink.writeItems("xy", 2, 1, nullptr, log), 1u);
    EXPECT_EQ(contentOf(buffer), "12345abcdefghijklxy");
    EXPECT_FALSE(sink.hasFailed());
}

TEST(OutputDataBuffer, EmptyWritesAndMissingTargetWriteNothing)
{
    DataBuffer buffer;
    OutputDataBuffer sink(&buffer);
    LogNull log;
    EXPECT_EQ(sink.writeItems("abc", 0, 3, nullptr, log), 0u);
    EXPECT_EQ(sink.writeItems("abc", 3, 0, nullptr, log), 0u);
    EXPECT_EQ(sink.writeItems(nullptr, 3, 1, nullptr, log), 0u);
    EXPECT_EQ(buffer.getSize(), 0u);

    OutputDataBuffer nowhere(nullptr);
    EXPECT_EQ(nowhere.writeItems("abc", 3, 1, nullptr, log), 0u);
}

TEST(OutputDataBuffer, SizesBeyond32BitsFailForGood)
{
    DataBuffer buffer;
    OutputDataBuffer sink(&buffer);
    LogNull log;
    EXPECT_EQ(sink.writeItems("a", 0x10000, 0x10000, nullptr, log), 0u);
    EXPECT_TRUE(sink.hasFailed());
    EXPECT_EQ(sink.writeItems("a", 1, 1, nullptr, log), 0u);
    EXPECT_EQ(buffer.getSize(), 0u);
}

}
