/*
 * Drives a control bar's docking context menu without a real popup. A fake menu manager, installed
 * through the global g_pContextMenuManager, stands in for the user's choice, and a bar subclass
 * snapshots the menu's items in the hook that runs before the menu shows. A test creates the bar
 * with chosen behaviour and alignment flags, calls ShowDockingContextMenu or sends WM_CONTEXTMENU,
 * then reads what the two fakes recorded. The hook's answer, m_show, decides whether the request
 * goes on to the manager.
 */
#include <afxwin.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "testing/win32/win32/TestWindow.h"
#include "ui/bars/CDovoControlBar.h"
#include "ui/bars/CDovoToolBar.h"
#include "ui/bars/CDovoToolbarMenuButton.h"
#include "ui/foundation/DovoRegisteredMessages.h"
#include "ui/menus/CDovoContextMenuManager.h"
#include "ui/menus/CDovoPopupMenu.h"

namespace {

// The ids are negative numbers cast to UINT, so -102 becomes 0xFFFFFF9A. They have to equal the
// menu's own command ids, because the items are looked up by command and not by position.
constexpr UINT kFloating = static_cast<UINT>(-102);
constexpr UINT kDocking = static_cast<UINT>(-103);
constexpr UINT kAutoHide = static_cast<UINT>(-104);
constexpr UINT kHide = static_cast<UINT>(-105);
constexpr UINT kTabbedDocument = static_cast<UINT>(-106);

// An item as the menu holds it when it is about to show.
struct ItemState {
  std::wstring text;
  bool greyed;
  bool checked;
  // EXPECT_EQ on two vectors of items needs this comparison.
  bool operator==(const ItemState& other) const {
    return text == other.text && greyed == other.greyed && checked == other.checked;
  }
};

// GoogleTest finds this by argument-dependent lookup and uses it in failure messages. Narrowing
// the text character by character works because the labels are plain ASCII.
void PrintTo(const ItemState& item, std::ostream* out) {
  *out << std::string(item.text.begin(), item.text.end()) << (item.greyed ? " greyed" : "")
       << (item.checked ? " checked" : "");
}

// Answers the command it is given, and notes the menus it was asked to show.
class ChoosingMenuManager : public CDovoContextMenuManager {
 public:
  UINT TrackPopupMenu(HMENU /*menu*/, int x, int y, CWnd* owner, BOOL rightAlign) override {
    ++m_shown;
    m_point = CPoint(x, y);
    m_owner = owner;
    m_rightAlign = rightAlign;
    return m_choice;
  }
  UINT m_choice = 0;
  int m_shown = 0;
  CPoint m_point;
  CWnd* m_owner = nullptr;
  // Starts as TRUE so that finding it FALSE afterwards proves the call passed FALSE.
  BOOL m_rightAlign = TRUE;
};

// A bar that shows its docking menu's items to the test before it shows.
class MenuBar : public CDovoControlBar {
 public:
  // Lets a test claim the auto-hidden state without building a docking layout for it.
  BOOL IsAutoHideMode() const override { return m_autoHidden; }
  void ToggleAutoHide() override { ++m_autoHideToggles; }
  // Counts the request before passing it on, so a click that was ignored can be told from a menu
  // that was asked for and then declined.
  BOOL ShowDockingContextMenu(CPoint point) override {
    ++m_menusAsked;
    return CDovoControlBar::ShowDockingContextMenu(point);
  }
  BOOL OnBeforeShowDockingMenu(CMenu* menu) override {
    m_items.clear();
    // This order is the order of the expected lists in the tests, so the two must change together.
    for (UINT command : {kFloating, kDocking, kTabbedDocument, kAutoHide, kHide}) {
      wchar_t text[64] = {};
      menu->GetMenuString(command, text, 64, MF_BYCOMMAND);
      // For a command the menu lacks, GetMenuState returns 0xFFFFFFFF and the text stays empty, so
      // the item reads as greyed and checked with no label and matches no expected entry.
      const UINT state = menu->GetMenuState(command, MF_BYCOMMAND);
      m_items.push_back({text, (state & MF_GRAYED) != 0, (state & MF_CHECKED) != 0});
    }
    return m_show;
  }

