#include <afxwin.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "ui/foundation/tests/GuiObjectCount.h"
#include "ui/looks/office2007/tests/LookCommand.h"
#include "ui/looks/office2007/tests/LookTableFixture.h"

namespace {

constexpr int kRounds = 100;
constexpr int kStates = sizeof(kPartStates) / sizeof(kPartStates[0]);
// Rounds between the first and last draw every kRowStride-th row.
constexpr int kRowStride = 20;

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

// What a look drew: one value over every pixel of every cell.
class Fingerprint {
 public:
  void Add(const wintest::MemoryCanvas& cell) {
    const std::uint32_t* pixels = cell.bits();
    for (LONG i = 0; i < cell.size().cx * cell.size().cy; ++i) m_value = (m_value ^ pixels[i]) * 1099511628211ULL;
  }
  std::uint64_t value() const { return m_value; }

 private:
  std::uint64_t m_value = 14695981039346656037ULL;
};

class LookSwitchGdiTest : public LookTableFixture {
 protected:
  // Switches through the look menu; after each switch draws the look's
  // sheet: all of it, or for a round in between a share of its rows in one
  // state. Gives what each look drew.
  static std::vector<std::uint64_t> SwitchAndDraw(int round) {
    const bool whole = round < 0;
    std::vector<std::uint64_t> drawn;
    for (const LookCommand& command : LookCommands()) {
      CDovoVisualManager* look = SwitchLook(command);
      EXPECT_NE(look, nullptr) << command.label;
      if (look == nullptr) return drawn;
      Fingerprint fingerprint;
      const std::vector<const LookOperation*> rows = RowsOf(command.kind);
      for (size_t index = 0; index < rows.size(); ++index) {
        if (!whole && static_cast<int>(index % kRowStride) != round % kRowStride) continue;
        const LookOperation* row = rows[index];
        for (int state = 0; state < kStates; ++state) {
          if (!whole && state != round % kStates) continue;
          wintest::MemoryCanvas cell(kCellSize);
          DrawCell(*row, *look, kPartStates[state], cell);
          fingerprint.Add(cell);
        }
      }
      drawn.push_back(fingerprint.value());
    }
    return drawn;
  }
};

// Drawing every sheet after every switch would take many minutes under
// Wine: the first and last rounds draw whole sheets, the others each a
// different share of the rows in one state. A look switched to again draws
// as it did.
TEST_F(LookSwitchGdiTest, SwitchingThroughTheLookMenuAHundredTimesWhileDrawingKeepsTheGdiCounts) {
  // A round first, so that what the looks and the system make on first use
  // and keep is already counted.
  const std::vector<std::uint64_t> first = SwitchAndDraw(-1);
  const GdiCounts before = Count();
  std::vector<std::uint64_t> last;
  for (int round = 0; round < kRounds && !HasFailure(); ++round) {
    last = SwitchAndDraw(round == kRounds - 1 ? -1 : round);
  }
  ASSERT_FALSE(HasFailure());
  const GdiCounts after = Count();
  EXPECT_EQ(after.objects, before.objects);
  EXPECT_EQ(after.objectWrappers, before.objectWrappers);
  EXPECT_EQ(after.dcWrappers, before.dcWrappers);
  EXPECT_EQ(after.imageListWrappers, before.imageListWrappers);
  ASSERT_EQ(last.size(), LookCommands().size());
  for (size_t look = 0; look < last.size(); ++look)
    EXPECT_EQ(last[look], first[look]) << LookCommands()[look].label << " draws otherwise after the switches";
}

}  // namespace
