/*
 * Draws a ribbon panel button into a memory canvas through OnDrawRibbonDefaultPaneButton and names
 * the skin found at chosen pixels. Each test sets the button's rectangle and state fields by hand,
 * calls Draw and then asks At, which has the oracle turn a pixel's colour into image name, frame
 * and part; the part is 0 at the top left corner, 4 in the middle and 8 at the bottom right. Draw
 * replaces the canvas, so At needs a Draw first and speaks of the latest one.
 */
#include <afxwin.h>
#include <gtest/gtest.h>

#include <memory>

#include "testing/win32/win32/MemoryCanvas.h"
#include "ui/looks/office2007/tests/DcSnapshot.h"
#include "ui/looks/office2007/tests/FrameOracle.h"
#include "ui/ribbon/CDovoRibbonDefaultPanelButton.h"

namespace {

constexpr SIZE kCanvas = {100, 100};
constexpr COLORREF kPaper = RGB(250, 250, 250);

// A collapsed panel's button with a large image of 32 x 32 that leaves the
// frame under it showing.
class LargeImageButton : public CDovoRibbonDefaultPanelButton {
 public:
  CSize GetImageSize(RibbonImageType type) const override {
    return type == RibbonImageLarge ? CSize(32, 32) : CSize(16, 16);
  }
  BOOL DrawImage(CDC* /*pDC*/, RibbonImageType /*type*/, CRect /*rectImage*/) override { return TRUE; }
};

class RibbonDefaultPaneButtonTest : public ::testing::Test {
 protected:
  void SetUp() override {
    m_look = m_oracle.MakeCurrent();
    ASSERT_NE(m_look, nullptr);
  }
  void Draw(CDovoRibbonButton& button) {
    m_canvas = std::make_unique<wintest::MemoryCanvas>(kCanvas);
    CDC& dc = *CDC::FromHandle(m_canvas->dc());
    // FillSolidRect changes the DC's background colour, so the old one is put back before the
    // snapshot and the comparison covers the look's call alone.
    const COLORREF back = dc.GetBkColor();
    dc.FillSolidRect(0, 0, kCanvas.cx, kCanvas.cy, kPaper);
    dc.SetBkColor(back);
    const DcSnapshot before(dc);
    m_look->OnDrawRibbonDefaultPaneButton(&dc, &button);
    EXPECT_TRUE(DcSnapshot(dc) == before);
  }
  FrameOracle::Part At(int x, int y) const { return m_oracle.Decode(m_canvas->pixel(x, y)); }

