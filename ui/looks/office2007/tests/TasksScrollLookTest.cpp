/*
 * Rebuilds a task pane scroll button from its parts, the skin frame and then the glyph, and
 * demands that the 2007 look's own drawing match it pixel for pixel. This is repeated for every
 * style, cold and hot, with two different glyphs.
 */
#include <afxwin.h>
#include <gtest/gtest.h>

#include "testing/win32/win32/MemoryCanvas.h"
#include "ui/foundation/CDovoGlyphImages.h"
#include "ui/looks/office2007/tests/DcSnapshot.h"
#include "ui/looks/office2007/tests/RealStyleFixture.h"
#include "ui/looks/office2007/tests/SamePixels.h"

namespace {

using TasksScrollLookTest = RealStyleFixture;

constexpr SIZE kCanvas = {60, 30};
const CRect kButton(5, 10, 55, 24);

TEST_F(TasksScrollLookTest, ScrollButtonsAreTheSkinFrameOneTallerWithTheGlyphCentred) {
  for (const Style& style : kStyles) {
    CDovoVisualManager2007* look = MakeCurrent(style.index);
    ASSERT_NE(look, nullptr) << style.name;
    // Frame 0 is the cold button and frame 1 the hot one.
    ASSERT_GE(look->m_ctrlTaskScrollBtn.GetFrameCount(), 2) << style.name;
    wintest::MemoryCanvas cold(kCanvas), hotFrame(kCanvas);
    look->m_ctrlTaskScrollBtn.Draw(CDC::FromHandle(cold.dc()), kButton, 0);
    look->m_ctrlTaskScrollBtn.Draw(CDC::FromHandle(hotFrame.dc()), kButton, 1);
    EXPECT_FALSE(SamePixels(cold, hotFrame)) << style.name << ": the frames must differ for the check to tell them";
    for (BOOL hot : {FALSE, TRUE}) {
      for (UINT glyph : {0u, 7u}) {
        wintest::MemoryCanvas drawn(kCanvas);
        CDC& dc = *CDC::FromHandle(drawn.dc());
        const DcSnapshot before(dc);
        look->OnDrawScrollButtons(&dc, kButton, 1, glyph, hot);
        EXPECT_TRUE(DcSnapshot(dc) == before) << style.name;

        wintest::MemoryCanvas skinOnly(kCanvas);
        CDC& skinDc = *CDC::FromHandle(skinOnly.dc());
        // The skin starts one row above the button, covering rows 9 to 23, 15 rows instead of 14.
        look->m_ctrlTaskScrollBtn.Draw(&skinDc, CRect(kButton.left, kButton.top - 1, kButton.right, kButton.bottom),
                                       hot ? 1 : 0);
        // Compared before the glyph is added: if the two were equal already, the look would have
        // drawn no glyph.
        EXPECT_FALSE(SamePixels(drawn, skinOnly)) << style.name << ": no glyph";
        // Centred in the button itself, not in the taller skin rectangle.
        CDovoGlyphImages::DrawCentered(&skinDc, glyph, kButton);
        EXPECT_TRUE(SamePixels(drawn, skinOnly)) << style.name << " hot " << hot << " glyph " << glyph;
      }
    }
  }
}

}  // namespace
