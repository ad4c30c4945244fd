/*
 * Draws the group box, the dialog background and the dialog size grip on memory canvases and
 * checks the pixels. The group box test asks FrameOracle which image and frame a pixel came from,
 * and works out the expected places from measured text, so that they fit whatever font is in use.
 * The background test counts pixels of one colour, and the size grip test compares whole canvases
 * with two reference drawings.
 */
#include <afxwin.h>
#include <gtest/gtest.h>

#include "testing/win32/win32/MemoryCanvas.h"
#include "ui/controls/CDovoDialog.h"
#include "ui/controls/CDovoGroup.h"
#include "ui/foundation/CDovoGlobalData.h"
#include "ui/looks/office2007/tests/DcSnapshot.h"
#include "ui/looks/office2007/tests/FrameOracle.h"
#include "ui/looks/office2007/tests/SamePixels.h"

namespace {

constexpr SIZE kCanvas = {120, 60};
// Smaller than the canvas on all four sides, so that paint outside the rectangle can be noticed.
const CRect kRect(6, 4, 114, 56);

FrameOracle::Part At(const FrameOracle& oracle, const wintest::MemoryCanvas& canvas, int x, int y) {
  return oracle.Decode(canvas.pixel(x, y));
}

bool IsGroupFrame(const FrameOracle::Part& part) { return part.image == "RB_BTN_GRP" && part.frame == 0; }

TEST(DialogPartsLookTest, GroupBoxFrameLeavesItsCaptionOpenAndHalfALineAbove) {
  FrameOracle oracle;
  CDovoVisualManager2007* look = oracle.MakeCurrent();
  ASSERT_NE(look, nullptr);
  for (const wchar_t* caption : {L"Options", L""}) {
    wintest::MemoryCanvas canvas(kCanvas);
    CDC& dc = *CDC::FromHandle(canvas.dc());
    CFont* oldFont = dc.SelectObject(&dovoGlobalData.m_fontMain);
    // White pixels are counted in the caption's place below. The clip rectangle set next gives the
    // snapshots a clip region that the look has to leave as it was.
    dc.SetTextColor(RGB(255, 255, 255));
    dc.IntersectClipRect(1, 1, 119, 59);
    const CSize extent = dc.GetTextExtent(caption);
    // Measured from a fixed letter and not from the caption, because the frame starts half a line
    // down for a blank caption too.
    const int line = dc.GetTextExtent(L"A").cy;
    const DcSnapshot before(dc);
    CDovoGroup group;
    look->OnDrawGroup(&dc, &group, kRect, caption);
    EXPECT_TRUE(DcSnapshot(dc) == before);
    dc.SelectObject(oldFont);

    const int frameTop = kRect.top + line / 2;
    const int right = kRect.right - 6;
    EXPECT_TRUE(IsGroupFrame(At(oracle, canvas, right, frameTop))) << At(oracle, canvas, right, frameTop);
    EXPECT_EQ(canvas.pixel(right, frameTop - 1), RGB(0, 0, 0));
    EXPECT_TRUE(IsGroupFrame(At(oracle, canvas, kRect.left, kRect.CenterPoint().y)));
    // A frame only.
    EXPECT_EQ(canvas.pixel(kRect.CenterPoint().x, kRect.CenterPoint().y), RGB(0, 0, 0));

    const int half = extent.cy / 2;
    // The text starts half its height in from the left, and as much room is left after it. For a
    // text of 40 by 13 pixels, half is 6 and the place runs from 6 + 6 = 12 to 6 + 40 + 12 = 58.
    const CRect captionRect(kRect.left + half, kRect.top, kRect.left + extent.cx + 2 * half, kRect.top + extent.cy);
    const int captionMiddle = captionRect.CenterPoint().x;
    if (extent.cx > 0) {
      EXPECT_FALSE(IsGroupFrame(At(oracle, canvas, captionMiddle, frameTop)));
      EXPECT_GT(canvas.countPixels(RGB(255, 255, 255), captionRect), 0);
    } else {
      EXPECT_TRUE(IsGroupFrame(At(oracle, canvas, captionMiddle, frameTop)));
    }
  }
}

TEST(DialogPartsLookTest, DialogsTakeTheStylesBackgroundOrTheClassicBarFaceWithoutOne) {
  FrameOracle oracle;
  CDovoVisualManager2007* look = oracle.MakeCurrent();
  ASSERT_NE(look, nullptr);
  CDovoVisualManager2007::RemakeBrush(look->m_brDlgBackground, RGB(7, 8, 9));
  CDovoDialog dialog;
  wintest::MemoryCanvas filled(kCanvas);
  EXPECT_TRUE(look->OnFillDialog(CDC::FromHandle(filled.dc()), &dialog, kRect));
  // Counted over the whole canvas, so that paint beyond kRect would raise the number above its 108
  // * 52 = 5616 pixels.
  EXPECT_EQ(filled.countPixels(RGB(7, 8, 9), CRect(0, 0, kCanvas.cx, kCanvas.cy)), kRect.Width() * kRect.Height());

  // A brush without a handle is how the look knows that the style has no dialog background.
  look->m_brDlgBackground.DeleteObject();
  wintest::MemoryCanvas classic(kCanvas);
  EXPECT_TRUE(look->OnFillDialog(CDC::FromHandle(classic.dc()), &dialog, kRect));
  EXPECT_EQ(classic.countPixels(dovoGlobalData.m_colorBarFace, kRect), kRect.Width() * kRect.Height());
  // The remaining 7200 - 5616 = 1584 pixels must still be the black of an untouched canvas.
  EXPECT_EQ(classic.countPixels(RGB(0, 0, 0), CRect(0, 0, kCanvas.cx, kCanvas.cy)),
            kCanvas.cx * kCanvas.cy - kRect.Width() * kRect.Height());
}

// Sets the flag by which the look chooses the grip, without creating a window.
class StyledDialog : public CDovoDialog {
 public:
  explicit StyledDialog(BOOL lookStyle) { m_Impl.m_bVisualManagerStyle = lookStyle; }
};

TEST(DialogPartsLookTest, OnlyALookStyleDialogGetsTheStylesSizeGrip) {
  FrameOracle oracle;
  CDovoVisualManager2007* look = oracle.MakeCurrent();
  ASSERT_NE(look, nullptr);
  const CRect grip(100, 40, 116, 56);
  wintest::MemoryCanvas styleGrip(kCanvas), plainGrip(kCanvas);
  look->OnDrawStatusBarSizeBox(CDC::FromHandle(styleGrip.dc()), nullptr, grip);
  // The qualified name bypasses the override and draws the base class's grip. The two drawings
  // have to differ, or the cases below would pass with either grip.
  look->CDovoVisualManager2003::OnDrawStatusBarSizeBox(CDC::FromHandle(plainGrip.dc()), nullptr, grip);
  ASSERT_FALSE(SamePixels(styleGrip, plainGrip));

  struct Case {
    CWnd* dialog;
    const wintest::MemoryCanvas& expected;
  };
  StyledDialog styled(TRUE), plain(FALSE);
  CWnd notADialog;
  // A window that is not a dialog and a null pointer are both valid input and get the plain grip.
  const Case cases[] = {{&styled, styleGrip}, {&plain, plainGrip}, {&notADialog, plainGrip}, {nullptr, plainGrip}};
  for (const Case& c : cases) {
    wintest::MemoryCanvas drawn(kCanvas);
    look->OnDrawDialogSizeGrip(CDC::FromHandle(drawn.dc()), c.dialog, grip);
    EXPECT_TRUE(SamePixels(drawn, c.expected));
  }
}

}  // namespace
