/*
 * Checks the drop button of combo boxes along three paths: the push button skin for dialog combos,
 * a combo skin where one has an image, and a framed gradient where none is left. Drawn makes the
 * actual picture and also checks that the DC is left as it was. The skin tests build a reference
 * picture from the same skin and arrow, while the gradient tests set known colours in the look and
 * sample single pixels. Tests reach the gradient path by calling CleanUp on the skins.
 */
#include <afxwin.h>
#include <gtest/gtest.h>

#include "testing/win32/win32/MemoryCanvas.h"
#include "ui/bars/CDovoToolbarComboBoxButton.h"
#include "ui/foundation/CDovoGlyphImages.h"
#include "ui/looks/office2007/SkinHasImage.h"
#include "ui/looks/office2007/tests/DcSnapshot.h"
#include "ui/looks/office2007/tests/RealStyleFixture.h"
#include "ui/looks/office2007/tests/SamePixels.h"

namespace {

constexpr SIZE kCanvas = {40, 40};
// 17 by 20 pixels with free canvas around it, since some frames reach one pixel beyond the button
// and that has to be visible.
const CRect kButton(10, 10, 27, 30);

struct State {
  BOOL disabled, dropped, highlighted;
};

class ComboDropButtonLookTest : public RealStyleFixture {
 protected:
  // The button may be null, which the gradient test uses; the others pass one to choose between
  // dialog, ribbon and plain drawing.
  static wintest::MemoryCanvas Drawn(CDovoVisualManager2007* look, const State& s, CDovoToolbarComboBoxButton* button) {
    wintest::MemoryCanvas canvas(kCanvas);
    CDC& dc = *CDC::FromHandle(canvas.dc());
    const DcSnapshot before(dc);
    look->OnDrawComboDropButton(&dc, kButton, s.disabled, s.dropped, s.highlighted, button);
    EXPECT_TRUE(DcSnapshot(dc) == before) << "the DC was left changed";
    return canvas;
  }

