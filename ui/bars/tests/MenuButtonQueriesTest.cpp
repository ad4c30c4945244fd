/*
 * Checks what a menu button decides and reports without opening a menu: arrow, text and image by
 * kind of parent, accessibility data, size and shortcut text, copying, comparing and the redraw of
 * a radio item. The parent passed to OnChangeParentWnd matters most, as it turns the same button
 * into a toolbar button, a menu-bar item or a menu row. The shortcut tests need a real frame with
 * an accelerator table above the items bar, and they clean up the keyboard manager's shared state
 * afterwards.
 */
#include <afxwin.h>
#include <gtest/gtest.h>

#include <vector>

#include "testing/win32/win32/TestWindow.h"
#include "ui/bars/CDovoToolBar.h"
#include "ui/bars/CDovoToolbarMenuButton.h"
#include "ui/foundation/CDovoKeyboardManager.h"
#include "ui/looks/core/CDovoVisualManager.h"
#include "ui/menus/CDovoDropDownList.h"
#include "ui/menus/CDovoMenuBar.h"
#include "ui/menus/CDovoPopupMenuBar.h"

namespace {

constexpr UINT kSubMenu = static_cast<UINT>(-1);

// Returns the new item so that calls can be nested: adding to the result of a first call builds a
// submenu inside a submenu.
CDovoToolbarMenuButton* AddItem(CDovoToolbarMenuButton& button, UINT id, LPCTSTR text) {
  auto* item = new CDovoToolbarMenuButton;
  item->m_nID = id;
  item->m_strText = text;
  button.m_subButtons.AddTail(item);
  return item;
}

TEST(MenuButtonQueriesTest, TheParentDecidesArrowTextAndImage) {
  // None of the parents gets a window, so their class alone must settle the outcome.
  CDovoToolBar toolBar;
  CDovoMenuBar menuBar;
  CDovoPopupMenuBar popupBar;
  // On a toolbar the arrow comes from having sub-buttons or from having no command, id 0. On a
  // menu bar no item gets one, even with sub-buttons. In a popup only the row with a submenu does.
  // Only popup rows are in menu mode, and only toolbar buttons show an image without text.
  const struct {
    const char* name;
    CWnd* parent;
    UINT id;
    bool subButtons;
    BOOL arrow;
    BOOL menuMode;
    BOOL text;
    BOOL image;
  } cases[] = {
      {"toolbar command", &toolBar, 101, false, FALSE, FALSE, FALSE, TRUE},
      {"toolbar command with a menu", &toolBar, 101, true, TRUE, FALSE, FALSE, TRUE},
      {"toolbar button without command", &toolBar, 0, false, TRUE, FALSE, FALSE, TRUE},
      {"menu-bar item", &menuBar, kSubMenu, true, FALSE, FALSE, TRUE, FALSE},
      {"menu-bar command with a menu", &menuBar, 101, true, FALSE, FALSE, TRUE, FALSE},
      {"menu-bar command", &menuBar, 101, false, FALSE, FALSE, TRUE, FALSE},
      {"menu row", &popupBar, 101, false, FALSE, TRUE, TRUE, FALSE},
      {"menu row with a sub-menu", &popupBar, kSubMenu, true, TRUE, TRUE, TRUE, FALSE},
  };
  for (const auto& test : cases) {
    SCOPED_TRACE(test.name);
    CDovoToolbarMenuButton button;
    button.m_nID = test.id;
    // Added before the parent is set, because the arrow is decided in OnChangeParentWnd.
    if (test.subButtons) AddItem(button, 201, L"Item");
    button.OnChangeParentWnd(test.parent);
    EXPECT_EQ(button.m_pWndParent, test.parent);
    EXPECT_EQ(button.m_bArrow, test.arrow);
    EXPECT_EQ(button.m_bMenuMode, test.menuMode);
    EXPECT_EQ(button.m_bText, test.text);
    EXPECT_EQ(button.m_bImage, test.image);
  }
}

TEST(MenuButtonQueriesTest, AccessibilityCallsItAMenuItem) {
  // The states build on 0x100004: checked adds 0x10 and disabled adds 1, so both together give
  // 0x100015, and pressed adds nothing to that. The action depends on m_bMenuMode alone.
  const struct {
    const char* name;
    UINT style;
    BOOL menuMode;
    int state;
    const wchar_t* action;
  } cases[] = {
      {"toolbar button", 0, FALSE, 0x100004, L"Open"},
      {"menu row", 0, TRUE, 0x100004, L"Execute"},
      {"checked menu row", TBBS_CHECKED, TRUE, 0x100014, L"Execute"},
      {"disabled menu row", TBBS_DISABLED, TRUE, 0x100005, L"Execute"},
      {"checked, disabled and pressed", TBBS_CHECKED | TBBS_DISABLED | TBBS_PRESSED, FALSE, 0x100015, L"Open"},
  };
  for (const auto& test : cases) {
    SCOPED_TRACE(test.name);
    CDovoToolbarMenuButton button;
    button.m_nID = 101;
    button.m_strText = L"&Open";
    button.m_nStyle = test.style;
    button.m_bMenuMode = test.menuMode;
    CDovoAccessibilityRecord record;
    EXPECT_TRUE(button.FillAccessibilityData(nullptr, record));
    EXPECT_EQ(record.m_elementRole, 12);
    EXPECT_EQ(record.m_elementState, test.state);
    EXPECT_EQ(record.m_elementDefaultAction, CString(test.action));
    EXPECT_EQ(record.m_elementHelp, CString(L"DOVOToolbarMenuButton"));
    EXPECT_EQ(record.m_elementName, CString(L"Open")) << "the base record is kept";
  }
}

// A frame window with an accelerator table, holding an items bar.
class MenuRowShortcutTest : public testing::Test {
 protected:
  void SetUp() override {
    // Wraps an existing window, so there is a CFrameWnd to hold the accelerator table without
    // creating a real frame.
    ASSERT_TRUE(m_frame.Attach(m_frameWindow.handle()));
    // Command 201 has a shortcut, 202 has none, and SC_CLOSE stands for the system commands, so
    // the tests can compare the three.
    ACCEL keys[] = {{FVIRTKEY | FCONTROL, 'O', 201}, {FVIRTKEY | FALT, VK_F4, SC_CLOSE}};
    m_frame.m_hAccelTable = ::CreateAcceleratorTableW(keys, 2);
    ASSERT_TRUE(
        m_bar.CreateEx(0, AfxRegisterWndClass(0), L"", WS_CHILD | WS_VISIBLE, CRect(0, 0, 100, 100), &m_frame, 1));
  }
  void TearDown() override {
    // The bar is a child of the frame and goes first. Detach then gives the window back to
    // m_frameWindow, so the destructor of m_frame does not destroy it.
    m_bar.DestroyWindow();
    ::DestroyAcceleratorTable(m_frame.m_hAccelTable);
    m_frame.m_hAccelTable = nullptr;
    m_frame.Detach();
    // The manager's data is reached through static calls and would otherwise carry over into the
    // next test.
    CDovoKeyboardManager::CleanUp();
  }
  // The text of a menu row of the command after it was measured.
  CString measured(UINT id, LPCTSTR text) {
    CDovoToolbarMenuButton row;
    row.m_nID = id;
    row.m_strText = text;
    row.OnChangeParentWnd(&m_bar);
    CClientDC dc(&m_bar);
    // Measuring rewrites m_strText as a side effect. That is what the callers want, so the size is
    // dropped.
    row.OnCalculateSize(&dc, CSize(23, 22), TRUE);
    return row.m_strText;
  }
  CString shortcut(UINT id) {
    CString text;
    // The expected label is asked for and not written out, so the tests do not depend on how the
    // key names are spelled.
    CDovoKeyboardManager::FindDefaultAccelerator(id, text, &m_frame, TRUE);
    return text;
  }

