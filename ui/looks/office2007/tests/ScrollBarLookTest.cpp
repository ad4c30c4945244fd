/*
 * Checks how the 2007 look paints scroll bar tracks, arrow buttons and thumbs by drawing into a
 * memory canvas and reading pixels back. Tests of skin choice use a FrameOracle's look and decode
 * a pixel into skin name, frame and part, with part 0 at the top left, 4 in the middle and 8 at
 * the bottom right. The glyph test and the one for a style not in force take a real style from the
 * fixture and compare whole canvases instead. The bar object just carries state; no window is
 * created for it.
 */
#include <afxwin.h>
#include <gtest/gtest.h>

#include "testing/win32/win32/MemoryCanvas.h"
#include "ui/controls/CDovoScrollBar.h"
#include "ui/foundation/CDovoGlyphImages.h"
#include "ui/looks/office2007/tests/DcSnapshot.h"
#include "ui/looks/office2007/tests/FrameOracle.h"
#include "ui/looks/office2007/tests/RealStyleFixture.h"
#include "ui/looks/office2007/tests/SamePixels.h"

namespace {

using ScrollBarLookTest = RealStyleFixture;
using Part = FrameOracle::Part;

constexpr SIZE kCanvas = {60, 40};

// A scroll bar in a state; the bar sets these itself.
struct StateScrollBar : CDovoScrollBar {
  StateScrollBar(int visualStyle, BOOL hot) {
    m_nVisualStyle = visualStyle;
    m_bHot = hot;
  }
};

// The skin name of a bar's orientation and visual style: style 2 takes the first of each pair.
std::string Skin(const char* kind, BOOL horz, int visualStyle) {
  // Skin("BACK", TRUE, 2) gives SB_H_BACK_1, while styles 1 and 3 both give SB_H_BACK_2.
  return std::string("SB_") + (horz ? "H_" : "V_") + kind + (visualStyle == 2 ? "_1" : "_2");
}

// Runs the twelve combinations of orientation, style and pressed state, so the frame is shown to
// follow the pressed flag alone. The sampled centre, (29, 12), lies in the stretched middle part,
// 4.
TEST_F(ScrollBarLookTest, TrackTakesTheBackSkinOfTheBarsStyleAndFrameOneWhenPressed) {
  FrameOracle oracle;
  CDovoVisualManager2007* look = oracle.MakeCurrent();
  ASSERT_NE(look, nullptr);
  const CRect track(4, 4, 54, 21);
  for (BOOL horz : {TRUE, FALSE}) {
    for (int visualStyle : {1, 2, 3}) {
      for (BOOL pressed : {FALSE, TRUE}) {
        SCOPED_TRACE(testing::Message() << "horz " << horz << " style " << visualStyle << " pressed " << pressed);
        StateScrollBar bar(visualStyle, FALSE);
        wintest::MemoryCanvas canvas(kCanvas);
        CDC& dc = *CDC::FromHandle(canvas.dc());
        look->OnScrollBarFillBackground(&dc, &bar, track, horz, FALSE, pressed, TRUE, FALSE);
        EXPECT_EQ(oracle.Decode(dc.GetPixel(track.CenterPoint())),
                  (Part{Skin("BACK", horz, visualStyle), pressed ? 1 : 0, 4}));
      }
    }
  }
}

// Disabled comes first, then pressed, highlighted and the bar's own hot flag: all but disabled set
// gives frame 3, highlighted on a hot bar gives 2, and a hot bar alone gives 1. A disabled button
// has no item, so both sampled pixels show the track.
TEST_F(ScrollBarLookTest, ArrowButtonItemFrameFollowsPressedThenHotThenTheBarsHotFlag) {
  struct Case {
    const char* name;
    FrameOracle::Type type;
    BOOL highlighted, pressed, barHot, disabled;
    // The top left pixel of the button: the track's skin (one stretched part) when the item sits a pixel in.
    Part corner;
    // A pixel one row in from the top.
    Part inner;
  };
  const Case cases[] = {
      {"idle", FrameOracle::kType20, FALSE, FALSE, FALSE, FALSE, {"SB_H_BACK_2", 0, 4}, {"SB_H_ITEM_2", 0, 0}},
      {"bar hot", FrameOracle::kType20, FALSE, FALSE, TRUE, FALSE, {"SB_H_BACK_2", 0, 4}, {"SB_H_ITEM_2", 1, 0}},
      {"highlighted", FrameOracle::kType20, TRUE, FALSE, TRUE, FALSE, {"SB_H_BACK_2", 0, 4}, {"SB_H_ITEM_2", 2, 0}},
      {"pressed", FrameOracle::kType20, FALSE, TRUE, FALSE, FALSE, {"SB_H_BACK_2", 0, 4}, {"SB_H_ITEM_2", 3, 0}},
      {"pressed and hot", FrameOracle::kType20, TRUE, TRUE, TRUE, FALSE, {"SB_H_BACK_2", 0, 4}, {"SB_H_ITEM_2", 3, 0}},
      {"disabled", FrameOracle::kType20, TRUE, TRUE, TRUE, TRUE, {"SB_H_BACK_2", 0, 4}, {"SB_H_BACK_2", 0, 4}},
      // Type 10 skins fill the whole button.
      {"type 10 pressed", FrameOracle::kType10, TRUE, TRUE, FALSE, FALSE, {"SB_H_ITEM_2", 3, 0}, {"SB_H_ITEM_2", 3, 0}},
  };
  FrameOracle oracle;
  const CRect button(4, 4, 21, 21);
  for (const Case& test : cases) {
    SCOPED_TRACE(test.name);
    // The skin type differs between cases, so the look is made current again for each one before
    // anything is drawn.
    CDovoVisualManager2007* look = oracle.MakeCurrent(test.type);
    ASSERT_NE(look, nullptr);
    StateScrollBar bar(1, test.barHot);
    wintest::MemoryCanvas canvas(kCanvas);
    CDC& dc = *CDC::FromHandle(canvas.dc());
    look->OnScrollBarDrawButton(&dc, &bar, button, TRUE, test.highlighted, test.pressed, TRUE, test.disabled);
    EXPECT_EQ(oracle.Decode(dc.GetPixel(button.TopLeft())), test.corner);
    EXPECT_EQ(oracle.Decode(dc.GetPixel(button.left, button.top + 1)), test.inner);
  }
}

// Here the inset runs sideways: the item starts at column 5 of a button that spans columns 4 to
// 20. The track stays visible at column 4 and at the bottom right pixel, (20, 20).
TEST_F(ScrollBarLookTest, VerticalButtonsLoseAColumnOnEachSide) {
  FrameOracle oracle;
  CDovoVisualManager2007* look = oracle.MakeCurrent();
  ASSERT_NE(look, nullptr);
  StateScrollBar bar(2, FALSE);
  const CRect button(4, 4, 21, 21);
  wintest::MemoryCanvas canvas(kCanvas);
  CDC& dc = *CDC::FromHandle(canvas.dc());
  look->OnScrollBarDrawButton(&dc, &bar, button, FALSE, FALSE, FALSE, FALSE, FALSE);
  EXPECT_EQ(oracle.Decode(dc.GetPixel(button.left, button.top + 1)), (Part{"SB_V_BACK_1", 0, 3}));
  EXPECT_EQ(oracle.Decode(dc.GetPixel(button.left + 1, button.top + 1)), (Part{"SB_V_ITEM_1", 0, 0}));
  EXPECT_EQ(oracle.Decode(dc.GetPixel(button.right - 1, button.bottom - 1)), (Part{"SB_V_BACK_1", 0, 8}));
}

// A thumb 15 rows high keeps 13 after its inset, 5 more than the grip's 8, so the grip shows. With
// 14 rows the spare is 12 - 8 = 4, and with 12 columns it is also 4, which is not enough.
TEST_F(ScrollBarLookTest, ThumbShowsItsGripOnlyWithMoreThanFourPixelsToSpareEachWay) {
  struct Case {
    const char* name;
    CRect thumb;  // horizontal: the grip is 8 by 8 and the thumb loses a row above and below
    BOOL highlighted, pressed, disabled;
    // One pixel right of and below the thumb's centre; in a small thumb that is already its skin's edge.
    Part centre;
  };
  const Case cases[] = {
      {"room for the grip", CRect(4, 4, 44, 19), FALSE, FALSE, FALSE, {"SB_H_THUMB_ICON_2", 0, 4}},
      {"hot", CRect(4, 4, 44, 19), TRUE, FALSE, FALSE, {"SB_H_THUMB_ICON_2", 1, 4}},
      {"pressed and hot", CRect(4, 4, 44, 19), TRUE, TRUE, FALSE, {"SB_H_THUMB_ICON_2", 2, 4}},
      {"one row short", CRect(4, 4, 44, 18), FALSE, FALSE, FALSE, {"SB_H_THUMB_BACK_2", 0, 7}},
      {"one column short", CRect(4, 4, 16, 19), TRUE, FALSE, FALSE, {"SB_H_THUMB_BACK_2", 1, 5}},
      {"disabled", CRect(4, 4, 44, 19), TRUE, TRUE, TRUE, {"SB_H_BACK_2", 0, 4}},
  };
  FrameOracle oracle;
  CDovoVisualManager2007* look = oracle.MakeCurrent();
  ASSERT_NE(look, nullptr);
  for (const Case& test : cases) {
    SCOPED_TRACE(test.name);
    // The bar is hot in every case, yet the first case expects frame 0: the thumb follows the
    // flags passed in, not the bar's.
    StateScrollBar bar(1, TRUE);
    wintest::MemoryCanvas canvas(kCanvas);
    CDC& dc = *CDC::FromHandle(canvas.dc());
    look->OnScrollBarDrawThumb(&dc, &bar, test.thumb, TRUE, test.highlighted, test.pressed, test.disabled);
    const CPoint centre = test.thumb.CenterPoint() + CPoint(1, 1);
    EXPECT_EQ(oracle.Decode(dc.GetPixel(centre)), test.centre);
  }
}

// Rebuilds the expected button layer by layer from the look's own skins. Light gray is expected
// for the black style with visual style 2 and an idle bar; a hot bar or visual style 1 brings the
// black variant back.
TEST_F(ScrollBarLookTest, ArrowGlyphIsCentredInTheVariantOfTheBarsState) {
  struct Case {
    const char* name;
    int style;
    int visualStyle;
    BOOL barHot, disabled, horz, first;
    UINT glyph;
    int variant;
  };
  const Case cases[] = {
      {"blue left", CDovoVisualManager2007::kBlue, 2, FALSE, FALSE, TRUE, TRUE, 21, CDovoGlyphImages::kBlack},
      {"blue right disabled", CDovoVisualManager2007::kBlue, 2, FALSE, TRUE, TRUE, FALSE, 20, CDovoGlyphImages::kGray},
      {"black idle style 2 up", CDovoVisualManager2007::kBlack, 2, FALSE, FALSE, FALSE, TRUE, 24,
       CDovoGlyphImages::kLightGray},
      {"black hot style 2 down", CDovoVisualManager2007::kBlack, 2, TRUE, FALSE, FALSE, FALSE, 13,
       CDovoGlyphImages::kBlack},
      {"black idle style 1", CDovoVisualManager2007::kBlack, 1, FALSE, FALSE, FALSE, FALSE, 13,
       CDovoGlyphImages::kBlack},
  };
  const CRect button(4, 4, 21, 21);
  for (const Case& test : cases) {
    SCOPED_TRACE(test.name);
    CDovoVisualManager2007* look = MakeCurrent(test.style);
    ASSERT_NE(look, nullptr);
    StateScrollBar bar(test.visualStyle, test.barHot);
    wintest::MemoryCanvas drawn(kCanvas), expected(kCanvas);
    CDC& dc = *CDC::FromHandle(drawn.dc());
    const DcSnapshot before(dc);
    look->OnScrollBarDrawButton(&dc, &bar, button, test.horz, FALSE, FALSE, test.first, test.disabled);
    EXPECT_TRUE(DcSnapshot(dc) == before);

    const int orientation = test.horz ? 0 : 1, skin = test.visualStyle == 2 ? 0 : 1;
    CDC& expectedDc = *CDC::FromHandle(expected.dc());
    look->m_ctrlScrollBar_Back[orientation][skin].Draw(&expectedDc, button, 0);
    CRect inner = button;
    // Item and glyph share the inset rectangle. A disabled button has no item, and its glyph is
    // centred in the full button.
    if (!test.disabled) {
      test.horz ? inner.DeflateRect(0, 1) : inner.DeflateRect(1, 0);
      look->m_ctrlScrollBar_Item[orientation][skin].Draw(&expectedDc, inner, test.barHot ? 1 : 0);
    }
    // Compared before the glyph is added to the expected canvas: without this difference, the
    // final match would also hold for a glyph that leaves no mark.
    EXPECT_FALSE(SamePixels(drawn, expected)) << "no glyph";
    CDovoGlyphImages::DrawCentered(&expectedDc, test.glyph, inner, test.variant);
    EXPECT_TRUE(SamePixels(drawn, expected));
  }
}

TEST_F(ScrollBarLookTest, DrawsNothingWhileTheStyleIsNotInForce) {
  CDovoVisualManager2007* look = MakeCurrent(CDovoVisualManager2007::kBlue);
  ASSERT_NE(look, nullptr);
  // Only the flag is cleared, after the style was made current, so each drawing method has to heed
  // the flag itself. The calls pass highlighted and pressed states, and the canvas must still
  // equal an untouched one.
  look->m_bLoaded = FALSE;
  StateScrollBar bar(2, TRUE);
  const CRect rect(4, 4, 44, 21);
  wintest::MemoryCanvas blank(kCanvas), drawn(kCanvas);
  CDC& dc = *CDC::FromHandle(drawn.dc());
  look->OnScrollBarFillBackground(&dc, &bar, rect, TRUE, TRUE, TRUE, TRUE, FALSE);
  look->OnScrollBarDrawButton(&dc, &bar, rect, TRUE, TRUE, TRUE, TRUE, FALSE);
  look->OnScrollBarDrawThumb(&dc, &bar, rect, TRUE, TRUE, TRUE, FALSE);
  EXPECT_TRUE(SamePixels(blank, drawn));
}

}  // namespace
