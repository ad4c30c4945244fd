/*
 * Checks how the VS2008 look draws auto-hide button borders with and without the TAB theme. The
 * fixture scripts which theme classes open, then makes the look; ScriptedTheme records the theme
 * calls and paints a known fill colour. Themed buttons are checked by call and by pixel count,
 * unthemed ones by the polyline recorded in a metafile.
 */
#include <afxwin.h>
#include <gtest/gtest.h>
#include <vssym32.h>

#include <memory>
#include <vector>

#include "ui/docking/CDovoAutoHideButton.h"
#include "ui/looks/classic/tests/EmfRecording.h"
#include "ui/looks/core/tests/ScriptedTheme.h"
#include "ui/looks/vs/tests/VS2008LookFixture.h"

namespace {

constexpr COLORREF kBlack = RGB(0, 0, 0);

class VS2008AutoHideTest : public VS2008LookTest {
 protected:
  void SetUp() override {
    VS2008LookTest::SetUp();
    ScriptedTheme::Current().Reset({L"TAB"});
    // Made after the Reset, so the look finds the TAB theme when it opens its themes. A plain
    // member would be constructed before SetUp runs.
    m_look = std::make_unique<ScriptedThemeLook<SchemeVS2008Look>>();
  }

  std::unique_ptr<ScriptedThemeLook<SchemeVS2008Look>> m_look;
};

// With the TAB theme the whole button is a theme tab; the side strips draw
// it lying down, turned into place.
TEST_F(VS2008AutoHideTest, ButtonsAreThemeTabsInEveryAlignment) {
  // For the side strips the painted rectangle has width and height swapped and starts at the
  // origin: a button 20 wide and 60 high is drawn as 60 by 20, then turned. The right case adds
  // border bits, which must not disturb the alignment.
  const struct {
    const char* name;
    DWORD alignment;
    BOOL highlighted;
    CRect rect;
    CRect painted;
    int state;
  } cases[] = {
      {"bottom", CBRS_ALIGN_BOTTOM, FALSE, CRect(5, 10, 65, 30), CRect(5, 10, 65, 30), TIS_NORMAL},
      {"bottom, highlighted", CBRS_ALIGN_BOTTOM, TRUE, CRect(5, 10, 65, 30), CRect(5, 10, 65, 30), TIS_HOT},
      {"top", CBRS_ALIGN_TOP, FALSE, CRect(5, 10, 65, 30), CRect(5, 10, 65, 30), TIS_NORMAL},
      {"left", CBRS_ALIGN_LEFT, FALSE, CRect(5, 10, 25, 70), CRect(0, 0, 60, 20), TIS_NORMAL},
      {"right, highlighted", CBRS_ALIGN_RIGHT | CBRS_BORDER_ANY, TRUE, CRect(5, 10, 25, 70), CRect(0, 0, 60, 20),
       TIS_HOT},
  };
  for (const auto& test : cases) {
    SCOPED_TRACE(test.name);
    CDovoAutoHideButton button;
    button.SetAlignment(test.alignment);
    button.SetHighlighted(test.highlighted);
    // Leaves just this round's drawing in the list, so the count of one holds for each case.
    ScriptedTheme::Current().calls.clear();
    wintest::MemoryCanvas canvas({80, 80});
    m_look->OnDrawAutoHideButtonBorder(DC(canvas), test.rect, CRect(1, 1, 1, 1), &button);
    ASSERT_EQ(ScriptedTheme::Current().calls.size(), 1u);
    const ScriptedThemeCall& call = ScriptedTheme::Current().calls[0];
    EXPECT_EQ(call.themeClass, L"TAB");
    EXPECT_EQ(call.part, TABP_TABITEM);
    EXPECT_EQ(call.state, test.state);
    EXPECT_EQ(call.rect, test.painted);
    EXPECT_EQ(canvas.countPixels(ScriptedTheme::kFill, test.rect), test.rect.Width() * test.rect.Height());
    // The same count over the whole canvas, 60 * 20 = 1200 pixels, means nothing was painted
    // outside the button.
    EXPECT_EQ(canvas.countPixels(ScriptedTheme::kFill, RECT{0, 0, 80, 80}), test.rect.Width() * test.rect.Height());
  }
}

// Without the TAB theme, or in the fallback, the button keeps the VS2005
// look's chamfered outline, open towards the strip's edge.
TEST_F(VS2008AutoHideTest, WithoutTheTabThemeButtonsHaveTheChamferedOutline) {
  CDovoAutoHideButton button;
  button.SetAlignment(CBRS_ALIGN_TOP);
  // For a 60 by 20 button the last pixel is (59, 19). The line starts and ends at y = 0, leaving
  // the top open, and cuts the lower corners by two pixels, as from (59, 17) to (57, 19).
  const std::vector<POINT> expected = {{59, 0}, {59, 17}, {57, 19}, {2, 19}, {0, 17}, {0, 0}};
  for (int variant = 0; variant < 2; ++variant) {
    SCOPED_TRACE(variant == 0 ? "no theme" : "256 colours");
    if (variant == 0) {
      ScriptedTheme::Current().Reset({});
      // The look holds the theme it opened earlier, so it must open its themes again to notice
      // that TAB is gone.
      m_look->Reopen();
    } else {
      dovoGlobalData.m_bitsPerPixel = 8;
    }
    ScriptedTheme::Current().calls.clear();
    const EmfRecording recording(
        [&](CDC& dc) { m_look->OnDrawAutoHideButtonBorder(&dc, CRect(0, 0, 60, 20), CRect(1, 1, 1, 1), &button); });
    EXPECT_TRUE(ScriptedTheme::Current().calls.empty());
    const auto lines = recording.Polylines();
    ASSERT_EQ(lines.size(), 1u);
    // Stops the test on a wrong length, so the loop does not index past the recorded points.
    ASSERT_EQ(lines[0].size(), expected.size());
    for (size_t i = 0; i < expected.size(); ++i) {
      EXPECT_EQ(lines[0][i].x, expected[i].x) << i;
      EXPECT_EQ(lines[0][i].y, expected[i].y) << i;
    }
  }
}

}  // namespace