  wintest::TestWindow m_frameWindow{SIZE{200, 120}};
  CFrameWnd m_frame;
  CDovoPopupMenuBar m_bar;
};

TEST_F(MenuRowShortcutTest, AMenuRowShowsTheCommandsCurrentShortcut) {
  // With an empty shortcut the expectations below would only compare a label ending in a tab.
  ASSERT_FALSE(shortcut(201).IsEmpty());
  // Labels are replaced only while a manager exists; the next test measures the same text without
  // one and gets it back unchanged.
  CDovoKeyboardManager manager;
  EXPECT_EQ(measured(201, L"&Open\tCtrl+Q"), L"&Open\t" + shortcut(201)) << "the old label goes";
  EXPECT_EQ(measured(201, L"&Open"), L"&Open\t" + shortcut(201));
  EXPECT_EQ(measured(202, L"&Save\tCtrl+S"), CString(L"&Save")) << "a command without a shortcut loses its label";
  EXPECT_EQ(measured(SC_CLOSE, L"&Close\tAlt+F4 old"), CString(L"&Close\tAlt+F4 old")) << "system commands keep theirs";
}

TEST_F(MenuRowShortcutTest, WithoutAKeyboardManagerTheTextStays) {
  EXPECT_EQ(measured(201, L"&Open\tCtrl+Q"), CString(L"&Open\tCtrl+Q"));
}

TEST_F(MenuRowShortcutTest, AMenuRowIsAsHighAsTheRowsOfItsMenu) {
  CDovoToolbarMenuButton row;
  row.m_nID = 201;
  row.m_strText = L"&Open";
  row.OnChangeParentWnd(&m_bar);
  CClientDC dc(&m_bar);
  // The height of 40 passed in is not taken over; a menu row gets its height from the bar that
  // holds it.
  EXPECT_EQ(row.OnCalculateSize(&dc, CSize(23, 40), TRUE).cy, m_bar.GetRowHeight());
}

TEST(MenuButtonQueriesTest, ACopyTakesTheMenuRecordAndComparesEqual) {
  CDovoToolbarMenuButton source;
  source.m_nID = 101;
  source.m_bDefaultItem = TRUE;
  source.m_bAlwaysPopup = TRUE;
  source.m_bRadio = TRUE;
  // Has no window. The copy must hold the same pointer, not a window of its own.
  CWnd messages;
  source.m_pMessageWnd = &messages;
  source.m_bPaletteMode = TRUE;
  source.m_nPaletteColumns = 4;
  source.m_bDownArrow = TRUE;
  source.m_bOpenBeside = TRUE;
  source.SetTearOffId(40001);
  // Two levels of sub-buttons, so that copying and comparing have to go down the whole tree.
  AddItem(*AddItem(source, kSubMenu, L"&More"), 301, L"Deep");

  CDovoToolbarMenuButton copy;
  copy.CopyFrom(source);
  EXPECT_TRUE(copy.m_bDefaultItem);
  EXPECT_TRUE(copy.m_bAlwaysPopup);
  EXPECT_TRUE(copy.m_bRadio);
  EXPECT_EQ(copy.m_pMessageWnd, &messages);
  EXPECT_TRUE(copy.m_bPaletteMode);
  EXPECT_EQ(copy.m_nPaletteColumns, 4);
  EXPECT_TRUE(copy.m_bDownArrow);
  EXPECT_TRUE(copy.m_bOpenBeside);
  EXPECT_EQ(copy.m_nTearOffId, 40001u);
  EXPECT_TRUE(copy.HasTearOffId());
  EXPECT_TRUE(copy.CompareWith(source));
  // Asked in both directions, as each button compares from its own side.
  EXPECT_TRUE(source.CompareWith(copy));
}

TEST(MenuButtonQueriesTest, ButtonsDifferWhenTheirSubMenusDiffer) {
  CDovoToolbarMenuButton left;
  CDovoToolbarMenuButton right;
  left.m_nID = right.m_nID = 101;
  // Both trees look the same down to the last level, where the ids are 301 and 302, so a
  // comparison that stopped earlier would call them equal.
  AddItem(*AddItem(left, kSubMenu, L"&More"), 301, L"Deep");
  AddItem(*AddItem(right, kSubMenu, L"&More"), 302, L"Deep");
  EXPECT_FALSE(left.CompareWith(right)) << "a deeper item differs";
  auto* more = static_cast<CDovoToolbarMenuButton*>(right.m_subButtons.GetHead());
  // Changes the deepest item in place. With 301 on both sides the buttons are equal again.
  static_cast<CDovoToolbarButton*>(more->m_subButtons.GetHead())->m_nID = 301;
  EXPECT_TRUE(left.CompareWith(right));
  // All items that can be paired still match, so only the count of one against two tells the
  // buttons apart.
  AddItem(right, 102, L"Extra");
  EXPECT_FALSE(left.CompareWith(right)) << "one more item";
}

TEST(MenuButtonQueriesTest, ARadioItemRedrawsItsImageColumnAtOnce) {
  std::vector<CRect> painted;
  // The update rectangle is read before DefWindowProcW, because default painting validates the
  // window and leaves nothing to read.
  wintest::TestWindow host{SIZE{200, 100}, [&painted](HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
                             if (message == WM_PAINT) {
                               CRect update;
                               ::GetUpdateRect(window, &update, FALSE);
                               painted.push_back(update);
                             }
                             return ::DefWindowProcW(window, message, wParam, lParam);
                           }};
  CWnd parent;
  ASSERT_TRUE(parent.Attach(host.handle()));
  ::ValidateRect(host.handle(), nullptr);
  // Forgets paints from the creation of the window, so only those caused by SetRadio count.
  painted.clear();
  CDovoToolbarMenuButton item;
  item.m_rect = CRect(10, 20, 150, 40);
  item.m_pWndParent = &parent;
  // No message loop runs in this test, so a paint is noted only if SetRadio has the window updated
  // at once and does not merely invalidate it.
  item.SetRadio();
  // The window belongs to host; without this the destructor of parent would destroy it.
  parent.Detach();
  EXPECT_TRUE(item.m_bRadio);
  const int margin = CDovoVisualManager::GetInstance()->GetMenuImageMargin();
  // The column starts one margin in from the item's left edge and is an image plus one margin
  // wide, over the item's full height. With a margin of 2 and images 16 wide it would run from 12
  // to 30.
  const CRect imageArea(10 + margin, 20, 10 + margin + CDovoToolBar::GetMenuImageSize().cx + margin, 40);
  CRect area;
  item.GetMenuImageArea(area);
  EXPECT_EQ(area, imageArea);
  EXPECT_EQ(painted, std::vector<CRect>{imageArea});
}

}  // namespace

