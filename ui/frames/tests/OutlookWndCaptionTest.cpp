/*
 * Checks where the page window puts its caption and page, and in which colours and font it draws
 * them, under a look the tests control. UseLook stores the answers, installs CaptionLook as the
 * default look, then lays out and redraws the window. The tests compare GetWndArea with the
 * expected rows and read pixels from a capture of the client area. The default look outlives a
 * single test, so TearDown puts it back.
 */
#include <afxwin.h>
#include <gtest/gtest.h>

#include "testing/win32/win32/Rendering.h"
#include "ui/foundation/CDovoGlobalData.h"
#include "ui/frames/tests/OutlookBarTestSupport.h"
#include "ui/looks/core/CDovoVisualManager.h"

namespace {

// A look whose answers about the Outlook caption the test sets, and which
// fills the bar, the caption and its label in colours of its own.
class CaptionLook : public CDovoVisualManager {
  DECLARE_DYNCREATE(CaptionLook)

 public:
  static constexpr COLORREF kFill = RGB(250, 240, 10);
  static constexpr COLORREF kLabel = RGB(10, 20, 200);
  static constexpr COLORREF kBackground = RGB(200, 30, 30);
  // Static because SetDefaultManager is given only the runtime class, which leaves the test no
  // object to set them on. They keep their values between tests until UseLook sets them.
  static inline BOOL m_hasGap = TRUE;
  static inline BOOL m_largeFont = FALSE;

  BOOL IsOutlookBarCaptionBorder(CDovoOutlookWnd*) override { return m_hasGap; }
  BOOL IsLargeCaptionFont() const override { return m_largeFont; }
  void OnFillBarBackground(CDC* pDC, CDovoBaseControlBar*, CRect rectClient, CRect, BOOL) override {
    pDC->FillSolidRect(rectClient, kBackground);
  }
  void OnFillOutlookBarCaption(CDC* pDC, CRect rect, COLORREF& clrText) override {
    pDC->FillSolidRect(rect, kFill);
    clrText = kLabel;
  }
};

IMPLEMENT_DYNCREATE(CaptionLook, CDovoVisualManager)

class OutlookWndCaptionTest : public OutlookWndNavigationPaneTest {
 protected:
  void TearDown() override {
    CDovoVisualManager::SetDefaultManager(nullptr);
    OutlookWndNavigationPaneTest::TearDown();
  }
  // The answers are set before the look is installed, and both before the layout and the drawing
  // that depend on them.
  void UseLook(BOOL hasGap, BOOL largeFont) {
    CaptionLook::m_hasGap = hasGap;
    CaptionLook::m_largeFont = largeFont;
    CDovoVisualManager::SetDefaultManager(RUNTIME_CLASS(CaptionLook));
    pages()->RecalcLayout();
    pages()->RedrawWindow(nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW | RDW_ALLCHILDREN);
  }
  // The top of the laid-out area inside the border.
  int InnerTop() const { return m_bar.GetUnderlyingWindow()->m_nBorderSize + 1; }
  // The rows of the caption that carry some of the label's ink.
  static int InkedRows(const wintest::MemoryCanvas& canvas, const CRect& caption) {
    int rows = 0;
    for (int y = caption.top; y < caption.bottom; y++) {
      for (int x = caption.left; x < caption.right; x++) {
        // Only pixels of exactly the label colour count, and a row counts once however many of
        // them it holds.
        if (canvas.pixel(x, y) == CaptionLook::kLabel) {
          rows++;
          break;
        }
      }
    }
    return rows;
  }
};

// The caption is as high as the caption text and 8 pixels more; a look with
// the gap moves it and the page 3 pixels down, with face colour above it.
TEST_F(OutlookWndCaptionTest, TheCaptionAndThePageStandBelowTheLooksGapInTheLooksFont) {
  const struct {
    const char* look;
    BOOL hasGap;
    BOOL largeFont;
    int gap;
    int textHeight;
  } cases[] = {
      {"with the gap", TRUE, FALSE, 3, dovoGlobalData.m_textHeight},
      {"without the gap", FALSE, FALSE, 0, dovoGlobalData.m_textHeight},
      {"with the large font", TRUE, TRUE, 3, dovoGlobalData.m_largeTextHeight},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.look);
    UseLook(c.hasGap, c.largeFont);
    CRect area;
    pages()->GetWndArea(area);
    const int captionTop = InnerTop() + c.gap;
    // With a border size of 0, a gap of 3 and a text height of 13, the caption would start at row
    // 4 and the page at 4 + 13 + 8 = 25.
    EXPECT_EQ(area.top, captionTop + c.textHeight + 8);
    const wintest::MemoryCanvas canvas = wintest::captureClient(pages()->GetSafeHwnd());
    ASSERT_TRUE(canvas.valid());
    // The column has to be free of label ink for the fill colour checks to hold, so it is taken
    // near the right edge.
    const int x = area.right - 3;
    EXPECT_EQ(canvas.pixel(x, captionTop), CaptionLook::kFill) << "the caption's first row";
    EXPECT_EQ(canvas.pixel(x, area.top - 1), CaptionLook::kFill) << "the caption's last row";
    if (c.hasGap) {
      EXPECT_EQ(canvas.pixel(x, captionTop - 1), dovoGlobalData.m_colorFace) << "the gap";
      // With the gap of 3 this is row InnerTop() - 1, just above the area that InnerTop() opens.
      EXPECT_EQ(canvas.pixel(x, captionTop - 4), dovoGlobalData.m_colorFace) << "the band over the border line";
    }
  }
}

TEST_F(OutlookWndCaptionTest, WithoutACaptionThePageStartsBelowTheGap) {
  // Takes effect in the layout that UseLook runs.
  pages()->m_bShowCaption = FALSE;
  for (const BOOL hasGap : {TRUE, FALSE}) {
    SCOPED_TRACE(hasGap ? "with the gap" : "without the gap");
    UseLook(hasGap, FALSE);
    CRect area;
    pages()->GetWndArea(area);
    EXPECT_EQ(area.top, InnerTop() + (hasGap ? 3 : 0));
  }
}

TEST_F(OutlookWndCaptionTest, TheLabelIsWrittenInTheLargeFontWhenTheLookAsksForIt) {
  // With equal heights the comparison of the two labels at the end would prove nothing.
  ASSERT_GT(dovoGlobalData.m_largeTextHeight, dovoGlobalData.m_textHeight);
  int inked[2] = {};
  for (const BOOL large : {FALSE, TRUE}) {
    UseLook(TRUE, large);
    CRect area;
    pages()->GetWndArea(area);
    // The 3 is the gap, which is on in both rounds; the caption ends where the page begins.
    const CRect caption(InnerTop(), InnerTop() + 3, area.right, area.top);
    const wintest::MemoryCanvas canvas = wintest::captureClient(pages()->GetSafeHwnd());
    ASSERT_TRUE(canvas.valid());
    inked[large ? 1 : 0] = InkedRows(canvas, caption);
  }
  EXPECT_GT(inked[0], 0);
  // Taller letters put ink into more rows, while a merely wider label would not change the count.
  EXPECT_GT(inked[1], inked[0]);
}

}  // namespace
