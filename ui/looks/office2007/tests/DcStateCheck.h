#pragma once
#include <afxwin.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <vector>

#include "ui/looks/office2007/tests/DcSnapshot.h"

// Runs draw on dc and fails the test when it changed the DC's state.
template <typename Draw>
void ExpectDcKept(CDC& dc, Draw draw) {
  const DcSnapshot before(dc.GetSafeHdc());
  draw();
  EXPECT_EQ(DcSnapshot(dc.GetSafeHdc()).DifferencesFrom(before), "") << "the DC was left changed";
}

// The pixels of a canvas of `size`, filled with `blank`, after draw ran on it
// and left its DC as found.
std::vector<std::uint32_t> DrawnPixels(SIZE size, COLORREF blank, const std::function<void(CDC&)>& draw);