namespace {

// A list whose rows are of a size of its own.
class SizedList : public CDovoDropDownList {
 public:
  SizedList() : CDovoDropDownList(static_cast<CWnd*>(nullptr)) {}
  // Notes what it is asked and returns a size no ordinary row would have, so the test can tell
  // that the list's answer was used.
  CSize OnGetItemSize(CDC* /*pDC*/, CDovoToolbarMenuButton* pItem, CSize sizeDefault) override {
    asked = pItem;
    defaultSize = sizeDefault;
    return CSize(77, 33);
  }
  CDovoToolbarMenuButton* asked = nullptr;
  CSize defaultSize;
};

TEST(MenuButtonQueriesTest, ARowOfADropDownListTakesTheListsSize) {
  SizedList list;
  CDovoToolbarMenuButton row;
  row.m_nID = 201;
  row.m_strText = L"Arial";
  // The row's parent is the bar inside the list, so the button has to find the list through that
  // bar.
  row.OnChangeParentWnd(list.GetMenuBar());
  CDC dc;
  // The list has no window to take a DC from, so a memory DC serves for measuring the text.
  ASSERT_TRUE(dc.CreateCompatibleDC(nullptr));
  EXPECT_EQ(row.OnCalculateSize(&dc, CSize(23, 22), TRUE), CSize(77, 33));
  EXPECT_EQ(list.asked, &row);
  EXPECT_EQ(list.defaultSize.cy, list.GetMenuBar()->GetRowHeight()) << "the list hears the size of a menu row";
}

}  // namespace
