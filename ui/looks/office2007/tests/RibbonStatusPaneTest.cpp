/*
 * Draws a status bar pane in each combination of states listed and checks both results of
 * OnDrawRibbonStatusBarPane: the pixels it leaves and the text colour it returns. The look's four
 * text colours are replaced with distinct values first, so the returned colour tells which member
 * it came from. Skin pixels are decoded through the oracle that supplied the look.
 */
#include <afxwin.h>
#include <gtest/gtest.h>

#include "testing/win32/win32/MemoryCanvas.h"
#include "ui/looks/office2007/tests/DcStateCheck.h"
#include "ui/looks/office2007/tests/FrameOracle.h"
#include "ui/looks/office2007/tests/RibbonStateElement.h"
#include "ui/ribbon/CDovoRibbonStatusBar.h"

namespace {

constexpr SIZE kCanvas = {60, 40};
constexpr COLORREF kPaper = RGB(1, 2, 3);
constexpr COLORREF kText = RGB(10, 0, 0);
constexpr COLORREF kHotText = RGB(20, 0, 0);
constexpr COLORREF kDisabledText = RGB(30, 0, 0);
constexpr COLORREF kExtendedDisabledText = RGB(40, 0, 0);
// Expects the pane to draw nothing, leaving the paper untouched.
constexpr int kNoFrame = -1;
const CRect kPane(5, 5, 55, 35);

// One state with the pane skin frame and the text colour it must give.
struct PaneCase {
  const char* name;
  RibbonElementState state;
  int frame;
  COLORREF text;
};

// Names the states by position to keep the table short; onQuickAccessToolbar keeps its default of
// FALSE.
RibbonElementState State(BOOL hot, BOOL focused, BOOL pressed, BOOL checked, BOOL disabled, BOOL extended) {
  RibbonElementState state;
  state.hot = hot;
  state.focused = focused;
  state.pressed = pressed;
  state.checked = checked;
  state.disabled = disabled;
  state.extended = extended;
  return state;
}

// Frame 0 of the pane skin is hot, frame 1 pressed; a checked pane shows
// pressed until the mouse comes, a pressed one shows hot when it leaves.
TEST(RibbonStatusPaneTest, PaneSkinFrameAndTextColourFollowTheState) {
  FrameOracle oracle;
  CDovoVisualManager2007* look = oracle.MakeCurrent();
  ASSERT_NE(look, nullptr);
  look->m_clrStatusBarText = kText;
  look->m_clrToolBarBtnTextHighlighted = kHotText;
  look->m_clrStatusBarTextDisabled = kDisabledText;
  look->m_clrExtendedStatusBarTextDisabled = kExtendedDisabledText;
  // Frame and text are chosen separately. A disabled hot pane still gets frame 0 but keeps the
  // disabled text, and a checked pressed pane gets frame 0 with normal text, since hot text needs
  // the mouse or the focus. The extended area changes the colour just for a disabled pane.
  const PaneCase cases[] = {
      {"idle", State(FALSE, FALSE, FALSE, FALSE, FALSE, FALSE), kNoFrame, kText},
      {"hot", State(TRUE, FALSE, FALSE, FALSE, FALSE, FALSE), 0, kHotText},
      {"focused", State(FALSE, TRUE, FALSE, FALSE, FALSE, FALSE), 0, kHotText},
      {"hot pressed", State(TRUE, FALSE, TRUE, FALSE, FALSE, FALSE), 1, kHotText},
      {"pressed, mouse gone", State(FALSE, FALSE, TRUE, FALSE, FALSE, FALSE), kNoFrame, kText},
      {"checked", State(FALSE, FALSE, FALSE, TRUE, FALSE, FALSE), 1, kText},
      {"checked hot", State(TRUE, FALSE, FALSE, TRUE, FALSE, FALSE), 0, kHotText},
      {"checked pressed", State(FALSE, FALSE, TRUE, TRUE, FALSE, FALSE), 0, kText},
      {"disabled", State(FALSE, FALSE, FALSE, FALSE, TRUE, FALSE), kNoFrame, kDisabledText},
      {"disabled hot", State(TRUE, FALSE, FALSE, FALSE, TRUE, FALSE), 0, kDisabledText},
      {"disabled, extended area", State(FALSE, FALSE, FALSE, FALSE, TRUE, TRUE), kNoFrame, kExtendedDisabledText},
      {"extended area", State(FALSE, FALSE, FALSE, FALSE, FALSE, TRUE), kNoFrame, kText},
  };
  CDovoRibbonStatusBar bar;
  for (const PaneCase& test : cases) {
    SCOPED_TRACE(test.name);
    RibbonStateElement<CDovoRibbonStatusBarPane> pane(kPane, test.state);
    wintest::MemoryCanvas canvas(kCanvas);
    CDC& dc = *CDC::FromHandle(canvas.dc());
    dc.FillSolidRect(0, 0, kCanvas.cx, kCanvas.cy, kPaper);
    // Starts as black, which is none of the expected colours, so an unset result fails.
    COLORREF text = 0;
    ExpectDcKept(dc, [&] { text = look->OnDrawRibbonStatusBarPane(&dc, &bar, &pane); });
    EXPECT_EQ(text, test.text);
    const CPoint centre = kPane.CenterPoint();
    if (test.frame == kNoFrame) {
      // All 60 x 40 = 2400 pixels must be paper, which also rules out drawing outside the pane.
      EXPECT_EQ(canvas.countPixels(kPaper, RECT{0, 0, kCanvas.cx, kCanvas.cy}), kCanvas.cx * kCanvas.cy);
    } else {
      EXPECT_EQ(oracle.Decode(canvas.pixel(centre.x, centre.y)),
                (FrameOracle::Part{"RB_BTN_STATUS_PANE", test.frame, 4}));
      // One pixel inside the pane: its own border stays the bar's.
      EXPECT_EQ(canvas.pixel(kPane.left, kPane.top), kPaper);
      // Part 0 is the skin's top left corner, so the skin starts exactly at (6, 6).
      EXPECT_EQ(oracle.Decode(canvas.pixel(kPane.left + 1, kPane.top + 1)).part, 0);
    }
  }
  // The bar's general text colour matches that of an idle pane.
  EXPECT_EQ(look->GetRibbonStatusBarTextColor(&bar), kText);
}

}  // namespace
