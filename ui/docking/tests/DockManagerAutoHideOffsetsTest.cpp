/*
 * Checks how auto-hide strips that touch at a frame's corners give way to one another through a
 * start and an end offset. The fixture turns on the strips at the four sides and keeps a pointer
 * to each; the test is a table of strip rectangles with the offsets expected from them. A case
 * places all four strips, zeroes their offsets, lets the manager calculate them and then reads
 * them back. The cases share the strips, so each case has to set the place and the offsets of all
 * four again.
 */
#include <gtest/gtest.h>

#include <map>

#include "ui/docking/CDovoAutoHideDockBar.h"
#include "ui/docking/tests/DockManagerTestSupport.h"

namespace docktest {
namespace {

// The four auto-hide strips of a frame, placed by hand at the corners a
// case names; each strip's offsets are then worked out as a layout does.
class DockManagerAutoHideOffsetsTest : public DockManagerTest {
 protected:
  void SetUp() override {
    DockManagerTest::SetUp();
    ASSERT_TRUE(manager().EnableAutoHideBars(CBRS_ALIGN_ANY));
    for (DWORD side : {CBRS_ALIGN_LEFT, CBRS_ALIGN_TOP, CBRS_ALIGN_RIGHT, CBRS_ALIGN_BOTTOM}) {
      // A bar of another class makes the cast null, and the failed assertion in SetUp then keeps
      // the test body from running.
      m_strips[side] = dynamic_cast<CDovoAutoHideDockBar*>(manager().FindDockBar(side, TRUE));
      ASSERT_NE(m_strips[side], nullptr);
    }
  }

  struct Offsets {
    int start;
    int end;
    bool operator==(const Offsets& other) const { return start == other.start && end == other.end; }
  };

  std::map<DWORD, CDovoAutoHideDockBar*> m_strips;
};

TEST_F(DockManagerAutoHideOffsetsTest, WhereTwoStripsMeetOneMovesItsEndOutOfTheOthersWay) {
  constexpr DWORD L = CBRS_ALIGN_LEFT, T = CBRS_ALIGN_TOP, R = CBRS_ALIGN_RIGHT, B = CBRS_ALIGN_BOTTOM;
  // A strip that holds no button is empty; this one lies out of the way.
  const CRect none(-100, -100, -100, -100);
  // In the first case the left strip is 24 wide and the bottom strip 300 - 282 = 18 high, so the
  // left one ends 18 early and the bottom one starts 24 late.
  const struct {
    const char* name;
    CRect left, top, right, bottom;
    // Start and end offsets of the left, top, right and bottom strips.
    Offsets expected[4];
  } cases[] = {
      {"bottom left corner",
       CRect(0, 0, 24, 282),
       none,
       none,
       CRect(24, 282, 400, 300),
       {{0, 18}, {0, 0}, {0, 0}, {24, 0}}},
      {"left strip runs to the bottom",
       CRect(0, 0, 24, 300),
       none,
       none,
       CRect(24, 282, 400, 300),
       {{0, 18}, {0, 0}, {0, 0}, {0, 0}}},
      {"bottom strip runs to the left",
       CRect(0, 0, 24, 282),
       none,
       none,
       CRect(0, 282, 400, 300),
       {{0, 0}, {0, 0}, {0, 0}, {24, 0}}},
      {"bottom right corner",
       none,
       none,
       CRect(380, 0, 400, 282),
       CRect(0, 282, 380, 300),
       {{0, 0}, {0, 0}, {0, 18}, {0, 20}}},
      {"top left corner", CRect(0, 22, 24, 300), CRect(0, 0, 400, 22), none, none, {{0, 0}, {24, 0}, {0, 0}, {0, 0}}},
      {"top right corner",
       none,
       CRect(0, 0, 380, 22),
       CRect(380, 0, 400, 300),
       none,
       {{0, 0}, {0, 0}, {22, 0}, {0, 0}}},
      {"top strip ends at the right strip",
       none,
       CRect(0, 0, 380, 22),
       CRect(380, 22, 400, 300),
       none,
       {{0, 0}, {0, 20}, {22, 0}, {0, 0}}},
      {"no strip", none, none, none, none, {{0, 0}, {0, 0}, {0, 0}, {0, 0}}},
  };
  for (const auto& test : cases) {
    SCOPED_TRACE(test.name);
    const std::pair<DWORD, CRect> places[] = {{L, test.left}, {T, test.top}, {R, test.right}, {B, test.bottom}};
    for (const auto& [side, rect] : places) {
      m_strips[side]->SetWindowPos(nullptr, rect.left, rect.top, rect.Width(), rect.Height(),
                                   SWP_NOZORDER | SWP_NOACTIVATE);
      // An offset that the calculation leaves alone must read 0 and not the value of the case
      // before.
      m_strips[side]->SetOffsetStart(0);
      m_strips[side]->SetOffsetEnd(0);
    }
    // The offsets depend on where the neighbours lie, so this runs in a loop of its own, once all
    // four strips are placed.
    for (const auto& place : places) manager().CalcAutoHideDockBarOffsets(m_strips[place.first]);
    for (int i = 0; i < 4; i++) {
      SCOPED_TRACE(i);
      CDovoAutoHideDockBar* strip = m_strips[places[i].first];
      // The extra parentheses keep the comma inside the braces from splitting the macro's
      // argument.
      EXPECT_EQ((Offsets{strip->GetOffsetStart(), strip->GetOffsetEnd()}), test.expected[i]);
    }
  }
}

}  // namespace
}  // namespace docktest