  BOOL m_autoHidden = FALSE;
  BOOL m_show = FALSE;
  int m_menusAsked = 0;
  int m_autoHideToggles = 0;
  std::vector<ItemState> m_items;
};

class ControlBarDockingMenuTest : public testing::Test {
 protected:
  void SetUp() override { g_pContextMenuManager = &m_manager; }
  // The manager pointer and the customize flag are globals that outlive the fixture. The pointer
  // must be cleared before m_manager is destroyed.
  void TearDown() override {
    g_pContextMenuManager = nullptr;
    CDovoToolBar::m_bCustomizeMode = FALSE;
    m_bar.DestroyWindow();
    // CWnd::FromHandle in CreateBar may make a temporary wrapper for the host window. MFC normally
    // drops these in idle processing, which a test does not run.
    AfxDeleteTempMaps();
  }
  void CreateBar(DWORD behaviour, DWORD alignment) {
    ASSERT_TRUE(m_bar.CreateEx(0, AfxRegisterWndClass(0), L"Pane", WS_CHILD | WS_VISIBLE, CRect(0, 0, 100, 24),
                               CWnd::FromHandle(m_host.handle()), 0x81, behaviour));
    m_bar.EnableDocking(alignment);
  }

  ChoosingMenuManager m_manager;
  wintest::TestWindow m_host{SIZE{200, 100}};
  MenuBar m_bar;
};

// Tabbed Document is greyed in all four cases. Docking is checked in the three that are not
// auto-hidden, even where an alignment of 0 greys it: the check tells the present state, the
// greying what may be chosen.
TEST_F(ControlBarDockingMenuTest, ItemsAreGreyedAndCheckedByWhatTheBarMayDo) {
  const DWORD all = DOVO_CBRS_FLOAT | DOVO_CBRS_AUTOHIDE | DOVO_CBRS_CLOSE;
  const struct {
    const char* name;
    DWORD behaviour;
    DWORD alignment;
    BOOL autoHidden;
    std::vector<ItemState> items;
  } cases[] = {
      {"docked, may do all",
       all,
       CBRS_ALIGN_ANY,
       FALSE,
       {{L"&Floating", false, false},
        {L"&Docking", false, true},
        {L"&Tabbed Document", true, false},
        {L"&Auto Hide", false, false},
        {L"&Hide", false, false}}},
      {"cannot float",
       DOVO_CBRS_AUTOHIDE | DOVO_CBRS_CLOSE,
       CBRS_ALIGN_ANY,
       FALSE,
       {{L"&Floating", true, false},
        {L"&Docking", false, true},
        {L"&Tabbed Document", true, false},
        {L"&Auto Hide", false, false},
        {L"&Hide", false, false}}},
      {"auto-hidden",
       all,
       CBRS_ALIGN_ANY,
       TRUE,
       {{L"&Floating", true, false},
        {L"&Docking", true, false},
        {L"&Tabbed Document", true, false},
        {L"&Auto Hide", false, true},
        {L"&Hide", true, false}}},
      {"may not dock, auto-hide or close",
       DOVO_CBRS_FLOAT,
       0,
       FALSE,
       {{L"&Floating", false, false},
        {L"&Docking", true, true},
        {L"&Tabbed Document", true, false},
        {L"&Auto Hide", true, false},
        {L"&Hide", true, false}}},
  };
  for (const auto& test : cases) {
    SCOPED_TRACE(test.name);
    CreateBar(test.behaviour, test.alignment);
    m_bar.m_autoHidden = test.autoHidden;

    // m_show is still FALSE, so the hook records the items and then stops the menu, which is why
    // the manager counts nothing.
    EXPECT_FALSE(m_bar.ShowDockingContextMenu(CPoint(30, 40))) << "the bar declined to show it";

    EXPECT_EQ(m_bar.m_items, test.items);
    EXPECT_EQ(m_manager.m_shown, 0);
    // The next case creates a window on the same bar object, so this one has to go first.
    m_bar.DestroyWindow();
  }
}

// Being closable is not enough to earn a menu. The empty item list shows that the refusal comes
// before the hook is called.
TEST_F(ControlBarDockingMenuTest, ABarThatMayDoNothingOffersNoMenu) {
  CreateBar(DOVO_CBRS_CLOSE, 0);
  EXPECT_FALSE(m_bar.ShowDockingContextMenu(CPoint(30, 40)));
  EXPECT_TRUE(m_bar.m_items.empty());
}

TEST_F(ControlBarDockingMenuTest, WithoutAContextMenuManagerThereIsNoMenu) {
  CreateBar(DOVO_CBRS_FLOAT, CBRS_ALIGN_ANY);
  g_pContextMenuManager = nullptr;
  EXPECT_FALSE(m_bar.ShowDockingContextMenu(CPoint(30, 40)));
  EXPECT_TRUE(m_bar.m_items.empty());
}

TEST_F(ControlBarDockingMenuTest, TheMenuShowsAtThePointForTheBarAndItsCommandIsCarriedOut) {
  CreateBar(DOVO_CBRS_FLOAT | DOVO_CBRS_AUTOHIDE, CBRS_ALIGN_ANY);
  m_bar.m_show = TRUE;
  // Auto Hide is the choice because the bar's override merely counts the toggle, so the command
  // can be seen to arrive without any layout changing.
  m_manager.m_choice = kAutoHide;

  EXPECT_TRUE(m_bar.ShowDockingContextMenu(CPoint(30, 40)));

  EXPECT_EQ(m_manager.m_shown, 1);
  EXPECT_EQ(m_manager.m_point, CPoint(30, 40));
  EXPECT_EQ(m_manager.m_owner, &m_bar);
  EXPECT_FALSE(m_manager.m_rightAlign);
  EXPECT_EQ(m_bar.m_autoHideToggles, 1);
}

TEST_F(ControlBarDockingMenuTest, ARightClickIsIgnoredWhileCustomizingOrWithAMenuOpen) {
  CreateBar(DOVO_CBRS_FLOAT, CBRS_ALIGN_ANY);
  m_bar.m_show = TRUE;
  // WM_CONTEXTMENU carries screen coordinates, packed with x in the low word and y in the high
  // word.
  const LPARAM point = MAKELPARAM(30, 40);

  CDovoToolBar::m_bCustomizeMode = TRUE;
  m_bar.SendMessage(WM_CONTEXTMENU, reinterpret_cast<WPARAM>(m_bar.GetSafeHwnd()), point);
  CDovoToolBar::m_bCustomizeMode = FALSE;
  EXPECT_EQ(m_bar.m_menusAsked, 0);

  CDovoPopupMenu menu;
  auto item = std::make_unique<CDovoToolbarMenuButton>();
  item->m_rect = CRect(0, 0, 30, 20);
  menu.GetMenuBar()->AddItem(std::move(item));
  ASSERT_TRUE(menu.Create(nullptr, 300, 300, nullptr));
  CDovoPopupMenu::SetActiveMenu(&menu);
  m_bar.SendMessage(WM_CONTEXTMENU, reinterpret_cast<WPARAM>(m_bar.GetSafeHwnd()), point);
  // The active menu is a static pointer to a local object, so it is cleared before the menu's
  // window and the object go away.
  CDovoPopupMenu::SetActiveMenu(nullptr);
  menu.DestroyWindow();
  EXPECT_EQ(m_bar.m_menusAsked, 0);
  EXPECT_EQ(m_manager.m_shown, 0);

  // The same message now gets through, which proves that the two zero counts above came from the
  // customize mode and the open menu, not from a message the bar does not handle.
  m_bar.SendMessage(WM_CONTEXTMENU, reinterpret_cast<WPARAM>(m_bar.GetSafeHwnd()), point);
  EXPECT_EQ(m_bar.m_menusAsked, 1) << "and otherwise the menu shows";
  EXPECT_EQ(m_manager.m_shown, 1);
}

}  // namespace
