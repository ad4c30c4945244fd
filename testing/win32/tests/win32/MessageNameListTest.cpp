#include <windows.h>

#include <gtest/gtest.h>

#include "testing/win32/MessageNames.h"

namespace wintest {
namespace {

// The list's values are written out for builds without <windows.h>; here
// each name must come back for the value <windows.h> gives it.
TEST(MessageNameList, AgreesWithTheWindowsHeaders) {
#define MESSAGE_NAME(name, value) EXPECT_EQ(#name, messageName(name));
#include "testing/win32/MessageNameList.h"
#undef MESSAGE_NAME
}

}  // namespace
}  // namespace wintest
