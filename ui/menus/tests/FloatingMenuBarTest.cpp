/*
 * Checks on which side of its button a popup menu opens when the menu bar floats in more than one
 * row. The fixture lays out five buttons by hand, without running the bar's own layout. The first
 * test asks the bar for the direction alone; the other two create real menus from a button and
 * compare the window's place with one worked out from the button's rectangle.
 */
#include <afxwin.h>
#include <gtest/gtest.h>

#include "ui/bars/CDovoToolbarMenuButton.h"
#include "ui/menus/CDovoMenuBar.h"
#include "ui/menus/CDovoPopupMenu.h"
#include "ui/menus/tests/PopupMenuTestSupport.h"

namespace {

const CSize kButton(40, 20);
const int kItemWidth = 80;

// A menu bar floating on its own at (200, 300) in two rows: File, Edit and
// View, which wraps, then Tools and Help.
class FloatingMenuBar : public CDovoMenuBar {
 public:
  // Lets a test switch between floating and docked without docking anything.
  BOOL IsFloating() const override { return m_floating; }
  BOOL m_floating = TRUE;
};

class FloatingMenuBarTest : public ::testing::Test {
 protected:
  // The values are the buttons' indices in the bar, so they must keep the order of the names and
  // rectangles in SetUp.
  enum Button { kFile, kEdit, kView, kTools, kHelp };

  void SetUp() override {
    // The window is 120 by 40, just three buttons by two rows. A bare popup has no caption or
    // border, so its client area starts at (200, 300), the offset the tests add to reach screen
    // coordinates.
    ASSERT_TRUE(
        m_bar.CreateEx(WS_EX_TOOLWINDOW, AfxRegisterWndClass(0), L"", WS_POPUP, CRect(200, 300, 320, 340), nullptr, 0));
    const wchar_t* names[] = {L"File", L"Edit", L"View", L"Tools", L"Help"};
    for (const wchar_t* name : names) {
      auto* button = new CDovoToolbarMenuButton;
      button->m_strText = name;
      m_bar.InsertButton(button);
    }
    ASSERT_EQ(m_bar.GetCount(), 5);
    const CRect rects[] = {CRect(0, 0, 40, 20), CRect(40, 0, 80, 20), CRect(80, 0, 120, 20), CRect(0, 20, 40, 40),
                           CRect(40, 20, 80, 40)};
    for (int index = 0; index < 5; ++index) {
      Item(index)->m_rect = rects[index];
      // The wrap flag on View ends the first row; Tools and Help follow in the second.
      Item(index)->m_bWrap = index == kView;
    }
  }
  void TearDown() override {
    // TearDown runs even when SetUp stopped early, and then there may be no window.
    if (m_bar.GetSafeHwnd() != nullptr) m_bar.DestroyWindow();
  }

  CDovoToolbarMenuButton* Item(int index) { return static_cast<CDovoToolbarMenuButton*>(m_bar.GetButton(index)); }
  // The screen point below the button's bottom left corner, where a menu button asks its menu to open.
  CPoint BelowButton(int index) {
    // For Tools, with the rectangle (0, 20, 40, 40), this gives (200, 340).
    const CRect rect = Item(index)->m_rect;
    return CPoint(200 + rect.left, 300 + rect.bottom);
  }
  // The window size of a menu of three rows.
  static CSize MenuSize(const CDovoPopupMenu& menu) {
    const int border = menu.GetBorderSize();
    const int rowHeight = const_cast<CDovoPopupMenu&>(menu).GetMenuBar()->GetRowHeight();
    // Leaves no room for a shadow, so it holds only for menus whose m_nShadowDepth is 0.
    return CSize(kItemWidth + kItemsBarFrame + 2 * border, 3 * rowHeight + kItemsBarFrame + 2 * border);
  }

