#include <afxwin.h>
#include <gtest/gtest.h>

#include "ui/foundation/tests/GuiObjectCount.h"
#include "ui/looks/office2007/tests/LookCommand.h"
#include "ui/looks/office2007/tests/LookTableFixture.h"

namespace {

constexpr int kRounds = 100;
constexpr int kStates = sizeof(kPartStates) / sizeof(kPartStates[0]);

// What the process and our wrappers hold, once the wrappers made for a
// moment are gone, as they are at idle time.
struct GdiCounts {
  DWORD objects;
  size_t objectWrappers, dcWrappers, imageListWrappers;
};

GdiCounts Count() {
  CGdiObject::DeleteTempMap();
  CDC::DeleteTempMap();
  CImageList::DeleteTempMap();
  return {CountGdiObjects(), CGdiObject::GetHandleMapCount(), CDC::GetHandleMapCount(),
          CImageList::GetHandleMapCount()};
}

class LookSwitchGdiTest : public LookTableFixture {
 protected:
  // Switches through the look menu; after each switch draws every row of
  // the look's sheet, in every state or only in the one given.
  static void SwitchAndDraw(int onlyState) {
    for (const LookCommand& command : LookCommands()) {
      CDovoVisualManager* look = SwitchLook(command);
      ASSERT_NE(look, nullptr) << command.label;
      for (const LookOperation* row : RowsOf(command.kind)) {
        for (int state = 0; state < kStates; ++state) {
          if (onlyState >= 0 && state != onlyState) continue;
          wintest::MemoryCanvas cell(kCellSize);
          DrawCell(*row, *look, kPartStates[state], cell);
        }
      }
    }
  }
};

// Drawing every sheet after every switch would take minutes under Wine: the
// first and last rounds draw every state, the others one state per row, a
// different one each round.
TEST_F(LookSwitchGdiTest, SwitchingThroughTheLookMenuAHundredTimesWhileDrawingKeepsTheGdiCounts) {
  // A round first, so that what the looks and the system make on first use
  // and keep is already counted.
  SwitchAndDraw(-1);
  const GdiCounts before = Count();
  for (int round = 0; round < kRounds; ++round) {
    const bool whole = round == 0 || round == kRounds - 1;
    SwitchAndDraw(whole ? -1 : round % kStates);
    if (HasFatalFailure()) return;
  }
  const GdiCounts after = Count();
  EXPECT_EQ(after.objects, before.objects);
  EXPECT_EQ(after.objectWrappers, before.objectWrappers);
  EXPECT_EQ(after.dcWrappers, before.dcWrappers);
  EXPECT_EQ(after.imageListWrappers, before.imageListWrappers);
}

}  // namespace
