/*
 * Checks that clean-up functions run only with the step they were added to and in the order added,
 * each appending its name to a shared string.
 */
#include <gtest/gtest.h>

#include <string>

#include "ui/foundation/DovoUILibraryCleanUps.h"

namespace {

std::string ran;

void First() { ran += "first "; }
void Second() { ran += "second "; }
void Look() { ran += "look "; }

TEST(UILibraryCleanUpsTest, CleanUpsRunInTheirStepInTheOrderAddedAndEachOnce) {
  DovoAddUILibraryCleanUp(DovoUILibraryCleanUpStep::kLibraryObjects, First);
  DovoAddUILibraryCleanUp(DovoUILibraryCleanUpStep::kLook, Look);
  DovoAddUILibraryCleanUp(DovoUILibraryCleanUpStep::kLibraryObjects, Second);
  // First is already in this step, so adding it again must not run it twice.
  DovoAddUILibraryCleanUp(DovoUILibraryCleanUpStep::kLibraryObjects, First);
  ran.clear();
  DovoRunUILibraryCleanUps(DovoUILibraryCleanUpStep::kLibraryObjects);
  EXPECT_EQ(ran, "first second ");
  ran.clear();
  DovoRunUILibraryCleanUps(DovoUILibraryCleanUpStep::kLook);
  EXPECT_EQ(ran, "look ");
}

}  // namespace
