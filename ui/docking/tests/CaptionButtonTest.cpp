/*
 * Caption buttons, the menu button and the scroll buttons are checked here for size, glyph number,
 * drawing and menu handling. The fixture holds a recording look that is current while a test runs,
 * so what a button asks the look to draw can be read back from that look's lists. The canvas only
 * lends a device context, except in the glyph test, which counts pixels on canvases of its own.
 * The menu test swaps the global menu manager for a double, so the menu call returns at once with
 * a known command.
 */
#include <afxwin.h>
#include <gtest/gtest.h>

#include "testing/win32/win32/MemoryCanvas.h"
#include "ui/docking/CDovoCaptionButton.h"
#include "ui/docking/CDovoCaptionMenuButton.h"
#include "ui/docking/CDovoDockingBarScrollButton.h"
#include "ui/docking/tests/CaptionRecordingLook.h"
#include "ui/foundation/CDovoGlyphImages.h"
#include "ui/menus/CDovoContextMenuManager.h"

namespace {

using B = CDovoCaptionButton;

// GoogleTest builds a new fixture for each test, so a test starts with empty records and no extra
// border in the look.
class CaptionButtonTest : public ::testing::Test {
 protected:
  void SetUp() override { CDovoGlyphImages::Initialize(); }

  docktest::CaptionRecordingLook m_look;
  wintest::MemoryCanvas m_canvas{SIZE{40, 40}};
  CDC* DC() { return CDC::FromHandle(m_canvas.dc()); }
};

TEST_F(CaptionButtonTest, AButtonIsTheGlyphWithItsMarginsAndTheLooksExtraFromItsOrigin) {
  // With a 9 by 9 glyph the margins come to 6 across and 8 down, giving 15 by 17. From the origin
  // (30, 4) the rectangle then ends at 30 + 15 = 45 and 4 + 17 = 21.
  ASSERT_EQ(CDovoGlyphImages::Size(), CSize(9, 9)) << "these sizes hold at 96 DPI";
  EXPECT_EQ(B::GetSize(), CSize(15, 17));
  B button(B::kHitClose);
  button.m_ptOrg = CPoint(30, 4);
  EXPECT_EQ(button.GetRect(), CRect(30, 4, 45, 21));

  // The size is worked out from the current look at the time of the call: 15 + 2 = 17 and 17 + 3 =
  // 20.
  m_look.m_buttonExtra = CSize(2, 3);
  EXPECT_EQ(B::GetSize(), CSize(17, 20));
}

TEST_F(CaptionButtonTest, AHiddenButtonIsEmptyAtItsOriginAndNeverDrawn) {
  B button(B::kHitPin);
  button.m_ptOrg = CPoint(7, 3);
  button.m_bHidden = TRUE;
  // Both corners fall on the origin, so a hidden button takes no room but keeps its place.
  EXPECT_EQ(button.GetRect(), CRect(7, 3, 7, 3));
  button.OnDraw(DC(), TRUE, TRUE, FALSE, FALSE);
  EXPECT_TRUE(m_look.m_buttons.empty());

  button.m_bHidden = FALSE;
  button.OnDraw(DC(), TRUE, TRUE, FALSE, FALSE);
  ASSERT_EQ(m_look.m_buttons.size(), 1u);
  EXPECT_EQ(m_look.m_buttons[0].button, &button);
}

TEST_F(CaptionButtonTest, ADisabledButtonDrawsDisabledExceptTheMenuButtonWhichDrawsAsTold) {
  // The enabled column is the button's own flag, disabledGiven is the argument to OnDraw, and
  // disabledDrawn is what reaches the look. A plain button is drawn disabled if either says so;
  // the menu button passes on the argument alone.
  const struct {
    const char* what;
    bool menuButton;
    BOOL enabled, disabledGiven;
    BOOL disabledDrawn;
  } cases[] = {
      {"enabled", false, TRUE, FALSE, FALSE},
      {"told disabled", false, TRUE, TRUE, TRUE},
      {"not enabled", false, FALSE, FALSE, TRUE},
      {"menu button, not enabled", true, FALSE, FALSE, FALSE},
      {"menu button, told disabled", true, TRUE, TRUE, TRUE},
  };
  for (const auto& test : cases) {
    SCOPED_TRACE(test.what);
    // The look outlives the pass, so its records are emptied for the count of one below to hold.
    m_look.Clear();
    B plain(B::kHitClose);
    CDovoCaptionMenuButton menu(B::kHitMiniFrameMenu, FALSE);
    // Drawing through a base reference makes the menu button's own OnDraw answer only by virtual
    // dispatch.
    B& button = test.menuButton ? static_cast<B&>(menu) : plain;
    button.m_bEnabled = test.enabled;
    button.OnDraw(DC(), TRUE, TRUE, TRUE, test.disabledGiven);
    ASSERT_EQ(m_look.m_buttons.size(), 1u);
    EXPECT_EQ(m_look.m_buttons[0].disabled, test.disabledDrawn);
    EXPECT_EQ(m_look.m_buttons[0].imageId, -1);
    EXPECT_EQ(m_look.m_buttons[0].maximized, TRUE);
    // Only the menu button passes the caption's orientation on.
    EXPECT_EQ(m_look.m_buttons[0].horizontal, test.menuButton ? TRUE : FALSE);
  }
}

TEST_F(CaptionButtonTest, HitCodesGiveTheirGlyphsAndUnknownCodesNone) {
  const struct {
    UINT hit;
    // Horizontal and maximized, horizontal, maximized, neither.
    int glyphs[4];
  } cases[] = {
      {B::kHitMenu, {9, 1, 13, 7}},
      {B::kHitPin, {15, 16, 15, 16}},
      {B::kHitClose, {5, 5, 5, 5}},
      {B::kHitMiniFrameClose, {5, 5, 5, 5}},
      {B::kHitBack, {27, 27, 27, 27}},
      {B::kHitForward, {28, 28, 28, 28}},
      {B::kHitMiniFrameMenu, {13, 13, 13, 13}},
      {B::kHitMaximize, {4, 6, 4, 6}},
      {B::kHitMinimize, {3, 3, 3, 3}},
      {0, {-1, -1, -1, -1}},
      {21, {-1, -1, -1, -1}},
      {29, {-1, -1, -1, -1}},
  };
  // The order must match the glyph columns above. For kHitMenu, index 1 is horizontal but not
  // maximized and expects glyph 1; kHitPin changes with the maximized flag only, 15 against 16.
  const struct { BOOL horizontal, maximized; } states[] = {{TRUE, TRUE}, {TRUE, FALSE}, {FALSE, TRUE}, {FALSE, FALSE}};
  for (const auto& test : cases) {
    const B button(test.hit);
    for (int i = 0; i < 4; ++i) {
      EXPECT_EQ(button.GetIconID(states[i].horizontal, states[i].maximized), test.glyphs[i])
          << "hit " << test.hit << " state " << i;
    }
  }
}

TEST_F(CaptionButtonTest, ScrollButtonsHaveTheirOwnArrowsAndDrawOnlyWhenPlaced) {
  // Code 29 has an arrow here but no glyph on a plain caption button, and kHitClose is the
  // reverse: the scroll button does not fall back on the base table.
  const struct {
    UINT hit;
    int glyph;
  } cases[] = {{29, 24}, {30, 13}, {31, 17}, {32, 14}, {B::kHitClose, -1}, {33, -1}};
  for (const auto& test : cases) {
    EXPECT_EQ(CDovoDockingBarScrollButton(test.hit).GetIconID(TRUE, TRUE), test.glyph) << test.hit;
  }

  // The first draw has no rectangle yet and the second has one but is hidden. Neither may reach
  // the look, so one check after both is enough.
  CDovoDockingBarScrollButton up(CDovoDockingBarScrollButton::kHitUp);
  up.OnDraw(DC(), TRUE);
  up.m_rect = CRect(2, 2, 13, 13);
  up.m_bHidden = TRUE;
  up.OnDraw(DC(), TRUE);
  EXPECT_TRUE(m_look.m_scrollButtons.empty());
  EXPECT_EQ(up.GetRect(), CRect(2, 2, 13, 13)) << "a stored rectangle stays, hidden or not";

  up.m_bHidden = FALSE;
  up.OnDraw(DC(), TRUE);
  ASSERT_EQ(m_look.m_scrollButtons.size(), 1u);
  EXPECT_EQ(m_look.m_scrollButtons[0], &up);
}

// The classic look draws a button's glyph from the table: a code outside
// it leaves the inside of the button as it was.
TEST_F(CaptionButtonTest, TheLookDrawsNoGlyphForAnUnknownCode) {
  constexpr COLORREF kPaper = RGB(0x40, 0xA0, 0x40);
  // The area leaves out 3 pixels along each edge of the 15 by 17 button, where a border may be
  // drawn. It holds 9 * 11 = 99 pixels, and for the unknown code all 99 must still be paper.
  const CRect inside(3, 3, 12, 14);
  for (UINT hit : {UINT{B::kHitClose}, UINT{22}}) {
    // A canvas per code keeps the cross of the first from being counted for the second.
    wintest::MemoryCanvas canvas(SIZE{15, 17});
    CDC* dc = CDC::FromHandle(canvas.dc());
    dc->FillSolidRect(0, 0, 15, 17, kPaper);
    B button(hit);
    button.OnDraw(dc, FALSE, FALSE, FALSE, FALSE);
    const int untouched = canvas.countPixels(kPaper, inside);
    if (hit == B::kHitClose) {
      EXPECT_LT(untouched, inside.Width() * inside.Height()) << "the cross is drawn";
    } else {
      EXPECT_EQ(untouched, inside.Width() * inside.Height());
    }
  }
}

// A context menu manager that answers a command without showing anything.
class AnsweringMenuManager : public CDovoContextMenuManager {
 public:
  UINT TrackPopupMenu(HMENU menu, int x, int y, CWnd* owner, BOOL rightAlign) override {
    m_menu = menu;
    m_point = CPoint(x, y);
    m_owner = owner;
    m_rightAlign = rightAlign;
    // The test looks for this same value in the button's m_nMenuResult.
    return 4711;
  }
  HMENU m_menu = nullptr;
  CPoint m_point;
  CWnd* m_owner = nullptr;
  BOOL m_rightAlign = FALSE;
};

TEST_F(CaptionButtonTest, AMenuButtonDropsTheLibrarysMenuAtItsLowerRightCornerAndKeepsTheCommand) {
  CWnd owner;
  // A popup without border or caption has its client origin at its window corner, (100, 120),
  // which keeps the expected menu point a plain sum.
  ASSERT_TRUE(
      owner.CreateEx(0, AfxRegisterWndClass(0), L"", WS_POPUP | WS_VISIBLE, CRect(100, 120, 300, 200), nullptr, 0));
  AnsweringMenuManager manager;
  CDovoContextMenuManager* saved = g_pContextMenuManager;
  // The button finds the manager through this global, so the double stands in for the length of
  // the call.
  g_pContextMenuManager = &manager;
  CMenu menu;
  ASSERT_TRUE(menu.CreatePopupMenu());
  CDovoCaptionMenuButton button(B::kHitMiniFrameMenu, FALSE);
  button.m_ptOrg = CPoint(20, 3);
  button.m_bOSMenu = FALSE;

  button.ShowMenu(menu.GetSafeHmenu(), &owner);

  g_pContextMenuManager = saved;
  EXPECT_EQ(manager.m_menu, menu.GetSafeHmenu());
  // The button's lower right corner in screen coordinates: x is 100 + 20 + 15 = 135 and y is 120 +
  // 3 + 17 = 140. With right alignment the menu's right edge meets that x.
  EXPECT_EQ(manager.m_point, CPoint(100 + 20 + 15, 120 + 3 + 17));
  EXPECT_EQ(manager.m_owner, &owner);
  EXPECT_TRUE(manager.m_rightAlign);
  EXPECT_EQ(button.m_nMenuResult, 4711);
  // ShowMenu returns after the menu has answered, so neither the active nor the pushed state may
  // be left behind.
  EXPECT_FALSE(button.m_bMenuIsActive);
  EXPECT_FALSE(button.m_bPushed);
  owner.DestroyWindow();
}

}  // namespace
