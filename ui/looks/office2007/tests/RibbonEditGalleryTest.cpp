/*
 * Checks how the 2007 look draws gallery buttons and frames, edits, key tips, application menu
 * items, recent files and the collapsed panel's indicator. Each test sets state fields directly on
 * an element, hands one look call to Draw and reads the canvas afterwards. Skins are recognised
 * through the oracle's Decode, plain colours by the values that SetUp has written into the look.
 * Draw replaces the canvas, so pixels have to be read before the next Draw.
 */
#include <afxwin.h>
#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include "testing/win32/win32/MemoryCanvas.h"
#include "ui/looks/office2007/tests/DcSnapshot.h"
#include "ui/looks/office2007/tests/FrameOracle.h"
#include "ui/ribbon/CDovoRecentFileButton.h"
#include "ui/ribbon/CDovoRibbonEdit.h"
#include "ui/ribbon/CDovoRibbonPaletteButton.h"
#include "ui/ribbon/CDovoRibbonPaletteIcon.h"

namespace {

constexpr SIZE kCanvas = {90, 40};
const CRect kElement(4, 4, 80, 30);
// What Decode returns for a colour that belongs to no skin, such as the paper.
const FrameOracle::Part kNoSkin{"", -1, -1};
constexpr COLORREF kPaper = RGB(250, 250, 250);

// The oracle's styles share some colours; these tell the states apart.
void GiveColoursOfTheirOwn(CDovoVisualManager2007& look) {
  // Edit fills share red 200, edit borders green 200 and key tip texts blue 200, while menu texts
  // are near black. The small number tells the state, so RGB(200, 2, 2) is the highlighted fill.
  look.m_clrRibbonEdit = RGB(200, 1, 1);
  look.m_clrRibbonEditHighlighted = RGB(200, 2, 2);
  look.m_clrRibbonEditDisabled = RGB(200, 3, 3);
  look.m_clrRibbonEditPressed = RGB(200, 4, 4);
  look.m_clrRibbonEditBorder = RGB(1, 200, 1);
  look.m_clrRibbonEditBorderHighlighted = RGB(2, 200, 2);
  look.m_clrRibbonEditBorderDisabled = RGB(3, 200, 3);
  look.m_clrRibbonEditBorderPressed = RGB(4, 200, 4);
  look.m_clrRibbonKeyTipTextNormal = RGB(1, 1, 200);
  look.m_clrRibbonKeyTipTextDisabled = RGB(2, 2, 200);
  look.m_clrMenuText = RGB(5, 5, 5);
  look.m_clrMenuTextHighlighted = RGB(6, 6, 6);
  look.m_clrMenuTextDisabled = RGB(7, 7, 7);
}

class RibbonEditGalleryTest : public ::testing::Test {
 protected:
  void SetUp() override {
    m_look = m_oracle.MakeCurrent();
    ASSERT_NE(m_look, nullptr);
    // Must follow MakeCurrent, as the colours are written into the look it returned.
    GiveColoursOfTheirOwn(*m_look);
  }
  // Runs one drawing call on a fresh canvas and checks that the DC comes back as it went in.
  void Draw(const std::function<void(CDC*)>& call) {
    m_canvas = std::make_unique<wintest::MemoryCanvas>(kCanvas);
    CDC& dc = *CDC::FromHandle(m_canvas->dc());
    // FillSolidRect leaves its colour as the DC's background; undoing that before the snapshot
    // limits the comparison to what the call changes.
    const COLORREF back = dc.GetBkColor();
    dc.FillSolidRect(0, 0, kCanvas.cx, kCanvas.cy, kPaper);
    dc.SetBkColor(back);
    const DcSnapshot before(dc);
    call(&dc);
    EXPECT_TRUE(DcSnapshot(dc) == before);
  }
  COLORREF Pixel(CPoint at) const { return m_canvas->pixel(at.x, at.y); }
  // The centre of a skin drawn over the rectangle decodes as part 4, which is why the tests expect
  // that part.
  FrameOracle::Part At(const CRect& rect) const { return m_oracle.Decode(Pixel(rect.CenterPoint())); }

