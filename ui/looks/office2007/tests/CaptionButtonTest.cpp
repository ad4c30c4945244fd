/*
 * Checks how a window's caption buttons are drawn: which back frame, which glyph row and which
 * size of skin DrawNcBtn picks. Expected builds the right picture from the look's own renderers
 * and glyph strips, DrawButton lets the look draw the same button, and both start from the same
 * paper colour so that their pixels can be compared whole. DrawButton also reports whether the
 * device context was left as it was found.
 */
#include <afxwin.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "testing/win32/win32/MemoryCanvas.h"
#include "testing/win32/win32/Rendering.h"
#include "ui/looks/office2007/tests/DcSnapshot.h"
#include "ui/looks/office2007/tests/RealStyleFixture.h"

namespace {

using CaptionButtonTest = RealStyleFixture;

constexpr SIZE kCanvas = {64, 48};
constexpr COLORREF kPaper = RGB(10, 200, 30);
constexpr int kNone = -1;

// Copies the pixels out, so that the result outlives the canvas; for kCanvas that is 64 * 48 =
// 3072 values.
std::vector<std::uint32_t> Pixels(const wintest::MemoryCanvas& canvas) {
  const std::uint32_t* bits = canvas.bits();
  return std::vector<std::uint32_t>(bits, bits + canvas.size().cx * canvas.size().cy);
}

// Also serves as a complete drawing on its own, where a test expects bare paper.
void FillPaper(HDC dc) {
  CBrush paper(kPaper);
  const RECT all = {0, 0, kCanvas.cx, kCanvas.cy};
  ::FillRect(dc, &all, paper);
}

// A button as it should look: an optional back frame under one glyph row.
std::vector<std::uint32_t> Expected(CDovoControlRenderer& back, int frame, CDovoToolBarImages& strip, int row,
                                    const CRect& rect) {
  return Pixels(wintest::renderDrawing(kCanvas, [&](HDC dc) {
    FillPaper(dc);
    CDC* cdc = CDC::FromHandle(dc);
    // The back goes first because the glyph lies on top of it. With kNone the glyph stands
    // directly on the paper.
    if (frame != kNone) back.Draw(cdc, rect, frame);
    const CSize glyph = strip.GetImageSize();
    // The glyph rows are stacked in one image, so row 2 of a glyph 10 pixels high would start at y
    // = 20.
    strip.DrawEx(cdc, rect, 0, 1, 1, CRect(CPoint(0, glyph.cy * row), glyph));
  }));
}

struct Drawn {
  std::vector<std::uint32_t> pixels;
  bool dcKept;
};

Drawn DrawButton(CDovoVisualManager2007& look, const CRect& rect, UINT command, int state, BOOL small, BOOL active,
                 BOOL inRibbon, BOOL enabled) {
  bool kept = false;
  auto canvas = wintest::renderDrawing(kCanvas, [&](HDC dc) {
    FillPaper(dc);
    // Taken after the paper is filled, so only changes made by DrawNcBtn count.
    const DcSnapshot before(dc);
    look.DrawNcBtn(CDC::FromHandle(dc), rect, command, state, small, active, inRibbon, enabled);
    kept = DcSnapshot(dc) == before;
  });
  return {Pixels(canvas), kept};
}

// A rectangle that holds the normal glyph inside the back's corners.
CRect NormalButtonRect(CDovoVisualManager2007& look) {
  // The restore glyph sets the measure for the normal size. The corners hold widths and not
  // positions, so they are added to the glyph, with 6 and 4 pixels to spare.
  const CSize glyph = look.m_imgSysBtnRestore[0].GetImageSize();
  const CRect& corners = look.m_ctrlSysBtnBack[0].GetParams().m_rectCorners;
  return CRect(CPoint(4, 4),
               CSize(glyph.cx + corners.left + corners.right + 6, glyph.cy + corners.top + corners.bottom + 4));
}

// One state of a button with the back frame and glyph row it must give. Inactive and disabled
// buttons use row 3 without a back, but pressed wins over inactive and keeps frame 1 and row 2.
struct StateCase {
  const char* name;
  int state;
  BOOL active;
  BOOL enabled;
  int frame;
  int row;
};

// States: 0 normal, 1 pressed, 2 highlighted.
const StateCase kStateCases[] = {
    {"normal", 0, TRUE, TRUE, kNone, 0},    {"inactive", 0, FALSE, TRUE, kNone, 3},
    {"disabled", 0, TRUE, FALSE, kNone, 3}, {"highlighted", 2, TRUE, TRUE, 0, 1},
    {"pressed", 1, TRUE, TRUE, 1, 2},       {"pressed inactive", 1, FALSE, TRUE, 1, 2},
};

TEST_F(CaptionButtonTest, StateChoosesBackFrameAndGlyphRow) {
  CDovoVisualManager2007* look = MakeCurrent(CDovoVisualManager2007::kBlue);
  ASSERT_NE(nullptr, look);
  const CRect rect = NormalButtonRect(*look);
  ASSERT_LE(rect.bottom, kCanvas.cy);
  struct Button {
    UINT command;
    CDovoToolBarImages& strip;
    CDovoControlRenderer& back;
  };
  // A style may come without a back for the close button, and the common back is then expected for
  // it too.
  CDovoControlRenderer& closeBack = look->m_ctrlSysBtnBackClose[0].GetImages().GetCount() > 0
                                        ? look->m_ctrlSysBtnBackClose[0]
                                        : look->m_ctrlSysBtnBack[0];
  const Button buttons[] = {{SC_MINIMIZE, look->m_imgSysBtnMinimize[0], look->m_ctrlSysBtnBack[0]},
                            {SC_CLOSE, look->m_imgSysBtnClose[0], closeBack}};
  for (const Button& button : buttons) {
    for (const StateCase& test : kStateCases) {
      SCOPED_TRACE(testing::Message() << "command " << button.command << ", " << test.name);
      const Drawn drawn = DrawButton(*look, rect, button.command, test.state, FALSE, test.active, FALSE, test.enabled);
      EXPECT_TRUE(drawn.dcKept);
      const auto expected = Expected(button.back, test.frame, button.strip, test.row, rect);
      EXPECT_TRUE(drawn.pixels == expected);
      // Some other row must look different, or the check above proves nothing.
      bool otherRowDiffers = false;
      // The other rows are drawn over the same back frame, so any difference comes from the glyph
      // alone.
      for (int row = 0; row < 4; ++row) {
        otherRowDiffers |= row != test.row && Expected(button.back, test.frame, button.strip, row, rect) != expected;
      }
      EXPECT_TRUE(otherRowDiffers);
    }
  }
}

TEST_F(CaptionButtonTest, RibbonCaptionButtonsTakeTheRibbonBack) {
  CDovoVisualManager2007* look = MakeCurrent(CDovoVisualManager2007::kBlue);
  ASSERT_NE(nullptr, look);
  ASSERT_GE(look->m_nType, 20);
  const CRect rect = NormalButtonRect(*look);
  // State 2 is highlighted, which gives back frame 0 and glyph row 1.
  const Drawn drawn = DrawButton(*look, rect, SC_MINIMIZE, 2, FALSE, TRUE, TRUE, TRUE);
  EXPECT_TRUE(drawn.pixels == Expected(look->m_ctrlRibbonBtn[0], 0, look->m_imgSysBtnMinimize[0], 1, rect));
  // Without this check the test would also pass if the two backs looked alike.
  EXPECT_FALSE(drawn.pixels == Expected(look->m_ctrlSysBtnBack[0], 0, look->m_imgSysBtnMinimize[0], 1, rect));
}

TEST_F(CaptionButtonTest, RectangleTooSmallForTheNormalGlyphTakesTheSmallSkins) {
  CDovoVisualManager2007* look = MakeCurrent(CDovoVisualManager2007::kBlue);
  ASSERT_NE(nullptr, look);
  const CSize small = look->m_imgSysBtnMaximize[1].GetImageSize();
  const CSize normal = look->m_imgSysBtnRestore[0].GetImageSize();
  ASSERT_LT(small.cx, normal.cx);
  // One pixel short of the normal glyph in both directions. The small flag is passed as FALSE, so
  // the rectangle alone must bring about the change to the skins at index 1.
  const CRect rect(CPoint(4, 4), CSize(normal.cx - 1, normal.cy - 1));
  const Drawn drawn = DrawButton(*look, rect, SC_MAXIMIZE, 2, FALSE, TRUE, FALSE, TRUE);
  EXPECT_TRUE(drawn.pixels == Expected(look->m_ctrlSysBtnBack[1], 0, look->m_imgSysBtnMaximize[1], 1, rect));
}

TEST_F(CaptionButtonTest, UnknownCommandDrawsOnlyTheBack) {
  CDovoVisualManager2007* look = MakeCurrent(CDovoVisualManager2007::kBlue);
  ASSERT_NE(nullptr, look);
  const CRect rect = NormalButtonRect(*look);
  const auto paper = Pixels(wintest::renderDrawing(kCanvas, FillPaper));
  // In the normal state there is no back either, so the paper stays untouched.
  EXPECT_TRUE(DrawButton(*look, rect, SC_MOVE, 0, FALSE, TRUE, FALSE, TRUE).pixels == paper);
  const auto backOnly = Pixels(wintest::renderDrawing(kCanvas, [&](HDC dc) {
    FillPaper(dc);
    look->m_ctrlSysBtnBack[0].Draw(CDC::FromHandle(dc), rect, 1);
  }));
  // Pressed still draws back frame 1, though SC_MOVE has no glyph to put on it.
  EXPECT_TRUE(DrawButton(*look, rect, SC_MOVE, 1, FALSE, TRUE, FALSE, TRUE).pixels == backOnly);
}

}  // namespace
