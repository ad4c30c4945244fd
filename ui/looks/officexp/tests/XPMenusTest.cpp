/*
 * Checks how the XP look paints menus: item highlights, text colours, labels, shadows, borders,
 * tear-off captions, resize bars and scroll buttons. Most tests draw on a ClassicCanvas through
 * m_xp and sample pixels on both sides of an expected edge, so a shift by one pixel fails. The
 * joint tests also need real menus, because the border opens where a menu meets the button or item
 * that opened it. They set up that link first, then vary one condition at a time and draw again.
 */
#include <gtest/gtest.h>

#include <memory>

#include "ui/bars/CDovoToolBar.h"
#include "ui/bars/CDovoToolbarMenuButton.h"
#include "ui/looks/officexp/tests/MenuUnderButtonFixture.h"
#include "ui/looks/officexp/tests/XPLookFixture.h"
#include "ui/menus/CDovoPopupMenu.h"

namespace {

using XPMenusTest = XPLookTest;

constexpr COLORREF kWhite = RGB(255, 255, 255);
constexpr COLORREF kBlack = RGB(0, 0, 0);

TEST_F(XPMenusTest, TextOnTheHighlightIsWhiteWhenAnyChannelIsDark) {
  CDovoToolbarMenuButton item;
  // Two thresholds are at work. Menu text turns white when a channel is 100 or less, the arrow
  // line already when one is 127 or less. So (101, 101, 101) gives black text but a white line,
  // and (128, 128, 128) gives black for both.
  const struct {
    COLORREF highlight;
    COLORREF menuText;
    COLORREF arrowLine;
  } cases[] = {
      {RGB(101, 101, 101), kBlack, kWhite}, {RGB(100, 200, 200), kWhite, kWhite}, {RGB(200, 200, 100), kWhite, kWhite},
      {RGB(200, 100, 200), kWhite, kWhite}, {RGB(127, 240, 240), kBlack, kWhite}, {RGB(128, 128, 128), kBlack, kBlack},
      {RGB(193, 211, 237), kBlack, kBlack}, {RGB(10, 36, 106), kWhite, kWhite},
  };
  for (const auto& test : cases) {
    SetHighlight(test.highlight);
    EXPECT_EQ(m_xp->GetHighlightedMenuItemTextColor(&item), test.menuText) << std::hex << test.highlight;
    ClassicCanvas canvas(60, 20);
    EXPECT_EQ(m_xp->OnFillCommandsListBackground(canvas.DC(), CRect(0, 0, 60, 20), TRUE), test.menuText)
        << std::hex << test.highlight;
    // The line beside the arrow stands just left of the glyph column at the right end of the row.
    ClassicCanvas arrow(60, 20);
    m_xp->OnDrawMenuArrowOnCustomizeList(arrow.DC(), CRect(0, 0, 60, 20), TRUE);
    // For a row 60 wide, the glyph column takes the last Size().cx pixels and the line the pixel
    // before it. It starts at y = 2 and has ended by y = 18, short of the row's top and bottom.
    const int lineX = 60 - CDovoGlyphImages::Size().cx - 1;
    EXPECT_EQ(arrow.At(lineX, 10), test.arrowLine) << std::hex << test.highlight;
    EXPECT_EQ(arrow.At(lineX, 1), kPaper) << std::hex << test.highlight;
    EXPECT_EQ(arrow.At(lineX, 2), test.arrowLine) << std::hex << test.highlight;
    EXPECT_EQ(arrow.At(lineX, 18), kPaper) << std::hex << test.highlight;
  }
  // The loop leaves a dark highlight set, which gives white text to an enabled item, so gray here
  // can only come from the disabled style.
  item.m_nStyle = TBBS_DISABLED;
  EXPECT_EQ(m_xp->GetHighlightedMenuItemTextColor(&item), kGrayText);
}

TEST_F(XPMenusTest, HighlightedItemIsFilledAndFramedOnePixelInFromItsSides) {
  CDovoToolbarMenuButton item;
  for (BOOL disabled : {FALSE, TRUE}) {
    item.m_nStyle = disabled ? TBBS_DISABLED : 0;
    ClassicCanvas canvas(40, 20);
    // Starts as a colour that is not expected back, so a text colour left unset would fail.
    COLORREF text = kPaper;
    m_xp->OnHighlightMenuItem(canvas.DC(), &item, CRect(2, 2, 30, 16), text);
    // The inset applies to the sides only: the frame's columns are x = 3 and 28 for a rectangle
    // from 2 to 30, but its rows are the rectangle's own first and last, 2 and 15.
    EXPECT_EQ(canvas.At(2, 8), kPaper);
    EXPECT_EQ(canvas.At(3, 8), kHighlightBorder);
    EXPECT_EQ(canvas.At(3, 2), kHighlightBorder);
    EXPECT_EQ(canvas.At(28, 15), kHighlightBorder);
    EXPECT_EQ(canvas.At(29, 8), kPaper);
    EXPECT_EQ(canvas.At(10, 8), disabled ? kMenuLight : kHighlight);
    // kHighlight is (0, 40, 0), dark enough for white text.
    EXPECT_EQ(text, disabled ? kGrayText : kWhite);
  }
}

TEST_F(XPMenusTest, RarelyUsedBandIsShadedInTheImageColumnOnly) {
  ClassicCanvas canvas(80, 20);
  m_xp->OnHighlightRarelyUsedMenuItems(canvas.DC(), CRect(10, 2, 70, 18));
  // First pixel past the band, which begins at x = 9, one left of the rectangle. With images 16
  // wide and a margin of 2 it would be 9 + 16 + 2 + 4 = 31.
  const int right = 9 + CDovoToolBar::GetMenuImageSize().cx + 2 + 2 * m_xp->GetMenuImageGutterMargin();
  EXPECT_EQ(canvas.At(8, 10), kPaper);
  EXPECT_EQ(canvas.At(9, 10), kMenuRarelyUsed);
  EXPECT_EQ(canvas.At(right - 1, 2), kMenuRarelyUsed);
  EXPECT_EQ(canvas.At(right - 1, 17), kMenuRarelyUsed);
  EXPECT_EQ(canvas.At(right, 10), kPaper);
  EXPECT_EQ(canvas.At(60, 10), kPaper);
}

TEST_F(XPMenusTest, LabelIsShadedAndEtchedAlongItsBottom) {
  ClassicCanvas canvas(40, 20);
  EXPECT_EQ(m_xp->OnDrawMenuLabel(canvas.DC(), CRect(0, 0, 30, 16)), kBarText);
  EXPECT_EQ(canvas.At(10, 5), kBarBkgnd);
  // The etched line takes the last two rows of the label, shadow above highlight; row 16 is
  // already outside.
  EXPECT_EQ(canvas.At(10, 14), kBarShadow);
  EXPECT_EQ(canvas.At(10, 15), kBarHighlight);
  EXPECT_EQ(canvas.At(10, 16), kPaper);
}

TEST_F(XPMenusTest, UnselectedCommandRowShowsTheMenuWithItsImageColumn) {
  ClassicCanvas canvas(80, 20);
  EXPECT_EQ(m_xp->OnFillCommandsListBackground(canvas.DC(), CRect(0, 0, 70, 16), FALSE), kBarText);
  // First pixel past the image column. The margin counts once here, but twice in the rarely used
  // band: images 16 wide and a margin of 2 would give 20.
  const int column = 2 + CDovoToolBar::GetMenuImageSize().cx + m_xp->GetMenuImageGutterMargin();
  EXPECT_EQ(canvas.At(column - 1, 8), kBarBkgnd);
  EXPECT_EQ(canvas.At(column, 8), kMenuLight);
  EXPECT_EQ(canvas.At(70, 8), kPaper);
}

// The screen under the menu is striped, so that every pixel the shadow keeps or changes shows.
TEST_F(XPMenusTest, ShadowLeavesTheExcludedRectangleExactlyAsItWas) {
  const CRect client(10, 10, 50, 40);
  const CRect exclude(44, 30, 70, 60);
  constexpr int kDepth = 4;
  const auto stripes = [](ClassicCanvas& canvas) {
    // Every column gets a colour of its own, so a shifted copy shows as well as a darkened pixel.
    // With x below 80 the channels stay within 120 to 199 and 171 to 250.
    for (int x = 0; x < 80; ++x) canvas.DC()->FillSolidRect(x, 0, 1, 70, RGB(200, 120 + x, 250 - x));
  };
  ClassicCanvas before(80, 70);
  stripes(before);
  ClassicCanvas excluded(80, 70);
  stripes(excluded);
  m_xp->OnDrawMenuShadow(excluded.DC(), client, exclude, kDepth, 100, 65, nullptr, nullptr, FALSE);
  ClassicCanvas plain(80, 70);
  stripes(plain);
  // The same drawing with an empty exclusion serves as the reference for everything outside the
  // excluded rectangle.
  m_xp->OnDrawMenuShadow(plain.DC(), client, CRect(), kDepth, 100, 65, nullptr, nullptr, FALSE);
  int darkened = 0;
  for (int y = 0; y < 70; ++y) {
    for (int x = 0; x < 80; ++x) {
      const CPoint point(x, y);
      if (exclude.PtInRect(point)) {
        // ASSERT stops at the first wrong pixel; otherwise a fault could report up to 5600 of
        // them.
        ASSERT_EQ(excluded.At(x, y), before.At(x, y)) << x << "," << y;
      } else {
        ASSERT_EQ(excluded.At(x, y), plain.At(x, y)) << x << "," << y;
        if (plain.At(x, y) != before.At(x, y)) ++darkened;
      }
    }
  }
  // The shadow strips right of and below the client area, less the excluded part.
  EXPECT_GT(darkened, 0);
  // The first point lies just right of the client area, the second just below it. The second is
  // also inside the excluded rectangle, which proves that the exclusion really had some shadow to
  // hold back.
  EXPECT_NE(plain.At(51, 20), before.At(51, 20));
  EXPECT_NE(plain.At(46, 41), before.At(46, 41));
}

TEST_F(XPMenusTest, MenuFrameHasTwoRingsAndTheImageColumnReachesTheOuterOne) {
  ClassicCanvas canvas(60, 50);
  m_xp->m_clrMenuBorder = kMenuBorder;
  m_xp->m_clrMenuLight = kMenuLight;
  // With no menu given there is no button to join, so the outer ring is closed.
  m_xp->OnDrawMenuBorder(canvas.DC(), nullptr, CRect(0, 0, 50, 40));
  EXPECT_EQ(canvas.At(0, 20), kMenuBorder);
  EXPECT_EQ(canvas.At(49, 39), kMenuBorder);
  EXPECT_EQ(canvas.At(25, 1), kMenuLight);
  EXPECT_EQ(canvas.At(48, 20), kMenuLight);
  // The left side of the inner ring takes the image column's shade, but its bottom corner at (1,
  // 38) belongs to the ring's light bottom row.
  EXPECT_EQ(canvas.At(1, 20), kBarBkgnd);
  EXPECT_EQ(canvas.At(1, 38), kMenuLight);
  EXPECT_EQ(canvas.At(25, 20), kPaper);
}

TEST_F(XPMenusTest, PopupMenusHaveAOnePixelFrame) { EXPECT_EQ(m_xp->GetPopupMenuBorderSize(), 1); }

// The menu button at the bar's left edge has opened its menu at (100, 122).
class MenuJointTest : public MenuUnderButtonTest {
 protected:
  void SetUp() override {
    MenuUnderButtonTest::SetUp();
    // The menu is 60 by 58, the size the border is drawn with in the tests below.
    OpenMenu(CRect(100, 122, 160, 180));
  }
};

// The menu is 60 wide: a button up to two pixels wider still meets it.
TEST_F(MenuJointTest, FrameOpensTowardAButtonAtMostTwoPixelsWiderThanTheMenu) {
  const struct {
    int buttonWidth;
    BOOL opens;
  } cases[] = {{40, TRUE}, {62, TRUE}, {63, FALSE}};
  for (const auto& test : cases) {
    // The width is changed on the button itself, with the menu left open, so the border has to
    // read it at the time of drawing.
    m_button.m_rect.SetRect(0, 0, test.buttonWidth, 22);
    ClassicCanvas canvas(70, 60);
    m_xp->OnDrawMenuBorder(canvas.DC(), &m_menu, CRect(0, 0, 60, 58));
    EXPECT_EQ(canvas.At(0, 0), kMenuBorder) << test.buttonWidth;
    EXPECT_EQ(canvas.At(1, 0), test.opens ? kMenuConnect : kMenuBorder) << test.buttonWidth;
    EXPECT_EQ(canvas.At(30, 0), test.opens ? kMenuConnect : kMenuBorder) << test.buttonWidth;
    EXPECT_EQ(canvas.At(30, 57), kMenuBorder) << test.buttonWidth;
  }
  m_button.m_rect.SetRect(0, 0, 40, 22);
  ClassicCanvas canvas(70, 60);
  m_xp->OnDrawMenuBorder(canvas.DC(), &m_menu, CRect(0, 0, 60, 58));
  // The opening stops a pixel short of the button's last column: a button 40 wide opens x = 1 to
  // 38, and x = 39 is border again.
  EXPECT_EQ(canvas.At(38, 0), kMenuConnect);
  EXPECT_EQ(canvas.At(39, 0), kMenuBorder);
}

TEST_F(MenuJointTest, FrameStaysClosedWhileCustomizingOrWhenTheButtonDoesNotJoinItsMenu) {
  m_button.m_rect.SetRect(0, 0, 40, 22);
  CDovoToolBar::m_bCustomizeMode = TRUE;
  ClassicCanvas customizing(70, 60);
  m_xp->OnDrawMenuBorder(customizing.DC(), &m_menu, CRect(0, 0, 60, 58));
  // A static member, so if left set it would keep the next frame closed for the wrong reason and
  // carry over into later tests.
  CDovoToolBar::m_bCustomizeMode = FALSE;
  EXPECT_EQ(customizing.At(20, 0), kMenuBorder);
  // Customizing is off again, so this flag alone must keep the frame closed. It needs no
  // restoring, since m_xp is made anew for each test.
  m_xp->m_bConnectMenuToParentButton = FALSE;
  ClassicCanvas unconnected(70, 60);
  m_xp->OnDrawMenuBorder(unconnected.DC(), &m_menu, CRect(0, 0, 60, 58));
  EXPECT_EQ(unconnected.At(20, 0), kMenuBorder);
}

// A sub-menu opened flush right of an item of a menu that shows all its items.
TEST_F(XPMenusTest, SubMenuFlushWithItsParentMenuJoinsItsFrame) {
  CDovoPopupMenu parent;
  ASSERT_TRUE(
      parent.CreateEx(WS_EX_TOOLWINDOW, AfxRegisterWndClass(0), L"", WS_POPUP, CRect(100, 100, 200, 200), nullptr, 0));
  // A popup makes its items' bar as it is created.
  ASSERT_NE(parent.GetMenuBar()->GetSafeHwnd(), nullptr);
  parent.GetMenuBar()->MoveWindow(CRect(2, 2, 98, 98));
  CDovoPopupMenu menu;
  // The left edge at 200 is the parent's right edge, which makes the two menus flush.
  ASSERT_TRUE(
      menu.CreateEx(WS_EX_TOOLWINDOW, AfxRegisterWndClass(0), L"", WS_POPUP, CRect(200, 120, 260, 180), nullptr, 0));
  auto opener = std::make_unique<CDovoToolbarMenuButton>();
  // Taken before the item is moved into the bar, as the pointer is needed later for the link and
  // the flag.
  CDovoToolbarMenuButton* openerItem = opener.get();
  parent.GetMenuBar()->AddItem(std::move(opener));
  auto first = std::make_unique<CDovoToolbarMenuButton>();
  // The item's bottom at 20 sets the length of the joint: the opening covers y = 1 to 19 and the
  // border resumes at 20.
  first->m_rect.SetRect(2, 2, 58, 20);
  menu.GetMenuBar()->AddItem(std::move(first));
  menu.m_pParentBtn = openerItem;
  parent.ShowAllItemsUntilClosed();
  for (BOOL joins : {FALSE, TRUE}) {
    openerItem->m_bJoinsSubMenu = joins;
    ClassicCanvas canvas(70, 70);
    m_xp->OnDrawMenuBorder(canvas.DC(), &menu, CRect(0, 0, 60, 60));
    const COLORREF joint = joins ? kBarBkgnd : kMenuBorder;
    EXPECT_EQ(canvas.At(0, 1), joint) << "joins " << joins;
    EXPECT_EQ(canvas.At(0, 19), joint) << "joins " << joins;
    EXPECT_EQ(canvas.At(0, 20), kMenuBorder) << "joins " << joins;
    EXPECT_EQ(canvas.At(0, 0), kMenuBorder) << "joins " << joins;
    EXPECT_EQ(canvas.At(59, 10), kMenuBorder) << "joins " << joins;
  }
  // The sub-menu goes first, because it still points at an item that was handed to the parent's
  // bar.
  menu.DestroyWindow();
  parent.DestroyWindow();
}

TEST_F(XPMenusTest, ActiveTearOffCaptionIsHighlightedFramedAndDotted) {
  for (BOOL active : {TRUE, FALSE}) {
    ClassicCanvas canvas(80, 12);
    m_xp->OnDrawTearOffCaption(canvas.DC(), CRect(0, 0, 80, 10), active);
    EXPECT_EQ(canvas.At(0, 0), kMenuLight);
    EXPECT_EQ(canvas.At(1, 1), active ? kBarDarkShadow : kBarBkgnd);
    EXPECT_EQ(canvas.At(5, 5), active ? kHighlight : kBarBkgnd);
    // The dots cover the middle 32 pixels: rows of the dot colour between rows of the fill.
    const COLORREF dot = active ? kBarDarkShadow : kBarShadow;
    // Rows of dots alternate with rows of fill, so one of two neighbouring rows must hold a dot;
    // which one is left open.
    EXPECT_TRUE(canvas.At(40, 4) == dot || canvas.At(40, 5) == dot) << active;
    // The dots cover x = 24 to 55, since (80 - 32) / 2 = 24, so x = 22 shows plain fill.
    EXPECT_EQ(canvas.At(22, 4), active ? kHighlight : kBarBkgnd);
    EXPECT_EQ(canvas.At(0, 10), kPaper);
  }
}

TEST_F(XPMenusTest, ResizeBarIsFramedInTheMenuColourOnTheBarShade) {
  m_xp->m_clrMenuLight = kMenuLight;
  ClassicCanvas canvas(60, 12);
  m_xp->OnDrawMenuResizeBar(canvas.DC(), CRect(0, 0, 60, 10), 2);
  EXPECT_EQ(canvas.At(0, 0), kMenuLight);
  EXPECT_EQ(canvas.At(59, 9), kMenuLight);
  EXPECT_EQ(canvas.At(2, 5), kBarBkgnd);
  // Counts the dots over the whole bar, so their exact places may change without failing the test.
  int dots = 0;
  for (int x = 0; x < 60; ++x) {
    for (int y = 0; y < 10; ++y) dots += canvas.At(x, y) == kSeparator ? 1 : 0;
  }
  EXPECT_GT(dots, 0);
}

TEST_F(XPMenusTest, HighlightedScrollButtonGetsARoundedFrameOnePixelInside) {
  for (BOOL highlighted : {TRUE, FALSE}) {
    ClassicCanvas canvas(40, 20);
    m_xp->OnDrawMenuScrollButton(canvas.DC(), CRect(0, 5, 30, 15), TRUE, highlighted, FALSE, FALSE);
    // The face starts one row above the rectangle, at y = 4. The frame lies one pixel inside that
    // area, at y = 5 and x = 1, so x = 0 keeps the face colour even when highlighted.
    EXPECT_EQ(canvas.At(10, 4), kBarFace);
    EXPECT_EQ(canvas.At(10, 3), kPaper);
    EXPECT_EQ(canvas.At(10, 5), highlighted ? kBarShadow : kBarFace);
    EXPECT_EQ(canvas.At(1, 10), highlighted ? kBarShadow : kBarFace);
    EXPECT_EQ(canvas.At(0, 10), kBarFace);
  }
}

}  // namespace
