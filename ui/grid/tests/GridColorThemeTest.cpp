/*
 * Checks how a grid takes over a colour set through SetColorTheme and what then follows from it:
 * the stored record, the brushes, the scroll bars, the cells and the text colours. Each fixture
 * test works on a real child grid in a host window, usually applying a set and then asking the
 * grid for the result. A set is treated as plain memory here, filled and compared by bytes, and
 * COLORREF -1 marks a colour that is not given. The last test leaves colours aside and checks the
 * bold font under zoom.
 */
#include <afxwin.h>
#include <gtest/gtest.h>

#include <cstddef>
#include <cstring>
#include <memory>

#include "testing/win32/win32/TestWindow.h"
#include "ui/foundation/CDovoGlobalData.h"
#include "ui/grid/CDovoGridColors.h"
#include "ui/grid/CDovoGridCtrl.h"
#include "ui/grid/CDovoGridItem.h"
#include "ui/grid/CDovoGridRow.h"
#include "testing/win32/ui/RecordingLook.h"
#include "ui/looks/core/CDovoVisualManager.h"

namespace {

// A look that marks a grid's colour set as its own, as the Office looks do.
class MarkingLook : public wintest::RecordingLook {
 public:
  BOOL IsGridColorSetFlagOn() const override { return TRUE; }
};

class ThemeGrid : public CDovoGridCtrl {
 public:
  // Writes the grid's member only; the tests expect the bars to show the style after a later
  // SetColorTheme.
  void SetScrollBarStyle(int style) { m_nScrollBarStyle = style; }
  int VertBarStyle() const { return m_wndVertScrollBar.m_nVisualStyle; }
  int HorzBarStyle() const { return m_wndHorzScrollBar.m_nVisualStyle; }
  const ScrollBarColors& VertBarColors() const { return m_wndVertScrollBar.GetColors(); }
  // The scale has to be set first, because the fonts are rebuilt from it.
  void Zoom(double scale) {
    m_dScale = scale;
    CreateScaledFonts();
  }
};

// Counts the colour hooks the grid calls.
class CountingItem : public CDovoGridItem {
 public:
  void OnColorsChanged() override { ++calls; }
  // Shared by all items, so a test must zero it just before the call it measures.
  static int calls;
};
int CountingItem::calls = 0;

// A set with every value distinct from its default and from the others.
CDovoGridColors DistinctColors() {
  // Views the record as an array of DWORDs, numbered upwards from 0x010203. This relies on
  // everything before m_ScrollBarColors being laid out as 4-byte values; a field of another size
  // there would break the fill.
  CDovoGridColors colors;
  DWORD next = 0x010203;
  DWORD* values = reinterpret_cast<DWORD*>(&colors);
  const size_t count = offsetof(CDovoGridColors, m_ScrollBarColors) / sizeof(DWORD);
  for (size_t i = 0; i < count; ++i) values[i] = next++;
  colors.m_ScrollBarColors.m_clrBackground = RGB(200, 10, 10);
  colors.m_ScrollBarColors.m_clrPart = RGB(20, 30, 40);
  colors.m_ScrollBarColors.m_bGradient = FALSE;
  return colors;
}

// The record as plain values, to compare value for value.
bool SameValues(const CDovoGridColors& a, const CDovoGridColors& b) {
  // Bytes are compared, so padding inside either range would count too. A field added after
  // m_ScrollBarColors would go unnoticed.
  return std::memcmp(&a, &b, offsetof(CDovoGridColors, m_ScrollBarColors)) == 0 &&
         std::memcmp(&a.m_ScrollBarColors, &b.m_ScrollBarColors, sizeof(ScrollBarColors)) == 0;
}

class GridColorThemeTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // FromHandle may hand out a temporary CWnd that MFC owns, so the fixture does not delete it.
    parent_ = CWnd::FromHandle(host_.handle());
    ASSERT_TRUE(grid_.Create(WS_CHILD | WS_VISIBLE, CRect(0, 0, 300, 200), parent_, 1));
  }
  void TearDown() override {
    // The grid window goes while its parent still exists, and the temporary maps are emptied last,
    // after which parent_ must not be used.
    grid_.DestroyWindow();
    CDovoVisualManager::SetDefaultManager(nullptr);
    AfxDeleteTempMaps();
  }

  // Declared before grid_, so it is destroyed after it.
  wintest::TestWindow host_{SIZE{400, 300}};
  CWnd* parent_ = nullptr;
  ThemeGrid grid_;
};