  PopupMenuSettings m_settings;
  FloatingMenuBar m_bar;
};

TEST_F(FloatingMenuBarTest, TheButtonsPlaceInItsRowsTellWhereItsMenuOpens) {
  const struct {
    const char* what;
    int button;
    int expected;
  } cases[] = {
      {"first of the first row", kFile, CDovoPopupMenu::kDropLeft},
      {"inside the first row", kEdit, CDovoPopupMenu::kDropAbove},
      {"ending its row", kView, CDovoPopupMenu::kDropRight},
      {"first of a later row", kTools, CDovoPopupMenu::kDropLeft},
      {"inside a later row", kHelp, CDovoPopupMenu::kDropBelow},
  };
  // Both buttons inside a row open away from the other row: Edit upwards from the first, Help
  // downwards from the second.
  for (const auto& c : cases) EXPECT_EQ(m_bar.GetFloatPopupDirection(Item(c.button)), c.expected) << c.what;

  CDovoToolbarMenuButton stranger;
  EXPECT_EQ(m_bar.GetFloatPopupDirection(&stranger), -1) << "a button of another bar";
  m_bar.m_floating = FALSE;
  EXPECT_EQ(m_bar.GetFloatPopupDirection(Item(kEdit)), -1) << "a docked bar";
  // Floating is put back before the wrap is removed, so that each -1 has a single cause. The
  // rectangles still show two rows in the last check; it is the wrap flag that counts.
  m_bar.m_floating = TRUE;
  Item(kView)->m_bWrap = FALSE;
  EXPECT_EQ(m_bar.GetFloatPopupDirection(Item(kEdit)), -1) << "a bar in one row";
}

TEST_F(FloatingMenuBarTest, AMenuOpensOnTheSideItsButtonLeavesFree) {
  const struct {
    const char* what;
    int button;
    // The window's top left corner, from the button's screen rectangle b and the menu's size s.
    CPoint (*expected)(const CRect& b, const CSize& s);
    // What the menu holds after Create. For Help it is kDropNone, although the bar answers
    // kDropBelow, since the menu simply stays at the point it was given.
    int direction;
  } cases[] = {
      {"above a button inside the first row", kEdit,
       [](const CRect& b, const CSize& s) { return CPoint(b.left, b.top - s.cy + 1); }, CDovoPopupMenu::kDropAbove},
      {"left of the first button of a row", kTools,
       [](const CRect& b, const CSize& s) { return CPoint(b.left - s.cx, b.top + 1); }, CDovoPopupMenu::kDropLeft},
      {"right of the button ending a row", kView,
       [](const CRect& b, const CSize& /*s*/) { return CPoint(b.right, b.top + 1); }, CDovoPopupMenu::kDropRight},
      {"below a button inside a later row", kHelp,
       [](const CRect& b, const CSize& /*s*/) { return CPoint(b.left, b.bottom); }, CDovoPopupMenu::kDropNone},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    PlacedPopupMenu menu;
    menu.m_nShadowDepth = 0;
    AddRows(menu, 3, kItemWidth);
    menu.m_pParentBtn = Item(c.button);
    // Each menu is asked to open below its button and has to find the other sides itself. Edit
    // covers (240, 300) to (280, 320) on screen, so its menu's bottom edge lands at 301, one pixel
    // over the button.
    const CPoint at = BelowButton(c.button);
    ASSERT_TRUE(menu.Create(nullptr, at.x, at.y, nullptr));
    CRect button = Item(c.button)->m_rect;
    button.OffsetRect(200, 300);
    const CSize size = MenuSize(menu);
    EXPECT_EQ(WindowRectOf(menu), CRect(c.expected(button, size), size));
    EXPECT_EQ(menu.m_DropDirection, c.direction);
    menu.DestroyWindow();
  }
}

TEST_F(FloatingMenuBarTest, AMenuWithoutRoomLeftOfItsButtonStaysInTheWorkArea) {
  PlacedPopupMenu menu;
  menu.m_nShadowDepth = 0;
  AddRows(menu, 3, kItemWidth);
  // File starts at x = 200, so a menu to its left would lie wholly outside an area that begins at
  // 220. It is pushed right to 220 but keeps the height of a menu opening sideways, 300 + 1, and
  // not the 320 it was asked to open at.
  menu.m_workArea = CRect(220, 0, 800, 600);
  menu.m_pParentBtn = Item(kFile);
  const CPoint at = BelowButton(kFile);
  ASSERT_TRUE(menu.Create(nullptr, at.x, at.y, nullptr));
  EXPECT_EQ(WindowRectOf(menu).TopLeft(), CPoint(220, 301));
  EXPECT_EQ(menu.m_DropDirection, CDovoPopupMenu::kDropNone);
  menu.DestroyWindow();
}

}  // namespace
