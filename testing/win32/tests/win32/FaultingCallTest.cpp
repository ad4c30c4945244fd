#include <gtest/gtest.h>

#include "testing/win32/win32/FaultingCall.h"

namespace {

TEST(FaultingCallTest, AnAccessViolationEndsTheWorkAndIsTold) {
  bool after = false;
  EXPECT_TRUE(wintest::endsInAccessViolation([&] {
    volatile int* nowhere = nullptr;
    *nowhere = 1;
    after = true;
  }));
  EXPECT_FALSE(after);
}

TEST(FaultingCallTest, WorkThatReturnsIsRunToItsEnd) {
  int runs = 0;
  EXPECT_FALSE(wintest::endsInAccessViolation([&] { ++runs; }));
  EXPECT_EQ(runs, 1);
  // The handler is gone again: a later fault in a call of its own is still told.
  EXPECT_TRUE(wintest::endsInAccessViolation([] {
    volatile int* nowhere = nullptr;
    *nowhere = 2;
  }));
}

}  // namespace
