#include <gtest/gtest.h>

#include <cstdint>

#include "ui/looks/office2007/tests/LookTableFixture.h"

namespace {

using OperationTableTest = LookTableFixture;

TEST_F(OperationTableTest, EveryOperationGivesTheDcBackAsItFoundIt) {
  ForEachLook([](const char* lookName, CDovoVisualManager& look, LookOperation::Looks kind) {
    for (const LookOperation* operation : RowsOf(kind)) {
      for (const PartState& state : kPartStates) {
        wintest::MemoryCanvas canvas(kCellSize);
        EXPECT_EQ(DrawCell(*operation, look, state, canvas), "")
            << lookName << ": " << operation->name << ", " << state.name << " left the DC changed";
      }
    }
  });
}

// Room for the farthest shift of the origin cases.
constexpr SIZE kShiftedCanvas = {LookTableFixture::kCellSize.cx + 8, LookTableFixture::kCellSize.cy + 8};

// The pixels of the cell that differ from those `shift` further on in `moved`.
int PixelsMovedOtherwise(const wintest::MemoryCanvas& unmoved, const wintest::MemoryCanvas& moved, SIZE shift) {
  const std::uint32_t* a = unmoved.bits();
  const std::uint32_t* b = moved.bits();
  const int width = unmoved.size().cx;
  int differing = 0;
  for (int y = 0; y < LookTableFixture::kCellSize.cy; ++y) {
    for (int x = 0; x < LookTableFixture::kCellSize.cx; ++x) {
      if (a[y * width + x] != b[(y + shift.cy) * width + x + shift.cx]) ++differing;
    }
  }
  return differing;
}

// Clip regions, brush origins and copied pixels are in device units; an
// operation that builds them from logical points draws elsewhere once the
// DC has an origin or another mapping mode.
TEST_F(OperationTableTest, EveryOperationDrawsAtAnyOriginWhatItDrawsWithoutOneShifted) {
  ForEachLook([](const char* lookName, CDovoVisualManager& look, LookOperation::Looks kind) {
    for (const LookOperation* operation : RowsOf(kind)) {
      for (const PartState& state : kPartStates) {
        wintest::MemoryCanvas unmoved(kShiftedCanvas);
        DrawCell(*operation, look, state, unmoved, kNoOrigin);
        for (const DcMapping& mapping : kOriginCases) {
          wintest::MemoryCanvas moved(kShiftedCanvas);
          DrawCell(*operation, look, state, moved, mapping);
          EXPECT_EQ(PixelsMovedOtherwise(unmoved, moved, mapping.shift), 0)
              << lookName << ": " << operation->name << ", " << state.name << ", " << mapping.name;
        }
      }
    }
  });
}

}  // namespace