TEST(GridColors, CopyFromGivesEveryValueAndCopyBaseResetsTheRest) {
  const CDovoGridColors given = DistinctColors();
  CDovoGridColors copied;
  copied.CopyFrom(given);
  EXPECT_TRUE(SameValues(given, copied));

  // Starts as a full copy of the distinct values, so a block that reads as default afterwards was
  // really reset and not just never filled.
  CDovoGridColors base = given;
  base.CopyBaseAndReset(given);
  EXPECT_EQ(given.m_clrPreviewText, base.m_clrPreviewText);
  EXPECT_EQ(given.m_LeftOffsetColors.m_clrBorder, base.m_LeftOffsetColors.m_clrBorder);
  const CDovoGridColors::ColorData* resetBlocks[] = {
      &base.m_InactiveSelColors,   &base.m_InactiveGroupSelColors, &base.m_DataBarColors,  &base.m_ColorScaleLowColors,
      &base.m_ColorScaleMidColors, &base.m_ColorScaleHighColors,   &base.m_SpareColors[0], &base.m_SpareColors[1]};
  for (const CDovoGridColors::ColorData* block : resetBlocks) {
    EXPECT_EQ(static_cast<COLORREF>(-1), block->m_clrBackground);
    EXPECT_EQ(static_cast<COLORREF>(-1), block->m_clrText);
    EXPECT_EQ(static_cast<COLORREF>(-1), block->m_clrGradient);
    EXPECT_EQ(90, block->m_nGradientAngle);
    EXPECT_EQ(static_cast<COLORREF>(-1), block->m_clrBorder);
  }
  // The fill leaves no 1 in this flag, so TRUE can only come from the reset.
  EXPECT_EQ(TRUE, base.m_ControlData.m_bLookColorSet);
  EXPECT_EQ(static_cast<COLORREF>(-1), base.m_ControlData.m_clrBorder);
  EXPECT_EQ(static_cast<COLORREF>(-1), base.m_ScrollBarColors.m_clrBackground);
  EXPECT_EQ(FALSE, base.m_ScrollBarColors.m_bGradient);
}

// The set arrives value for value but for the look flag, which follows
// the look in the look's style and is 0 otherwise.
TEST_F(GridColorThemeTest, TheSetArrivesValueForValueButTheLookFlag) {
  struct Case {
    const char* name;
    bool markingLook;
    BOOL lookStyle;
    BOOL copyFieldByField;
    BOOL expectedFlag;
  } const cases[] = {
      {"marking look, look style", true, TRUE, FALSE, TRUE},  {"marking look, field by field", true, TRUE, TRUE, TRUE},
      {"marking look, own style", true, FALSE, FALSE, FALSE}, {"classic look, look style", false, TRUE, FALSE, FALSE},
      {"classic look, own style", false, FALSE, TRUE, FALSE},
  };
  for (const Case& c : cases) {
    std::unique_ptr<MarkingLook> look(c.markingLook ? new MarkingLook : nullptr);
    grid_.SetVisualManagerStyle(c.lookStyle);
    CDovoGridColors given = DistinctColors();
    // 7 is neither TRUE nor FALSE, so a flag merely copied from the given set would fail in every
    // case.
    given.m_ControlData.m_bLookColorSet = 7;
    grid_.SetColorTheme(given, FALSE, c.copyFieldByField);

    CDovoGridColors expected = given;
    expected.m_ControlData.m_bLookColorSet = c.expectedFlag;
    EXPECT_TRUE(SameValues(expected, grid_.GetColorTheme())) << c.name;
    EXPECT_EQ(c.expectedFlag, grid_.GetColorTheme().m_ControlData.m_bLookColorSet) << c.name;
    // The look is deleted before the base manager class is made the default again, so the next
    // case does not inherit a marking look.
    look.reset();
    CDovoVisualManager::SetDefaultManager(RUNTIME_CLASS(CDovoVisualManager));
  }
}

TEST_F(GridColorThemeTest, BrushesFollowTheNewSet) {
  CDovoGridColors colors;
  colors.m_SelColors.m_clrBackground = RGB(1, 2, 3);
  grid_.SetColorTheme(colors, FALSE, FALSE);
  EXPECT_NE(nullptr, grid_.GetSelBackgroundBrush().GetSafeHandle());
  // A default set must also drop the brush made for the previous one, not leave it in place.
  grid_.SetColorTheme(CDovoGridColors(), FALSE, FALSE);
  EXPECT_EQ(nullptr, grid_.GetSelBackgroundBrush().GetSafeHandle());
}

