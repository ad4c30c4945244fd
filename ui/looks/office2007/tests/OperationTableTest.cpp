#include <gtest/gtest.h>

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

}  // namespace
