#include <afxwin.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <vector>

#include "testing/win32/win32/MemoryCanvas.h"
#include "testing/win32/win32/PixelAssertion.h"
#include "ui/foundation/CDovoGlobalData.h"
#include "ui/foundation/CDovoGlyphImages.h"
#include "ui/looks/office2007/tests/DcStateCheck.h"
#include "ui/looks/office2007/tests/RealStyleFixture.h"

namespace {

using PopupMenuPartsTest = RealStyleFixture;

constexpr SIZE kCanvas = {100, 24};
constexpr COLORREF kBlank = RGB(1, 2, 3);
const CRect kRect(4, 4, 96, 20);

std::vector<std::uint32_t> Draw(const std::function<void(CDC&)>& draw) { return DrawnPixels(kCanvas, kBlank, draw); }

TEST_F(PopupMenuPartsTest, TearOffCaptionShowsTheTearGlyphOverTheHighlightWhenActive) {
  for (const Style& style : kStyles) {
    CDovoVisualManager2007* look = MakeCurrent(style.index);
    ASSERT_NE(look, nullptr);
    ASSERT_GT(look->m_imgToolBarTear.GetCount(), 0) << style.name;
    for (BOOL active : {FALSE, TRUE}) {
      SCOPED_TRACE(testing::Message() << style.name << " active " << active);
      const auto expected = Draw([&](CDC& dc) {
        dc.FillRect(kRect, &look->m_brBarBkgnd);
        if (active) look->m_ctrlMenuHighlighted[0].Draw(&dc, kRect);
        look->m_imgToolBarTear.DrawEx(&dc, kRect, 0, 1, 1);
      });
      EXPECT_EQ(Draw([&](CDC& dc) { look->OnDrawTearOffCaption(&dc, kRect, active); }), expected);
    }
  }
}

TEST_F(PopupMenuPartsTest, ScrollButtonTakesItsSkinFrameAndArrow) {
  CDovoVisualManager2007* look = MakeCurrent(CDovoVisualManager2007::kBlue);
  ASSERT_NE(look, nullptr);
  struct Case {
    BOOL down;
    BOOL highlighted;
    UINT glyph;
  };
  const Case cases[] = {{TRUE, FALSE, 0}, {TRUE, TRUE, 0}, {FALSE, FALSE, 7}, {FALSE, TRUE, 7}};
  for (const Case& test : cases) {
    SCOPED_TRACE(testing::Message() << "down " << test.down << " highlighted " << test.highlighted);
    CDovoControlRenderer& skin = (test.down && look->m_ctrlMenuScrollBtn[1].GetImages().GetCount() > 0)
                                     ? look->m_ctrlMenuScrollBtn[1]
                                     : look->m_ctrlMenuScrollBtn[0];
    const auto expected = Draw([&](CDC& dc) {
      skin.Draw(&dc, CRect(kRect.left, kRect.top - 1, kRect.right, kRect.bottom), test.highlighted ? 1 : 0);
      CDovoGlyphImages::DrawCentered(&dc, test.glyph, kRect);
    });
    EXPECT_NE(expected, Draw([](CDC&) {}));
    EXPECT_EQ(
        Draw([&](CDC& dc) { look->OnDrawMenuScrollButton(&dc, kRect, test.down, test.highlighted, FALSE, FALSE); }),
        expected);
  }
}

// Without its style the look paints these parts the classic way.
TEST_F(PopupMenuPartsTest, WithoutTheStyleTheClassicPartsAreDrawn) {
  CDovoVisualManager2007* look = MakeCurrent(CDovoVisualManager2007::kBlue);
  ASSERT_NE(look, nullptr);
  look->m_bLoaded = FALSE;
  for (BOOL active : {FALSE, TRUE}) {
    wintest::MemoryCanvas canvas(kCanvas);
    CDC& dc = *CDC::FromHandle(canvas.dc());
    ExpectDcKept(dc, [&] { look->OnDrawTearOffCaption(&dc, kRect, active); });
    EXPECT_TRUE(wintest::pixelIs(canvas, kRect.left, kRect.top, dovoGlobalData.m_colorBarFace));
    EXPECT_TRUE(wintest::pixelIs(canvas, kRect.left + 2, kRect.top + 1,
                                 active ? dovoGlobalData.m_colorActiveCaption : dovoGlobalData.m_colorInactiveCaption));
  }
  wintest::MemoryCanvas canvas(kCanvas);
  CDC& dc = *CDC::FromHandle(canvas.dc());
  ExpectDcKept(dc, [&] { look->OnDrawMenuScrollButton(&dc, kRect, TRUE, TRUE, FALSE, FALSE); });
  EXPECT_TRUE(wintest::pixelIs(canvas, kRect.left + 1, kRect.top - 2, dovoGlobalData.m_colorBarFace));
  EXPECT_TRUE(wintest::pixelIs(canvas, kRect.left, kRect.top, dovoGlobalData.m_colorBarHighlight));
  EXPECT_TRUE(wintest::pixelIs(canvas, kRect.right - 1, kRect.bottom - 1, dovoGlobalData.m_colorBarShadow));
  look->m_bLoaded = TRUE;
}

}  // namespace
