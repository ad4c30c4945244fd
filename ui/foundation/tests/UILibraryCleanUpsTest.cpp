#include <gtest/gtest.h>

#include <string>

#include "ui/foundation/DovoUILibraryCleanUps.h"

namespace {

std::string ran;

void First() { ran += "first "; }
void Second() { ran += "second "; }

TEST(UILibraryCleanUpsTest, CleanUpsRunInTheOrderAddedAndEachOnce) {
  DovoAddUILibraryCleanUp(First);
  DovoAddUILibraryCleanUp(Second);
  DovoAddUILibraryCleanUp(First);
  ran.clear();
  DovoRunUILibraryCleanUps();
  EXPECT_NE(ran.find("first second "), std::string::npos);
  EXPECT_EQ(ran.find("first "), ran.rfind("first "));
}

}  // namespace