  static void DrawArrow(CDC* pDC, CRect rect, BOOL disabled) {
    CDovoGlyphImages::DrawCentered(pDC, 0, rect, disabled ? CDovoGlyphImages::kGray : CDovoGlyphImages::kBase);
  }
};

TEST_F(ComboDropButtonLookTest, DialogCombosDrawThePushButtonSkinOnTheirOwnBackground) {
  struct Case {
    State state;
    UINT frame;
    bool faceBack;
  };
  // Disabled wins over dropped, and dropped over highlighted: with all three flags set the frame
  // is 6, without disabled it is 2.
  const Case cases[] = {{{TRUE, TRUE, TRUE}, 6, true},
                        {{FALSE, TRUE, TRUE}, 2, false},
                        {{FALSE, FALSE, TRUE}, 1, false},
                        {{FALSE, FALSE, FALSE}, 0, false}};
  CDovoToolbarComboBoxButton dialogCombo;
  dialogCombo.m_bDialogCombo = TRUE;
  for (const Style& style : kStyles) {
    CDovoVisualManager2007* look = MakeCurrent(style.index);
    ASSERT_NE(look, nullptr) << style.name;
    // Seven frames are needed for frame 6 and for the wrong frame chosen below, where (6 + 1) % 7
    // wraps to 0.
    ASSERT_GE(look->m_ctrlRibbonBtnPush.GetFrameCount(), 7) << style.name;
    for (const Case& c : cases) {
      const wintest::MemoryCanvas drawn = Drawn(look, c.state, &dialogCombo);
      wintest::MemoryCanvas expected(kCanvas), otherFrame(kCanvas);
      for (wintest::MemoryCanvas* canvas : {&expected, &otherFrame}) {
        CDC* dc = CDC::FromHandle(canvas->dc());
        // The background is painted before the skin, as it can show through the frame: the face
        // brush for disabled, the window brush otherwise.
        dc->FillRect(kButton, c.faceBack ? &dovoGlobalData.m_brushFace : &dovoGlobalData.m_brushWindow);
        look->m_ctrlRibbonBtnPush.Draw(dc, kButton, canvas == &expected ? c.frame : (c.frame + 1) % 7);
        DrawArrow(dc, kButton, c.state.disabled);
      }
      EXPECT_TRUE(SamePixels(drawn, expected)) << style.name << " frame " << c.frame;
      // The neighbouring frame must not match, so the test fails if the skin draws alike in both.
      EXPECT_FALSE(SamePixels(drawn, otherFrame)) << style.name << " frame " << c.frame;
    }
  }
}

TEST_F(ComboDropButtonLookTest, SkinnedButtonsOverlapTheBorderAndCentreTheArrowAboveTheBottom) {
  struct Case {
    State state;
    BOOL ribbon, ribbonElement;
    UINT frame;
  };
  // Frame 5 needs a ribbon button with the element style at rest. The same button highlighted
  // takes 1, and the element style without the ribbon flag stays at 0.
  const Case cases[] = {{{TRUE, TRUE, TRUE}, FALSE, FALSE, 3},   {{FALSE, TRUE, TRUE}, FALSE, FALSE, 2},
                        {{FALSE, FALSE, TRUE}, FALSE, FALSE, 1}, {{FALSE, FALSE, FALSE}, FALSE, FALSE, 0},
                        {{FALSE, FALSE, FALSE}, TRUE, FALSE, 0}, {{FALSE, FALSE, FALSE}, TRUE, TRUE, 5},
                        {{FALSE, FALSE, TRUE}, TRUE, TRUE, 1},   {{FALSE, FALSE, FALSE}, FALSE, TRUE, 0}};
  int compared = 0;
  for (const Style& style : kStyles) {
    CDovoVisualManager2007* look = MakeCurrent(style.index);
    ASSERT_NE(look, nullptr) << style.name;
    for (const Case& c : cases) {
      CDovoControlRenderer& skin = c.ribbon ? look->m_ctrlRibbonComboBoxBtn : look->m_ctrlComboBoxBtn;
      // Styles may lack an image or have fewer frames, so such cases are skipped; compared makes
      // sure that not all of them were.
      if (!SkinHasImage(skin) || skin.GetFrameCount() <= static_cast<int>(c.frame)) continue;
      CDovoToolbarComboBoxButton button;
      button.m_bRibbon = c.ribbon;
      button.m_bRibbonElementStyle = c.ribbonElement;
      const wintest::MemoryCanvas drawn = Drawn(look, c.state, &button);
      wintest::MemoryCanvas expected(kCanvas);
      CDC* dc = CDC::FromHandle(expected.dc());
      // For the button (10, 10, 27, 30) the skin covers (10, 9, 28, 31): one pixel more above,
      // right and below, none on the left.
      skin.Draw(dc, CRect(kButton.left, kButton.top - 1, kButton.right + 1, kButton.bottom + 1), c.frame);
      // Taking two pixels off the bottom moves the middle from 20 to 19, so the arrow sits one
      // pixel higher.
      DrawArrow(dc, CRect(kButton.left, kButton.top, kButton.right, kButton.bottom - 2), c.state.disabled);
      EXPECT_TRUE(SamePixels(drawn, expected)) << style.name << " ribbon " << c.ribbon << " frame " << c.frame;
      ++compared;
    }
  }
  EXPECT_GT(compared, 0) << "no style has a drop-button image";
}

TEST_F(ComboDropButtonLookTest, ButtonsWithoutASkinAreFramedGradientsByState) {
  // Black stands for pixels nobody painted, so the expectations rely on a new canvas starting out
  // black.
  constexpr COLORREF kPaper = RGB(0, 0, 0);
  constexpr COLORREF kFill = RGB(0, 0, 160), kBorder = RGB(160, 0, 0);
  constexpr COLORREF kNone = static_cast<COLORREF>(-1);
  struct Case {
    State state;
    COLORREF border;
    // The samples lie at (10, 24), (13, 9), (26, 24) and (27, 30). Enabled, the frame's right
    // column is 27, so 26 still shows the fill; disabled, it is 26, and 27 stays paper.
    COLORREF leftEdge, aboveTop, rightEdge, bottomRight;
  };
  const int mid = (kButton.top + kButton.bottom) / 2 + 4;
  const Case cases[] = {
      // Enabled: the frame reaches one pixel above, right and below the button.
      {{FALSE, FALSE, FALSE}, kBorder, kFill, kBorder, kFill, kBorder},
      {{FALSE, FALSE, TRUE}, kBorder, kBorder, kBorder, kFill, kBorder},
      {{FALSE, TRUE, FALSE}, kBorder, kBorder, kBorder, kFill, kBorder},
      // Disabled: the frame on the button itself, the gradient over all of it but its top, right and bottom lines.
      {{TRUE, FALSE, FALSE}, kBorder, kFill, kPaper, kBorder, kPaper},
      {{TRUE, FALSE, FALSE}, kNone, kFill, kPaper, kPaper, kPaper},
  };
  CDovoVisualManager2007* look = MakeCurrent(CDovoVisualManager2007::kBlue);
  ASSERT_NE(look, nullptr);
  look->m_ctrlComboBoxBtn.CleanUp();
  for (const Case& c : cases) {
    // Start and finish get the same colour, so the gradient is flat and a sample does not depend
    // on its position.
    for (COLORREF* colour :
         {&look->m_clrComboBtnStart, &look->m_clrComboBtnFinish, &look->m_clrComboBtnStartDisabled,
          &look->m_clrComboBtnFinishDisabled, &look->m_clrComboBtnStartPressed, &look->m_clrComboBtnFinishPressed,
          &look->m_clrComboBtnStartHighlighted, &look->m_clrComboBtnFinishHighlighted}) {
      *colour = kFill;
    }
    // The border value -1 in the last case means no border: the right edge then stays unpainted,
    // as the gradient does not reach it.
    for (COLORREF* colour : {&look->m_clrComboBtnBorder, &look->m_clrComboBtnBorderDisabled,
                             &look->m_clrComboBtnBorderPressed, &look->m_clrComboBtnBorderHighlighted}) {
      *colour = c.border;
    }
    const wintest::MemoryCanvas drawn = Drawn(look, c.state, nullptr);
    const State& s = c.state;
    EXPECT_EQ(drawn.pixel(kButton.left, mid), c.leftEdge) << s.disabled << s.dropped << s.highlighted << c.border;
    EXPECT_EQ(drawn.pixel(kButton.left + 3, kButton.top - 1), c.aboveTop) << s.disabled << s.dropped << s.highlighted;
    EXPECT_EQ(drawn.pixel(kButton.right - 1, mid), c.rightEdge) << s.disabled << s.dropped << s.highlighted;
    EXPECT_EQ(drawn.pixel(kButton.right, kButton.bottom), c.bottomRight) << s.disabled << s.dropped << s.highlighted;
  }
}

TEST_F(ComboDropButtonLookTest, RibbonButtonsWithoutASkinTakeTheRibbonColours) {
  CDovoVisualManager2007* look = MakeCurrent(CDovoVisualManager2007::kSilver);
  ASSERT_NE(look, nullptr);
  // Both skins are emptied, since the ribbon flag chooses between them and an image in either
  // would be drawn instead of the gradient.
  look->m_ctrlComboBoxBtn.CleanUp();
  look->m_ctrlRibbonComboBoxBtn.CleanUp();
  look->m_clrComboBtnStart = look->m_clrComboBtnFinish = RGB(0, 0, 160);
  look->m_clrComboBtnBorder = RGB(160, 0, 0);
  look->m_clrRibbonComboBtnStart = look->m_clrRibbonComboBtnFinish = RGB(0, 160, 0);
  look->m_clrRibbonComboBtnBorder = RGB(160, 160, 0);
  struct Case {
    BOOL ribbon;
    COLORREF fill, border;
  };
  const Case cases[] = {{FALSE, RGB(0, 0, 160), RGB(160, 0, 0)}, {TRUE, RGB(0, 160, 0), RGB(160, 160, 0)}};
  for (const Case& c : cases) {
    CDovoToolbarComboBoxButton button;
    button.m_bRibbon = c.ribbon;
    const wintest::MemoryCanvas drawn = Drawn(look, {FALSE, FALSE, FALSE}, &button);
    // Pixel (11, 11) lies inside the frame and shows the fill; (27, 30) is the frame's outer
    // corner and shows the border.
    EXPECT_EQ(drawn.pixel(kButton.left + 1, kButton.top + 1), c.fill) << c.ribbon;
    EXPECT_EQ(drawn.pixel(kButton.right, kButton.bottom), c.border) << c.ribbon;
  }
}

}  // namespace
