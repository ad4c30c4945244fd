/*
 * Checks how the 2007 look paints the Outlook bar's page buttons, splitter and caption, by drawing
 * each on a small canvas and comparing pixels. Where a skin image is loaded, the expected pixels
 * come from drawing that skin directly; the tests then drop the skin with CleanUp and check the
 * painted fallback. The look's colour fields are overwritten with values of their own where a test
 * must tell which field was used.
 */
#include <afxwin.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <vector>

#include "testing/win32/win32/MemoryCanvas.h"
#include "testing/win32/win32/PixelAssertion.h"
#include "ui/foundation/CDovoDrawManager.h"
#include "ui/looks/office2007/tests/BarWindows.h"
#include "ui/looks/office2007/tests/DcStateCheck.h"
#include "ui/looks/office2007/tests/RealStyleFixture.h"

namespace {

using OutlookBarDrawingTest = RealStyleFixture;

constexpr SIZE kCanvas = {60, 30};
constexpr COLORREF kBlank = RGB(1, 2, 3);
const CRect kButton(0, 0, 60, 30);

std::vector<std::uint32_t> Draw(const std::function<void(CDC&)>& draw) { return DrawnPixels(kCanvas, kBlank, draw); }

// The canvas keeps red in bits 16 to 23, while a COLORREF keeps it in the lowest byte, so the
// channels are swapped here: 0x00010203 becomes RGB(1, 2, 3).
COLORREF At(const std::vector<std::uint32_t>& pixels, int x, int y) {
  const std::uint32_t value = pixels[y * kCanvas.cx + x];
  return RGB((value >> 16) & 0xFF, (value >> 8) & 0xFF, value & 0xFF);
}

struct PageButtonCase {
  const char* name;
  BOOL highlighted;
  BOOL pressed;
  UINT frame;
};

// The frame is highlighted plus twice pressed, and it also indexes the gradient shades of the test
// without a skin, so the order of both tables has to agree.
const PageButtonCase kPageButtons[] = {
    {"normal", FALSE, FALSE, 0},
    {"highlighted", TRUE, FALSE, 1},
    {"pressed", FALSE, TRUE, 2},
    {"pressed and highlighted", TRUE, TRUE, 3},
};

// Pressed wins over highlighted, so the last case expects the pressed colour although it has a
// frame of its own.
COLORREF PageTextColour(const CDovoVisualManager2007& look, const PageButtonCase& test) {
  if (test.pressed) return look.m_clrOutlookPageTextPressed;
  return test.highlighted ? look.m_clrOutlookPageTextHighlighted : look.m_clrOutlookPageTextNormal;
}

TEST_F(OutlookBarDrawingTest, PageButtonTakesTheSkinFrameAndTextColourOfItsState) {
  for (const Style& style : kStyles) {
    CDovoVisualManager2007* look = MakeCurrent(style.index);
    ASSERT_NE(look, nullptr);
    // Without an image the look paints a gradient instead, and there would be no frame to compare
    // with.
    ASSERT_NE(look->m_ctrlOutlookWndPageBtn.GetImages().GetImageWell(), nullptr) << style.name;
    // Distinct text colours show which one the state took.
    look->m_clrOutlookPageTextNormal = RGB(10, 0, 0);
    look->m_clrOutlookPageTextHighlighted = RGB(20, 0, 0);
    look->m_clrOutlookPageTextPressed = RGB(30, 0, 0);
    for (const PageButtonCase& test : kPageButtons) {
      SCOPED_TRACE(testing::Message() << style.name << " " << test.name);
      COLORREF text = kBlank;
      const auto drawn =
          Draw([&](CDC& dc) { look->OnFillOutlookPageButton(&dc, kButton, test.highlighted, test.pressed, text); });
      EXPECT_EQ(drawn, Draw([&](CDC& dc) { look->m_ctrlOutlookWndPageBtn.Draw(&dc, kButton, test.frame); }));
      EXPECT_EQ(text, PageTextColour(*look, test));
    }
  }
}

TEST_F(OutlookBarDrawingTest, PageButtonWithoutSkinIsAGradientOfTheOffice2003Colours) {
  CDovoVisualManager2007* look = MakeCurrent(CDovoVisualManager2007::kBlue);
  ASSERT_NE(look, nullptr);
  look->m_ctrlOutlookWndPageBtn.CleanUp();
  // Indexed by the frame of the case. A button that is pressed and highlighted runs from dark at
  // the top to light at the bottom, the reverse of the other three.
  const struct {
    COLORREF top;
    COLORREF bottom;
  } shades[] = {
      {look->m_clrBarGradientLight, look->m_clrBarGradientDark},
      {look->m_clrHighlightGradientLight, look->m_clrHighlightGradientDark},
      {look->m_clrHighlightCheckedGradientDark, look->m_clrHighlightCheckedGradientLight},
      {look->m_clrHighlightDnGradientLight, look->m_clrHighlightDnGradientDark},
  };
  for (const PageButtonCase& test : kPageButtons) {
    SCOPED_TRACE(test.name);
    COLORREF text = kBlank;
    const auto drawn =
        Draw([&](CDC& dc) { look->OnFillOutlookPageButton(&dc, kButton, test.highlighted, test.pressed, text); });
    EXPECT_TRUE(Near(At(drawn, 30, 0), shades[test.frame].top));
    EXPECT_TRUE(Near(At(drawn, 30, kButton.bottom - 1), shades[test.frame].bottom));
    EXPECT_EQ(text, PageTextColour(*look, test));
  }
}

TEST_F(OutlookBarDrawingTest, PageButtonBorderIsLightTopLeftAndToolbarLineBottomRight) {
  CDovoVisualManager2007* look = MakeCurrent(CDovoVisualManager2007::kBlue);
  ASSERT_NE(look, nullptr);
  CRect rect = kButton;
  const auto drawn = Draw([&](CDC& dc) { look->OnDrawOutlookPageButtonBorder(&dc, rect, TRUE, FALSE); });
  // The probes lie in the outermost columns, 0 and 59, and rows, 0 and 29, away from the corners
  // where two edges meet. The last one, in the middle, shows that the inside is left alone.
  EXPECT_EQ(At(drawn, 0, 15), dovoGlobalData.m_colorBtnHighlight);
  EXPECT_EQ(At(drawn, 30, 0), dovoGlobalData.m_colorBtnHighlight);
  EXPECT_EQ(At(drawn, 59, 15), look->m_clrToolBarBottomLine);
  EXPECT_EQ(At(drawn, 30, 29), look->m_clrToolBarBottomLine);
  EXPECT_EQ(At(drawn, 30, 15), kBlank);
}

TEST_F(OutlookBarDrawingTest, SplitterIsItsSkinOrAShadedStripWithTheTearGlyph) {
  CDovoVisualManager2007* look = MakeCurrent(CDovoVisualManager2007::kBlue);
  ASSERT_NE(look, nullptr);
  const CRect rect(0, 5, 60, 15);
  // A style without this skin goes straight to the painted strip; with one, the skin is checked
  // first and then dropped so that both ways are covered.
  if (look->m_ctrlOutlookSplitter.GetImages().GetImageWell() != nullptr) {
    EXPECT_EQ(Draw([&](CDC& dc) { look->OnDrawOutlookBarSplitter(&dc, rect); }),
              Draw([&](CDC& dc) { look->m_ctrlOutlookSplitter.Draw(&dc, rect, 0); }));
    look->m_ctrlOutlookSplitter.CleanUp();
  }
  ASSERT_GT(look->m_imgToolBarTear.GetCount(), 0);
  const auto drawn = Draw([&](CDC& dc) { look->OnDrawOutlookBarSplitter(&dc, rect); });
  LOGPEN line = {};
  ASSERT_NE(look->m_penToolBarBottomLine.GetLogPen(&line), 0);
  // The strip covers rows 5 to 14, so the pen's lines are its first and last rows and row 15 must
  // stay blank.
  EXPECT_EQ(At(drawn, 2, 5), line.lopnColor);
  EXPECT_EQ(At(drawn, 2, 14), line.lopnColor);
  EXPECT_TRUE(Near(At(drawn, 2, 6), look->m_clrCaptionBarGradientLight, 30));
  EXPECT_EQ(At(drawn, 2, 15), kBlank);
  // The tear glyph sits in the middle, one pixel low.
  const auto withoutGlyph = Draw([&](CDC& dc) {
    CDovoDrawManager(dc).FillGradient(rect, look->m_clrCaptionBarGradientDark, look->m_clrCaptionBarGradientLight);
  });
  EXPECT_EQ(At(drawn, 2, 10), At(withoutGlyph, 2, 10));
  // Column 2 is clear of the glyph and must match the bare gradient. Only rows 6 to 13 are
  // compared here, since the lines in rows 5 and 14 differ from the gradient even when no glyph is
  // drawn.
  EXPECT_NE(std::vector<std::uint32_t>(drawn.begin() + 6 * kCanvas.cx, drawn.begin() + 14 * kCanvas.cx),
            std::vector<std::uint32_t>(withoutGlyph.begin() + 6 * kCanvas.cx, withoutGlyph.begin() + 14 * kCanvas.cx));
}

TEST_F(OutlookBarDrawingTest, CaptionIsTheOffice2003FillWithTheStyleTextColour) {
  CDovoVisualManager2007* look = MakeCurrent(CDovoVisualManager2007::kBlue);
  ASSERT_NE(look, nullptr);
  look->m_clrOutlookCaptionTextNormal = RGB(40, 50, 60);
  for (const BOOL loaded : {TRUE, FALSE}) {
    SCOPED_TRACE(loaded ? "loaded" : "unloaded");
    look->m_bLoaded = loaded;
    COLORREF text = kBlank;
    COLORREF office2003Text = kBlank;
    // The qualified call runs the 2003 code on the same look. Each call has its own text variable,
    // so the 2003 colour cannot hide what the 2007 call wrote; only a loaded style replaces that
    // colour with its own.
    EXPECT_EQ(Draw([&](CDC& dc) { look->OnFillOutlookBarCaption(&dc, kButton, text); }), Draw([&](CDC& dc) {
                look->CDovoVisualManager2003::OnFillOutlookBarCaption(&dc, kButton, office2003Text);
              }));
    EXPECT_EQ(text, loaded ? RGB(40, 50, 60) : office2003Text);
  }
}

}  // namespace
