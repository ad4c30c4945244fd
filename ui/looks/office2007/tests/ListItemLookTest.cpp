/*
 * Checks how list box, combo box, list control and tree items are filled under the 2007 look.
 * Where the ribbon button skin is expected, FrameOracle turns a pixel back into the image, frame
 * and part it came from, so those tests name skin parts instead of colours. The remaining tests
 * compare with the look's colour members, the global system colours or an untouched canvas. Two
 * tests clear m_bLoaded to reach the drawing used when no style is loaded.
 */
#include <afxwin.h>
#include <gtest/gtest.h>

#include "testing/win32/win32/MemoryCanvas.h"
#include "ui/looks/office2007/tests/DcSnapshot.h"
#include "ui/looks/office2007/tests/FrameOracle.h"
#include "ui/looks/office2007/tests/RealStyleFixture.h"
#include "ui/looks/office2007/tests/SamePixels.h"

namespace {

using ListItemLookTest = RealStyleFixture;
using Part = FrameOracle::Part;

constexpr SIZE kCanvas = {60, 40};
// COLORREF is unsigned, so -1 becomes 0xFFFFFFFF, which no RGB value equals because RGB leaves the
// top byte zero.
constexpr COLORREF kNoColour = static_cast<COLORREF>(-1);

enum class List { kListBox, kCombo };

// Lets one table of cases drive both kinds of list; the control pointer is null and the item index
// 0 in both calls.
COLORREF FillItem(CDovoVisualManager2007& look, List list, CDC& dc, const CRect& rect, BOOL focused, BOOL selected) {
  return list == List::kListBox ? look.OnFillListBoxItem(&dc, nullptr, 0, rect, focused, selected)
                                : look.OnFillComboBoxItem(&dc, nullptr, 0, rect, focused, selected);
}

TEST_F(ListItemLookTest, SelectedOrFocusedItemsTakeTheRibbonButtonSkinOnePixelIn) {
  struct Case {
    const char* name;
    List list;
    BOOL focused, selected;
    int frame;
  };
  // The frame follows the pair of flags and not the kind of list: 1 for selected and focused, 2
  // for selected alone, 0 for focused alone.
  const Case cases[] = {
      {"list selected and focused", List::kListBox, TRUE, TRUE, 1},
      {"list selected", List::kListBox, FALSE, TRUE, 2},
      {"list focused", List::kListBox, TRUE, FALSE, 0},
      {"combo selected and focused", List::kCombo, TRUE, TRUE, 1},
      {"combo selected", List::kCombo, FALSE, TRUE, 2},
      {"combo focused", List::kCombo, TRUE, FALSE, 0},
  };
  FrameOracle oracle;
  CDovoVisualManager2007* look = oracle.MakeCurrent();
  ASSERT_NE(look, nullptr);
  // As high as the skin's image, so that both lists draw it.
  const CRect item(4, 4, 54, 4 + look->m_ctrlRibbonBtn[0].GetParams().m_rectImage.Height() + 2);
  for (const Case& test : cases) {
    SCOPED_TRACE(test.name);
    wintest::MemoryCanvas canvas(kCanvas), blank(kCanvas);
    CDC& dc = *CDC::FromHandle(canvas.dc());
    const DcSnapshot before(dc);
    EXPECT_EQ(FillItem(*look, test.list, dc, item, test.focused, test.selected), look->m_clrToolBarBtnTextHighlighted);
    EXPECT_TRUE(DcSnapshot(dc) == before);
    // The item's first row must stay as on a blank canvas, because the skin starts one pixel
    // lower.
    EXPECT_EQ(dc.GetPixel(item.TopLeft()), CDC::FromHandle(blank.dc())->GetPixel(item.TopLeft()));
    // One row down is the skin's own top left corner, part 0; the centre of the item must come
    // from part 4 of the same frame.
    EXPECT_EQ(oracle.Decode(dc.GetPixel(item.left, item.top + 1)), (Part{"RB_BTN_NORMAL_S", test.frame, 0}));
    EXPECT_EQ(oracle.Decode(dc.GetPixel(item.CenterPoint())), (Part{"RB_BTN_NORMAL_S", test.frame, 4}));
  }
}

TEST_F(ListItemLookTest, AnIdleListBoxItemDrawsNothingAndKeepsTheListsText) {
  FrameOracle oracle;
  CDovoVisualManager2007* look = oracle.MakeCurrent();
  ASSERT_NE(look, nullptr);
  wintest::MemoryCanvas canvas(kCanvas), blank(kCanvas);
  CDC& dc = *CDC::FromHandle(canvas.dc());
  EXPECT_EQ(look->OnFillListBoxItem(&dc, nullptr, 3, CRect(4, 4, 54, 30), FALSE, FALSE), kNoColour);
  EXPECT_TRUE(SamePixels(canvas, blank));
}

TEST_F(ListItemLookTest, AnIdleComboItemGetsTheWindowBrushAndWindowText) {
  FrameOracle oracle;
  CDovoVisualManager2007* look = oracle.MakeCurrent();
  ASSERT_NE(look, nullptr);
  const CRect item(4, 4, 54, 30);
  wintest::MemoryCanvas canvas(kCanvas);
  CDC& dc = *CDC::FromHandle(canvas.dc());
  // A colour unlikely to be the window colour, so that both the filled pixels and the untouched
  // ones can be told apart.
  dc.FillSolidRect(0, 0, kCanvas.cx, kCanvas.cy, RGB(1, 2, 3));
  EXPECT_EQ(look->OnFillComboBoxItem(&dc, nullptr, 0, item, FALSE, FALSE), dovoGlobalData.m_colorWindowText);
  // The last probe is the item's last pixel, (53, 29), since right and bottom are exclusive.
  for (const CPoint& probe : {item.TopLeft(), item.CenterPoint(), CPoint(item.right - 1, item.bottom - 1)}) {
    EXPECT_EQ(dc.GetPixel(probe), dovoGlobalData.m_colorWindow);
  }
  // The pixel at (54, 30) is just outside the item and must keep the colour laid down before the
  // call.
  EXPECT_EQ(dc.GetPixel(item.right, item.bottom), RGB(1, 2, 3));
}

TEST_F(ListItemLookTest, ItemsTooLowForTheSkinAreFramedFillsInTheComboColours) {
  struct Case {
    const char* name;
    List list;
    int height;  // before losing a pixel above and below
    BOOL selected;
    bool skin;
  };
  FrameOracle oracle;
  CDovoVisualManager2007* look = oracle.MakeCurrent();
  ASSERT_NE(look, nullptr);
  const CDovoControlRendererParams& params = look->m_ctrlRibbonBtn[0].GetParams();
  // The list box needs room for the skin's top and bottom corners only, while the combo box needs
  // the full image height. Both lose two rows first: a list item of corners + 2 is left with
  // exactly corners and gets the skin, one of corners + 1 falls a pixel short and gets a framed
  // fill.
  const int corners = params.m_rectCorners.top + params.m_rectCorners.bottom;
  const int image = params.m_rectImage.Height();
  const Case cases[] = {
      {"list as high as its corners", List::kListBox, corners + 2, TRUE, true},
      {"list a pixel lower", List::kListBox, corners + 1, TRUE, false},
      {"list a pixel lower, focused only", List::kListBox, corners + 1, FALSE, false},
      {"combo as high as the image", List::kCombo, image + 2, TRUE, true},
      {"combo a pixel lower", List::kCombo, image + 1, TRUE, false},
      {"combo a pixel lower, focused only", List::kCombo, image + 1, FALSE, false},
  };
  for (const Case& test : cases) {
    SCOPED_TRACE(test.name);
    const CRect item(4, 2, 54, 2 + test.height);
    wintest::MemoryCanvas canvas(kCanvas);
    CDC& dc = *CDC::FromHandle(canvas.dc());
    FillItem(*look, test.list, dc, item, TRUE, test.selected);
    // Column 4, row 3 lies on the frame's left edge, below the row the item gives up.
    const COLORREF corner = dc.GetPixel(item.left, item.top + 1);
    // One pixel further in than the frame in both directions, so this reads the fill.
    const COLORREF inside = dc.GetPixel(item.left + 2, item.top + 2);
    if (test.skin) {
      EXPECT_EQ(oracle.Decode(corner).image, "RB_BTN_NORMAL_S");
      continue;
    }
    // The highlighted start colour has two roles: it is the border of an item that is only focused
    // and the fill of a selected one.
    EXPECT_EQ(corner, test.selected ? look->m_clrComboBtnBorderPressed : look->m_clrRibbonComboBtnStartHighlighted);
    EXPECT_EQ(inside,
              test.selected ? look->m_clrRibbonComboBtnStartHighlighted : look->m_clrRibbonComboBtnFinishHighlighted);
  }
}

TEST_F(ListItemLookTest, ListAndTreeColoursComeFromTheBarsAndTheStyle) {
  CDovoVisualManager2007* look = MakeCurrent(CDovoVisualManager2007::kBlue);
  ASSERT_NE(look, nullptr);
  // A reference and not a copy, so later reads through it see the current global values.
  const CDovoGlobalData& global = dovoGlobalData;
  EXPECT_EQ(look->GetListControlFillBrush(nullptr), look->m_brListControlFill.GetSafeHandle());
  EXPECT_EQ(look->GetListControlTextColor(nullptr), global.m_colorBarText);
  struct Case {
    BOOL selected, focused;
    COLORREF fill, text;
  };
  // Focus matters for a selected item only; without selection both focus values give the light bar
  // colour.
  const Case cases[] = {
      {FALSE, FALSE, global.m_colorBarLight, global.m_colorBarText},
      {FALSE, TRUE, global.m_colorBarLight, global.m_colorBarText},
      {TRUE, FALSE, global.m_colorBarShadow, global.m_colorBarText},
      {TRUE, TRUE, look->m_clrRibbonComboBtnStartHighlighted, look->m_clrToolBarBtnTextHighlighted},
  };
  for (const Case& test : cases) {
    SCOPED_TRACE(testing::Message() << "selected " << test.selected << " focused " << test.focused);
    EXPECT_EQ(look->GetTreeControlFillColor(nullptr, test.selected, test.focused, FALSE), test.fill);
    EXPECT_EQ(look->GetTreeControlTextColor(nullptr, test.selected, test.focused, FALSE), test.text);
  }
  // From here on the look must answer as if no style were loaded: window brush and window text for
  // lists, no colour for trees.
  look->m_bLoaded = FALSE;
  EXPECT_EQ(look->GetListControlFillBrush(nullptr), dovoGlobalData.m_brushWindow.GetSafeHandle());
  EXPECT_EQ(look->GetListControlTextColor(nullptr), global.m_colorWindowText);
  EXPECT_EQ(look->GetTreeControlFillColor(nullptr, TRUE, TRUE, FALSE), kNoColour);
  EXPECT_EQ(look->GetTreeControlTextColor(nullptr, TRUE, TRUE, FALSE), kNoColour);
}

TEST_F(ListItemLookTest, WithoutTheStyleItemsAreTheOfficeXPSelection) {
  CDovoVisualManager2007* look = MakeCurrent(CDovoVisualManager2007::kBlue);
  ASSERT_NE(look, nullptr);
  look->m_bLoaded = FALSE;
  const CRect item(4, 4, 54, 30);
  wintest::MemoryCanvas canvas(kCanvas);
  CDC& dc = *CDC::FromHandle(canvas.dc());
  // Selected but not focused; the expected fill is the look's m_clrHighlightChecked, read at the
  // centre, away from any border.
  EXPECT_EQ(look->OnFillListBoxItem(&dc, nullptr, 0, item, FALSE, TRUE), dovoGlobalData.m_colorBtnText);
  EXPECT_EQ(dc.GetPixel(item.CenterPoint()), look->m_clrHighlightChecked);
}

}  // namespace
