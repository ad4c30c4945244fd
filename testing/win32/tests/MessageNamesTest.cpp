#include "testing/win32/MessageNames.h"

#include <gtest/gtest.h>

namespace wintest {
namespace {

struct NameCase {
  unsigned message;
  const char* name;
};

const NameCase nameCases[] = {
    {0x0000, "WM_NULL"},        {0x0001, "WM_CREATE"},    {0x000F, "WM_PAINT"},       {0x0082, "WM_NCDESTROY"},
    {0x0318, "WM_PRINTCLIENT"}, {0x0004, "0x4"},  // a gap between WM_MOVE and WM_SIZE
    {0x0400, "WM_USER+0x0"},    {0x0412, "WM_USER+0x12"}, {0x7FFF, "WM_USER+0x7BFF"}, {0x8000, "WM_APP+0x0"},
    {0x8010, "WM_APP+0x10"},    {0xC012, "0xC012"},  // registered at run time, so nameless here
    {0x10000, "0x10000"},
};

TEST(MessageNames, NameCommonMessagesAndThePrivateRanges) {
  for (const NameCase& test : nameCases) EXPECT_EQ(test.name, messageName(test.message)) << test.message;
}

}  // namespace
}  // namespace wintest
