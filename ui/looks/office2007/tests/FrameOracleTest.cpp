#include <afxwin.h>
#include <gtest/gtest.h>

#include "testing/win32/win32/MemoryCanvas.h"
#include "ui/looks/office2007/tests/FrameOracle.h"

namespace {

constexpr SIZE kCanvas = {80, 60};

// A point in each of the nine parts of rect, row by row: its corners, the
// middles of its sides and its centre.
CPoint PartPoint(const CRect& rect, int part) {
  const int column = part % 3, row = part / 3;
  const int x = column == 0 ? rect.left : column == 2 ? rect.right - 1 : rect.CenterPoint().x;
  const int y = row == 0 ? rect.top : row == 2 ? rect.bottom - 1 : rect.CenterPoint().y;
  return CPoint(x, y);
}

TEST(FrameOracleTest, EachPartOfEachFrameOfASkinDecodesToItsImageFrameAndPart) {
  FrameOracle oracle;
  CDovoVisualManager2007* look = oracle.MakeCurrent();
  ASSERT_NE(look, nullptr);
  struct Case {
    const char* image;
    CDovoControlRenderer* skin;
  };
  const Case cases[] = {{"MAINBRD", &look->m_ctrlMainBorder},
                        {"MAINBRD_CAPTION", &look->m_ctrlMainBorderCaption},
                        {"TB_BTN", &look->m_ctrlToolBarBtn},
                        {"MENU_ITEM_BACK", &look->m_ctrlMenuItemBack}};
  const CRect rect(5, 5, 75, 55);
  for (const Case& test : cases) {
    const CRect& corners = test.skin->GetParams().m_rectCorners;
    ASSERT_GE(test.skin->GetFrameCount(), 2) << test.image;
    for (int frame = 0; frame < test.skin->GetFrameCount(); ++frame) {
      wintest::MemoryCanvas canvas(kCanvas);
      test.skin->Draw(CDC::FromHandle(canvas.dc()), rect, frame);
      for (int part = 0; part < 9; ++part) {
        // A renderer without a side there draws no such part.
        const bool drawn = (part % 3 != 0 || corners.left > 0) && (part % 3 != 2 || corners.right > 0) &&
                           (part / 3 != 0 || corners.top > 0) && (part / 3 != 2 || corners.bottom > 0);
        if (!drawn) continue;
        const CPoint at = PartPoint(rect, part);
        EXPECT_EQ(oracle.Decode(canvas.pixel(at.x, at.y)), (FrameOracle::Part{test.image, frame, part}))
            << "at " << at.x << "," << at.y;
      }
    }
  }
}

TEST(FrameOracleTest, ColoursNoSkinGaveDecodeToNone) {
  FrameOracle oracle;
  ASSERT_NE(oracle.MakeCurrent(), nullptr);
  const FrameOracle::Part none{"", -1, -1};
  // White and black, a real style's border blue, an image number past the
  // last, and the colour of image 13, frame 0, part 3 with its check spoiled.
  for (const COLORREF colour :
       {RGB(255, 255, 255), RGB(0, 0, 0), RGB(101, 147, 207), RGB(250, 4, 0xE4), RGB(13, 4, 0x30)}) {
    EXPECT_EQ(oracle.Decode(colour), none) << std::hex << colour;
  }
}

}  // namespace