  FrameOracle m_oracle;
  CDovoVisualManager2007* m_look = nullptr;
  std::unique_ptr<wintest::MemoryCanvas> m_canvas;
};

struct StateCase {
  const char* name;
  BOOL hot, focused, pressed, dropped;
  int frame;
};

// Here highlighting wins over pressing: pressed and hot gives frame 1, pressed alone frame 2. The
// focused and dropped columns stay 0 and are not applied to the button.
TEST_F(RibbonDefaultPaneButtonTest, AnApplicationMenuCopyIsAPushButton) {
  const StateCase cases[] = {
      {"idle", 0, 0, 0, 0, 0},
      {"hot", 1, 0, 0, 0, 1},
      {"pressed", 0, 0, 1, 0, 2},
      {"pressed and hot", 1, 0, 1, 0, 1},
  };
  for (const StateCase& test : cases) {
    SCOPED_TRACE(test.name);
    LargeImageButton button;
    button.SetRect(CRect(10, 10, 90, 40));
    button.m_bApplicationMenuCopy = TRUE;
    button.m_bIsHighlighted = test.hot;
    button.m_bIsPressed = test.pressed;
    Draw(button);
    EXPECT_EQ(At(50, 25), (FrameOracle::Part{"RB_BTN_PUSH", test.frame, 4}));
  }
}

// Pressing counts only while the button is also highlighted: both together give frame 2, pressing
// alone frame 0. Dropped down gives 2 by itself, and focus looks like highlighting.
TEST_F(RibbonDefaultPaneButtonTest, OnTheQuickAccessToolbarItTakesTheToolbarSkinByState) {
  const StateCase cases[] = {
      {"idle", 0, 0, 0, 0, 0},
      {"hot", 1, 0, 0, 0, 1},
      {"focused", 0, 1, 0, 0, 1},
      {"pressed and hot", 1, 0, 1, 0, 2},
      {"pressed, mouse away", 0, 0, 1, 0, 0},
      {"dropped down", 0, 0, 0, 1, 2},
  };
  for (const StateCase& test : cases) {
    SCOPED_TRACE(test.name);
    LargeImageButton button;
    button.SetRect(CRect(10, 10, 34, 34));
    button.m_bQuickAccessMode = TRUE;
    button.m_bIsHighlighted = test.hot;
    button.m_bIsFocused = test.focused;
    button.m_bIsPressed = test.pressed;
    button.m_bIsDroppedDown = test.dropped;
    Draw(button);
    EXPECT_EQ(At(22, 22), (FrameOracle::Part{"RB_BTN_DEF_QAT", test.frame, 4}));
  }
}

TEST_F(RibbonDefaultPaneButtonTest, WithoutTheToolbarSkinTheIconSitsAtTheBottom) {
  // With this skin emptied the look falls back to the icon skin, whose height decides the layout
  // below.
  m_look->m_ctrlRibbonBtnDefaultQAT.CleanUp();
  const int iconHeight = m_look->m_ctrlRibbonBtnDefaultQATIcon.GetParams().m_rectImage.Height();
  // Keeps the height of the low case, iconHeight - 2, above zero.
  ASSERT_GT(iconHeight, 2);
  struct Case {
    const char* name;
    int height;
    int iconTop;
  };
  // A button lower than the icon gives it half its height.
  const Case cases[] = {{"tall", iconHeight + 10, 10 + 10}, {"low", iconHeight - 2, 10 + (iconHeight - 2) / 2}};
  // With an icon 16 high, the tall button spans rows 10 to 35 and its icon starts at 20; the low
  // one is 14 high and its icon starts at 10 + 7 = 17.
  for (const Case& test : cases) {
    SCOPED_TRACE(test.name);
    LargeImageButton button;
    const CRect rect(10, 10, 50, 10 + test.height);
    button.SetRect(rect);
    button.m_bQuickAccessMode = TRUE;
    Draw(button);
    // The icon is inset by one pixel on either side, so it runs from left + 1 to right - 2 and the
    // outer columns stay paper.
    const int bottom = rect.bottom - 1;
    EXPECT_EQ(At(rect.left + 1, bottom).image, "RB_BTN_DEF_QAT_ICON");
    EXPECT_EQ(At(rect.right - 2, bottom).image, "RB_BTN_DEF_QAT_ICON");
    EXPECT_EQ(At(rect.left + 1, test.iconTop).image, "RB_BTN_DEF_QAT_ICON");
    EXPECT_EQ(m_canvas->pixel(rect.left, bottom), kPaper);
    EXPECT_EQ(m_canvas->pixel(rect.right - 1, bottom), kPaper);
    EXPECT_EQ(m_canvas->pixel(rect.left + 1, test.iconTop - 1), kPaper);
  }
}

TEST_F(RibbonDefaultPaneButtonTest, OnTheRibbonTheIconFramesTheLargeImage) {
  LargeImageButton button;
  button.SetRect(CRect(10, 5, 80, 95));
  Draw(button);
  // Centre 45, image 32 wide: the frame runs from 45 - 16 - 11 over 32 + 22 pixels, from 3 to 57 below the top.
  const CRect frame(18, 8, 72, 62);
  // Parts 0 and 8 at opposite corners pin down the icon's full extent; one corner alone would not
  // show a wrong size.
  EXPECT_EQ(At(frame.left, frame.top), (FrameOracle::Part{"RB_BTN_DEF_ICON", 0, 0}));
  EXPECT_EQ(At(frame.right - 1, frame.bottom - 1), (FrameOracle::Part{"RB_BTN_DEF_ICON", 0, 8}));
  // Around it the button's own fill shows.
  for (const CPoint outside : {CPoint(frame.left - 1, frame.top), CPoint(frame.left, frame.top - 1),
                               CPoint(frame.right, frame.bottom - 1), CPoint(frame.left, frame.bottom)}) {
    EXPECT_NE(At(outside.x, outside.y).image, "RB_BTN_DEF_ICON") << outside.x << "," << outside.y;
  }
}

}  // namespace
