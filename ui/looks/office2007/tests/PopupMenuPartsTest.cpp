/*
 * Tests how popup menu parts are painted: the tear-off caption, the scroll button and the show-all
 * entry. The skinned tests draw each part twice on equal canvases, once by hand from the look's
 * skins, brushes and glyphs and once through the look's own method, then compare all pixels. They
 * need MakeCurrent first, because the skins belong to the look it returns. The classic test builds
 * a plain manager instead and probes single pixels against the global colours.
 */
#include <afxwin.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <utility>
#include <vector>

#include "testing/win32/win32/MemoryCanvas.h"
#include "testing/win32/win32/PixelAssertion.h"
#include "ui/foundation/CDovoGlobalData.h"
#include "ui/foundation/CDovoGlyphImages.h"
#include "ui/looks/office2007/SkinHasImage.h"
#include "ui/looks/office2007/tests/DcStateCheck.h"
#include "ui/looks/office2007/tests/RealStyleFixture.h"

namespace {

using PopupMenuPartsTest = RealStyleFixture;

constexpr SIZE kCanvas = {100, 24};
constexpr COLORREF kBlank = RGB(1, 2, 3);
// Leaves a margin of 4 pixels on every side of the 100 by 24 canvas, so paint that strays outside
// the rectangle still lands on the canvas and shows up in a comparison.
const CRect kRect(4, 4, 96, 20);

// Expected and actual pictures both pass through here with the same size and blank colour, so a
// difference can only come from the drawing itself.
std::vector<std::uint32_t> Draw(const std::function<void(CDC&)>& draw) { return DrawnPixels(kCanvas, kBlank, draw); }

TEST_F(PopupMenuPartsTest, TearOffCaptionShowsTheTearGlyphOverTheHighlightWhenActive) {
  for (const Style& style : kStyles) {
    CDovoVisualManager2007* look = MakeCurrent(style.index);
    ASSERT_NE(look, nullptr);
    // With an empty strip the comparison would say nothing about the glyph.
    ASSERT_GT(look->m_imgToolBarTear.GetCount(), 0) << style.name;
    for (BOOL active : {FALSE, TRUE}) {
      SCOPED_TRACE(testing::Message() << style.name << " active " << active);
      const auto expected = Draw([&](CDC& dc) {
        // The layers go from back to front: bar background, highlight if active, glyph last. In
        // another order the fill would cover what was drawn before it.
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
  // The glyph follows the direction alone, 0 for down and 7 for up. The highlight only changes the
  // skin frame chosen below.
  const Case cases[] = {{TRUE, FALSE, 0}, {TRUE, TRUE, 0}, {FALSE, FALSE, 7}, {FALSE, TRUE, 7}};
  for (const Case& test : cases) {
    SCOPED_TRACE(testing::Message() << "down " << test.down << " highlighted " << test.highlighted);
    // The second scroll skin is optional. It serves the down button when it has an image;
    // otherwise the first skin serves both directions.
    CDovoControlRenderer& skin = (test.down && SkinHasImage(look->m_ctrlMenuScrollBtn[1]))
                                     ? look->m_ctrlMenuScrollBtn[1]
                                     : look->m_ctrlMenuScrollBtn[0];
    const auto expected = Draw([&](CDC& dc) {
      // The skin starts one row higher than the rectangle, at row 3 instead of 4, while the arrow
      // stays centred in the rectangle as given.
      skin.Draw(&dc, CRect(kRect.left, kRect.top - 1, kRect.right, kRect.bottom), test.highlighted ? 1 : 0);
      CDovoGlyphImages::DrawCentered(&dc, test.glyph, kRect);
    });
    // Two blank canvases would also be equal, so the expected picture must first differ from an
    // empty one.
    EXPECT_NE(expected, Draw([](CDC&) {}));
    EXPECT_EQ(
        Draw([&](CDC& dc) { look->OnDrawMenuScrollButton(&dc, kRect, test.down, test.highlighted, FALSE, FALSE); }),
        expected);
  }
}

TEST_F(PopupMenuPartsTest, ShowAllEntryDrawsTheCentredInteriorOfItsSkinWhenTheStyleHasOne) {
  for (const Style& style : kStyles) {
    CDovoVisualManager2007* look = MakeCurrent(style.index);
    ASSERT_NE(look, nullptr);
    // The shipped styles have no show-all skin: the toolbar button's frames stand in.
    CDovoControlRenderer& skin = look->m_ctrlMenuItemShowAll;
    ASSERT_FALSE(SkinHasImage(skin)) << style.name;
    ASSERT_TRUE(look->m_ctrlToolBarBtn.CopyTo(skin));
    ASSERT_TRUE(SkinHasImage(skin));
    // The height comes from the skin's image plus 6; the 20 passed in the size plays no part in
    // the expected value.
    EXPECT_EQ(look->GetShowAllMenuItemsHeight(nullptr, CSize(100, 20)), skin.GetParams().m_rectImage.Height() + 6)
        << style.name;
    // A pressed entry uses the regular frame 0; only the highlighted one moves to frame 1.
    const std::pair<CDovoVisualManager::CDovoButtonState, UINT> cases[] = {
        {CDovoVisualManager::ButtonsIsRegular, 0},
        {CDovoVisualManager::ButtonsIsPressed, 0},
        {CDovoVisualManager::ButtonsIsHighlighted, 1}};
    for (const auto& [state, frame] : cases) {
      SCOPED_TRACE(testing::Message() << style.name << " state " << state);
      const auto expected = Draw([&](CDC& dc) { skin.FillInterior(&dc, kRect, 1, 1, frame); });
      EXPECT_NE(expected, Draw([](CDC&) {}));
      EXPECT_EQ(Draw([&](CDC& dc) { look->OnDrawShowAllMenuItems(&dc, kRect, state); }), expected);
    }
  }
}

// The classic look paints these parts as plain fills and glyphs.
TEST(ClassicPopupMenuPartsTest, TearOffCaptionScrollButtonAndShowAllHeight) {
  CDovoVisualManager look(TRUE);
  for (BOOL active : {FALSE, TRUE}) {
    wintest::MemoryCanvas canvas(kCanvas);
    CDC& dc = *CDC::FromHandle(canvas.dc());
    ExpectDcKept(dc, [&] { look.OnDrawTearOffCaption(&dc, kRect, active); });
    // The corner keeps the bar face and the caption colour begins further in: the next check finds
    // it at (6, 5), two columns and one row inside.
    EXPECT_TRUE(wintest::pixelIs(canvas, kRect.left, kRect.top, dovoGlobalData.m_colorBarFace));
    EXPECT_TRUE(wintest::pixelIs(canvas, kRect.left + 2, kRect.top + 1,
                                 active ? dovoGlobalData.m_colorActiveCaption : dovoGlobalData.m_colorInactiveCaption));
  }
  wintest::MemoryCanvas canvas(kCanvas);
  CDC& dc = *CDC::FromHandle(canvas.dc());
  ExpectDcKept(dc, [&] { look.OnDrawMenuScrollButton(&dc, kRect, TRUE, TRUE, FALSE, FALSE); });
  // The button's face reaches above its rectangle: row 2 is tested although the rectangle starts
  // at row 4.
  EXPECT_TRUE(wintest::pixelIs(canvas, kRect.left + 1, kRect.top - 2, dovoGlobalData.m_colorBarFace));
  EXPECT_TRUE(wintest::pixelIs(canvas, kRect.left, kRect.top, dovoGlobalData.m_colorBarHighlight));
  // Right and bottom are exclusive in a CRect, so the last pixel inside is (95, 19).
  EXPECT_TRUE(wintest::pixelIs(canvas, kRect.right - 1, kRect.bottom - 1, dovoGlobalData.m_colorBarShadow));
  // Without skins the height is taken from the glyph size, again plus 6.
  EXPECT_EQ(look.GetShowAllMenuItemsHeight(nullptr, CSize(100, 20)), CDovoGlyphImages::Size().cy + 6);
}

}  // namespace