TEST_F(GridColorThemeTest, ScrollBarColoursOfTheSetPaintBothBars) {
  grid_.SetScrollBarStyle(CDovoScrollBar::kLook);
  grid_.SetColorTheme(DistinctColors(), FALSE, TRUE);
  EXPECT_EQ(CDovoScrollBar::kOwnColors, grid_.VertBarStyle());
  EXPECT_EQ(CDovoScrollBar::kOwnColors, grid_.HorzBarStyle());
  EXPECT_EQ(RGB(200, 10, 10), grid_.VertBarColors().m_clrBackground);
}

TEST_F(GridColorThemeTest, WithoutScrollBarColoursTheBarsKeepTheGridsStyle) {
  // Puts the bars into their own-colours style first, so the second set has something to undo.
  grid_.SetColorTheme(DistinctColors(), FALSE, TRUE);
  grid_.SetScrollBarStyle(CDovoScrollBar::kLookAlternate);
  CDovoGridColors colors = DistinctColors();
  // The background alone decides: m_clrPart is still set, yet the bars go back to the grid's
  // style.
  colors.m_ScrollBarColors.m_clrBackground = static_cast<COLORREF>(-1);
  grid_.SetColorTheme(colors, FALSE, TRUE);
  EXPECT_EQ(CDovoScrollBar::kLookAlternate, grid_.VertBarStyle());
  EXPECT_EQ(CDovoScrollBar::kLookAlternate, grid_.HorzBarStyle());
}

TEST_F(GridColorThemeTest, EveryCellHearsOfTheNewColours) {
  grid_.InsertColumn(0, L"A", 50);
  grid_.InsertColumn(1, L"B", 50);
  for (int i = 0; i < 3; ++i) {
    CDovoGridRow* row = grid_.CreateEmptyRow();
    row->AttachToGrid(&grid_);
    row->AddItem(new CountingItem);
    row->AddItem(new CountingItem);
    grid_.AddRow(row, FALSE);
  }
  grid_.AdjustLayout();
  // Clears calls made while rows were added and laid out. Three rows of two items then give 6
  // calls, while UpdateItemColors returns 3, one for each row.
  CountingItem::calls = 0;
  grid_.SetColorTheme(CDovoGridColors(), FALSE, TRUE);
  EXPECT_EQ(6, CountingItem::calls);
  EXPECT_EQ(3, grid_.UpdateItemColors());
}

TEST_F(GridColorThemeTest, PreviewTextColourIsTheSetsUnlessSelected) {
  CDovoGridColors colors;
  colors.m_clrPreviewText = RGB(9, 8, 7);
  grid_.SetColorTheme(colors, FALSE, TRUE);
  EXPECT_EQ(RGB(9, 8, 7), grid_.GetPreviewTextColor(FALSE));
  // For a selected row the set's colour is withheld and -1 comes back.
  EXPECT_EQ(static_cast<COLORREF>(-1), grid_.GetPreviewTextColor(TRUE));
}

// RGB(1, 1, 1) shows that a very dark colour still counts as given; only -1 falls back to the
// window text.
TEST_F(GridColorThemeTest, GroupCaptionsTakeTheSetsGroupTextColourElseTheWindowText) {
  const struct {
    const char* name;
    COLORREF groupText;
    COLORREF expected;
  } cases[] = {
      {"unset", static_cast<COLORREF>(-1), dovoGlobalData.m_colorWindowText},
      {"red", RGB(200, 30, 40), RGB(200, 30, 40)},
      {"almost black", RGB(1, 1, 1), RGB(1, 1, 1)},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    CDovoGridColors colors;
    colors.m_GroupColors.m_clrText = c.groupText;
    grid_.SetColorTheme(colors, FALSE, TRUE);
    EXPECT_EQ(grid_.GetGroupTextColor(), c.expected);
  }
}

// At scale 1.0 asking for the zoomed font yields the plain bold one. At 1.5 the two handles
// differ, and passing FALSE still gives the unzoomed font.
TEST_F(GridColorThemeTest, BoldFontIsTheZoomedOneOnlyWhenZoomedAndAsked) {
  EXPECT_EQ(grid_.GetBoldFont(), grid_.GetBoldFont(TRUE)->GetSafeHandle()) << "at zoom 1.0";
  grid_.Zoom(1.5);
  EXPECT_NE(grid_.GetBoldFont(), grid_.GetBoldFont(TRUE)->GetSafeHandle());
  EXPECT_EQ(grid_.GetBoldFont(), grid_.GetBoldFont(FALSE)->GetSafeHandle());
  grid_.Zoom(1.0);
}

}  // namespace