  FrameOracle m_oracle;
  CDovoVisualManager2007* m_look = nullptr;
  std::unique_ptr<wintest::MemoryCanvas> m_canvas;
};

// Icons -1, -2 and -3 pick the top, middle and bottom skin, and another index, 7 here, the middle
// one. Disabled gives frame 3 even when pressed and hot; pressed gives 2 when hot but 0 without,
// even if focused; otherwise hot or focused gives 1.
TEST_F(RibbonEditGalleryTest, GallerySideButtonsTakeTheSkinOfTheirSideAndState) {
  struct Case {
    int icon;
    BOOL hot, focused, pressed, disabled;
    const char* image;
    int frame;
  };
  const Case cases[] = {
      {-1, FALSE, FALSE, FALSE, FALSE, "RB_BTN_PALETTE_T", 0}, {-2, TRUE, FALSE, FALSE, FALSE, "RB_BTN_PALETTE_M", 1},
      {-3, FALSE, FALSE, FALSE, FALSE, "RB_BTN_PALETTE_B", 0}, {-3, FALSE, TRUE, FALSE, FALSE, "RB_BTN_PALETTE_B", 1},
      {7, FALSE, FALSE, FALSE, FALSE, "RB_BTN_PALETTE_M", 0},  {-1, TRUE, FALSE, TRUE, FALSE, "RB_BTN_PALETTE_T", 2},
      {-1, FALSE, TRUE, TRUE, FALSE, "RB_BTN_PALETTE_T", 0},   {-3, TRUE, FALSE, TRUE, TRUE, "RB_BTN_PALETTE_B", 3},
  };
  for (const Case& c : cases) {
    CDovoRibbonPaletteIcon button;
    button.m_rect = CRect(4, 4, 19, 24);
    button.m_nIndex = c.icon;
    button.m_bIsHighlighted = c.hot;
    button.m_bIsFocused = c.focused;
    button.m_bIsPressed = c.pressed;
    button.m_bIsDisabled = c.disabled;
    Draw([&](CDC* dc) { m_look->OnDrawRibbonPaletteButton(dc, &button); });
    EXPECT_EQ(At(button.m_rect), (FrameOracle::Part{c.image, c.frame, 4})) << c.icon << " frame " << c.frame;
  }
}

TEST_F(RibbonEditGalleryTest, AGalleryFrameLeavesRoomForItsSideButtons) {
  CDovoRibbonPaletteButton gallery;
  Draw([&](CDC* dc) { m_look->OnDrawRibbonPaletteBorder(dc, &gallery, kElement); });
  EXPECT_EQ(Pixel(kElement.TopLeft()), m_look->m_clrRibbonEditBorder);
  EXPECT_EQ(Pixel(kElement.CenterPoint()), m_look->m_clrRibbonEdit);
  // The element ends at column 79. The border's right edge is at 80 - 6 = 74 and column 75 is
  // still paper, so five columns stay free.
  EXPECT_EQ(Pixel(CPoint(kElement.right - 6, kElement.top + 5)), m_look->m_clrRibbonEditBorder);
  EXPECT_EQ(Pixel(CPoint(kElement.right - 5, kElement.top + 5)), kPaper);
}

// Disabled wins over hot for fill and border alike. A dropped down edit mixes two states: the
// highlighted fill with the pressed border.
TEST_F(RibbonEditGalleryTest, AnEditFillsItsFieldAndFramesItInItsState) {
  const CRect field(30, 6, 78, 28);
  struct Case {
    const char* name;
    BOOL hot, focused, disabled, dropped;
    // Pointers to members let a row name a colour field that the loop then reads from m_look.
    COLORREF CDovoVisualManager2007::*back;
    COLORREF CDovoVisualManager2007::*border;
  };
  using L = CDovoVisualManager2007;
  const Case cases[] = {
      {"idle", FALSE, FALSE, FALSE, FALSE, &L::m_clrRibbonEdit, &L::m_clrRibbonEditBorder},
      {"hot", TRUE, FALSE, FALSE, FALSE, &L::m_clrRibbonEditHighlighted, &L::m_clrRibbonEditBorderHighlighted},
      {"focused", FALSE, TRUE, FALSE, FALSE, &L::m_clrRibbonEditHighlighted, &L::m_clrRibbonEditBorderHighlighted},
      {"dropped down", FALSE, FALSE, FALSE, TRUE, &L::m_clrRibbonEditHighlighted, &L::m_clrRibbonEditBorderPressed},
      {"disabled hot", TRUE, FALSE, TRUE, FALSE, &L::m_clrRibbonEditDisabled, &L::m_clrRibbonEditBorderDisabled},
  };
  for (const Case& c : cases) {
    CDovoRibbonEdit edit;
    edit.m_rect = kElement;
    edit.m_rectCommand = field;
    edit.m_bIsHighlighted = c.hot;
    edit.m_bIsFocused = c.focused;
    edit.m_bIsDisabled = c.disabled;
    edit.m_bIsDroppedDown = c.dropped;
    COLORREF text = 0;
    Draw([&](CDC* dc) { text = m_look->OnFillRibbonButton(dc, &edit); });
    EXPECT_EQ(text, static_cast<COLORREF>(-1)) << c.name;
    EXPECT_EQ(Pixel(field.TopLeft()), m_look->*c.back) << c.name;
    // Column 6 lies in the element but left of the field, which starts at 30; the fill must stay
    // inside m_rectCommand.
    EXPECT_EQ(Pixel(CPoint(kElement.left + 2, kElement.top + 2)), kPaper) << c.name;
    // This Draw starts on fresh paper, so the field's corners show what the border call alone
    // painted.
    Draw([&](CDC* dc) { m_look->OnDrawRibbonButtonBorder(dc, &edit); });
    EXPECT_EQ(Pixel(field.TopLeft()), m_look->*c.border) << c.name;
    EXPECT_EQ(Pixel(CPoint(field.right - 1, field.bottom - 1)), m_look->*c.border) << c.name;
  }
  // Only edits get a border.
  CDovoRibbonButton button;
  // Both rectangles equal the field, so a border drawn for a plain button would show at the probed
  // corner.
  button.m_rect = button.m_rectCommand = field;
  Draw([&](CDC* dc) { m_look->OnDrawRibbonButtonBorder(dc, &button); });
  EXPECT_EQ(Pixel(field.TopLeft()), kPaper);
}

TEST_F(RibbonEditGalleryTest, AKeyTipShowsItsTextInTheColourOfItsElementsState) {
  const CRect tip(10, 8, 40, 32);
  for (const BOOL disabled : {FALSE, TRUE}) {
    CDovoRibbonButton element;
    element.m_bIsDisabled = disabled;
    Draw([&](CDC* dc) { m_look->OnDrawRibbonKeyTip(dc, &element, tip, L"W"); });
    EXPECT_EQ(m_oracle.Decode(Pixel(tip.TopLeft())), (FrameOracle::Part{"RB_KEYTIP_BACK", 0, 0}));
    const COLORREF shown = disabled ? m_look->m_clrRibbonKeyTipTextDisabled : m_look->m_clrRibbonKeyTipTextNormal;
    const COLORREF other = disabled ? m_look->m_clrRibbonKeyTipTextNormal : m_look->m_clrRibbonKeyTipTextDisabled;
    // Counting pixels of the exact colour spares the test from knowing where the letter's strokes
    // fall.
    EXPECT_GT(m_canvas->countPixels(shown, tip), 0) << disabled;
    EXPECT_EQ(m_canvas->countPixels(other, tip), 0) << disabled;
  }
}

// For menu buttons, highlighting picks the frame and also wins over disabled for the text colour,
// so a disabled hot button has highlighted text.
TEST_F(RibbonEditGalleryTest, ApplicationMenuButtonsRecentFilesAndCheckFrames) {
  struct Case {
    BOOL hot, disabled;
    int frame;
    COLORREF CDovoVisualManager2007::*text;
  };
  using L = CDovoVisualManager2007;
  const Case cases[] = {{FALSE, FALSE, 0, &L::m_clrMenuText},
                        {TRUE, FALSE, 1, &L::m_clrMenuTextHighlighted},
                        {FALSE, TRUE, 0, &L::m_clrMenuTextDisabled},
                        {TRUE, TRUE, 1, &L::m_clrMenuTextHighlighted}};
  for (const Case& c : cases) {
    CDovoRibbonButton button;
    button.m_rect = kElement;
    button.m_bIsHighlighted = c.hot;
    button.m_bIsDisabled = c.disabled;
    COLORREF text = 0;
    Draw([&](CDC* dc) { text = m_look->OnFillRibbonMainPanelButton(dc, &button); });
    EXPECT_EQ(text, m_look->*c.text) << c.hot << c.disabled;
    EXPECT_EQ(At(kElement), (FrameOracle::Part{"RB_BTN_PNL_MAIN", c.frame, 4}));
  }

  const CRect pin(60, 4, 80, 30);
  // 0 means nothing is hot, 1 the command part, 2 the pin. A hot command skins both parts, a hot
  // pin its own rectangle but not the left part.
  for (const int hotPart : {0, 1, 2}) {
    CDovoRecentFileButton file;
    file.m_rect = kElement;
    file.m_rectMenu = pin;
    file.m_bIsCommandHighlighted = hotPart == 1;
    file.m_bIsMenuHighlighted = hotPart == 2;
    BOOL handled = FALSE;
    Draw([&](CDC* dc) { EXPECT_EQ(m_look->OnFillRibbonRecentFileButton(dc, &file, handled), CLR_NONE); });
    EXPECT_TRUE(handled);
    const CPoint left(kElement.left + 10, kElement.CenterPoint().y);
    EXPECT_EQ(m_oracle.Decode(Pixel(left)).image, hotPart == 1 ? "RB_BTN_NORMAL_S" : "") << hotPart;
    const FrameOracle::Part pinSkin = hotPart == 0 ? kNoSkin : FrameOracle::Part{"RB_BTN_NORMAL_S", 0, 4};
    EXPECT_EQ(At(pin), pinSkin) << hotPart;
  }

  CDovoRibbonButton item;
  const CRect check(4, 4, 24, 24);
  Draw([&](CDC* dc) { m_look->OnDrawRibbonMenuCheckFrame(dc, &item, check); });
  EXPECT_EQ(At(check), (FrameOracle::Part{"MENU_ITEM_BACK", 0, 4}));
}

TEST_F(RibbonEditGalleryTest, TheCollapsedPanelIndicatorIsARightAlignedIconWithAnArrowOnAWhiteShadow) {
  const int iconWidth = m_look->m_ctrlRibbonBtnDefaultIcon.GetParams().m_rectImage.Width();
  // Leaves a free column inside the element, left of the icon, for the paper probe below. An icon
  // 24 wide starts at 80 - 24 = 56, and column 55 is paper.
  ASSERT_LT(iconWidth, kElement.Width() - 4);
  CDovoRibbonButton button;
  Draw([&](CDC* dc) { m_look->OnDrawRibbonDefaultPaneButtonIndicator(dc, &button, kElement, FALSE, FALSE); });
  EXPECT_EQ(m_oracle.Decode(Pixel(CPoint(kElement.right - iconWidth, kElement.top))),
            (FrameOracle::Part{"RB_BTN_DEF_ICON", 0, 0}));
  EXPECT_EQ(Pixel(CPoint(kElement.right - iconWidth - 1, kElement.top)), kPaper);
  // The lowest row of each colour: the white copy sits one pixel under the black arrow.
  int lowestBlack = -1, lowestWhite = -1;
  // Rows are scanned downwards and a later hit overwrites an earlier one, so each variable ends at
  // its colour's lowest row; -1 means the colour was not found.
  for (int y = kElement.top; y < kElement.bottom; ++y) {
    const CRect row(kElement.left, y, kElement.right, y + 1);
    if (m_canvas->countPixels(RGB(0, 0, 0), row) > 0) lowestBlack = y;
    if (m_canvas->countPixels(RGB(255, 255, 255), row) > 0) lowestWhite = y;
  }
  // Tells a missing arrow apart from a misplaced shadow.
  ASSERT_NE(lowestBlack, -1);
  EXPECT_EQ(lowestWhite, lowestBlack + 1);
}

}  // namespace
