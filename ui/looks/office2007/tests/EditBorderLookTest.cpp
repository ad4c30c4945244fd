/*
 * Checks which colours the 2007 look picks for combo and edit borders and for spin button faces,
 * and which pixels they land on. Each drawing goes onto a new memory canvas, judged by pixel
 * counts or against a second canvas painted step by step. The expected colours are read from the
 * look's own members, so a changed style needs no change here. Snapshots taken before and after a
 * call show that the look leaves the DC as it found it.
 */
#include <afxwin.h>
#include <gtest/gtest.h>

#include "testing/win32/win32/MemoryCanvas.h"
#include "ui/foundation/CDovoDrawManager.h"
#include "ui/looks/office2007/tests/DcSnapshot.h"
#include "ui/looks/office2007/tests/RealStyleFixture.h"
#include "ui/looks/office2007/tests/SamePixels.h"

namespace {

using EditBorderLookTest = RealStyleFixture;

constexpr SIZE kCanvas = {60, 40};
const CRect kBox(10, 10, 50, 30);

// A one-pixel frame one pixel inside the box, nothing else.
void ExpectInnerFrame(const wintest::MemoryCanvas& canvas, COLORREF colour) {
  const CRect inner(kBox.left + 1, kBox.top + 1, kBox.right - 1, kBox.bottom - 1);
  // The inner box is (11, 11, 49, 29), 38 by 18, so its frame has 2 * (38 + 18) - 4 = 108 pixels;
  // the 4 are corners counted twice.
  EXPECT_EQ(canvas.countPixels(colour, inner), 2 * (inner.Width() + inner.Height()) - 4);
  // The other 2400 - 108 = 2292 pixels must still be the black of a new canvas, which works as
  // long as the frame colour itself is not black.
  EXPECT_EQ(canvas.countPixels(RGB(0, 0, 0), CRect(0, 0, kCanvas.cx, kCanvas.cy)),
            kCanvas.cx * kCanvas.cy - (2 * (inner.Width() + inner.Height()) - 4));
}

TEST_F(EditBorderLookTest, ComboAndEditBordersTakeTheColourOfTheirState) {
  struct Case {
    BOOL disabled, dropped, highlighted;
    // Pointers to members, so that one table serves all styles: each is read from the look that is
    // current in the loop.
    COLORREF CDovoVisualManager2007::*combo;
    COLORREF CDovoVisualManager2007::*edit;
  };
  using L = CDovoVisualManager2007;
  // Disabled outranks the other states, and dropped outranks highlighted for a combo. The edit
  // call takes no dropped flag, so the third row expects its highlighted colour.
  const Case cases[] = {
      {FALSE, FALSE, FALSE, &L::m_clrComboBorder, &L::m_clrEditBorder},
      {FALSE, FALSE, TRUE, &L::m_clrComboBorderHighlighted, &L::m_clrEditBorderHighlighted},
      {FALSE, TRUE, TRUE, &L::m_clrComboBorderPressed, &L::m_clrEditBorderHighlighted},
      {TRUE, TRUE, TRUE, &L::m_clrComboBorderDisabled, &L::m_clrEditBorderDisabled},
  };
  for (const Style& style : kStyles) {
    CDovoVisualManager2007* look = MakeCurrent(style.index);
    ASSERT_NE(look, nullptr) << style.name;
    for (const Case& c : cases) {
      wintest::MemoryCanvas combo(kCanvas);
      CDC& dc = *CDC::FromHandle(combo.dc());
      const DcSnapshot before(dc);
      look->OnDrawComboBorder(&dc, kBox, c.disabled, c.dropped, c.highlighted, nullptr);
      EXPECT_TRUE(DcSnapshot(dc) == before) << style.name;
      ExpectInnerFrame(combo, look->*c.combo);

      wintest::MemoryCanvas edit(kCanvas);
      look->OnDrawEditBoxBorder(CDC::FromHandle(edit.dc()), kBox, c.disabled, c.highlighted, nullptr);
      ExpectInnerFrame(edit, look->*c.edit);
    }
  }
}

TEST_F(EditBorderLookTest, SpinButtonsAreFramedGradientsAndFilledEdgeToEdgeWithoutABorderColour) {
  CDovoVisualManager2007* look = MakeCurrent(CDovoVisualManager2007::kSilver);
  ASSERT_NE(look, nullptr);
  bool framedSeen = false;
  for (bool styleBorders : {true, false}) {
    for (BOOL disabled : {FALSE, TRUE}) {
      // Overwrites the look's own colours and does not put them back, so the pass with the style's
      // borders has to come first.
      if (!styleBorders) look->m_clrComboBtnBorder = look->m_clrComboBtnBorderDisabled = CLR_NONE;
      const COLORREF start = disabled ? look->m_clrComboBtnStartDisabled : look->m_clrComboBtnStart;
      const COLORREF finish = disabled ? look->m_clrComboBtnFinishDisabled : look->m_clrComboBtnFinish;
      const COLORREF border = disabled ? look->m_clrComboBtnBorderDisabled : look->m_clrComboBtnBorder;
      const bool bordered = border != CLR_NONE;
      framedSeen = framedSeen || bordered;
      wintest::MemoryCanvas drawn(kCanvas);
      CDC& dc = *CDC::FromHandle(drawn.dc());
      const DcSnapshot before(dc);
      look->OnFillSpinButton(&dc, nullptr, kBox, disabled);
      EXPECT_TRUE(DcSnapshot(dc) == before);

      wintest::MemoryCanvas expected(kCanvas);
      CDC& expectedDc = *CDC::FromHandle(expected.dc());
      CRect inside = kBox;
      if (bordered) {
        expectedDc.Draw3dRect(kBox, border, border);
        inside.DeflateRect(1, 1);
      }
      CDovoDrawManager(expectedDc).FillGradient(inside, start, finish, TRUE);
      EXPECT_TRUE(SamePixels(drawn, expected)) << "disabled " << disabled << " bordered " << bordered;
      // The bottom left corner (10, 29) belongs to the frame when there is one. Without one,
      // border is CLR_NONE, which matches no drawn colour.
      EXPECT_EQ(drawn.pixel(kBox.left, kBox.bottom - 1) == border, bordered);
    }
  }
  // Without a style border in some pass, the framed branch would never have been tested.
  EXPECT_TRUE(framedSeen);
}

}  // namespace
