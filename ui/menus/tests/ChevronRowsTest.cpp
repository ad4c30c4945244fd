/*
 * Checks the chevron menu item that moves a toolbar's sibling to a row of its own and back. The
 * fixture docks two toolbars that name each other as siblings in the single row of a dock bar; a
 * test opens the first one's chevron, chooses the item by its access key or by a direct call, and
 * looks at the rows that result. The menu closes through the message queue, so a test waits for
 * its window to go before it opens another or checks the layout after a key.
 */
#include <afxwin.h>
#include <gtest/gtest.h>

#include <memory>

#include "testing/win32/win32/MessagePump.h"
#include "testing/win32/win32/PngFile.h"
#include "testing/win32/win32/Rendering.h"
#include "ui/bars/CCustomizeButton.h"
#include "ui/bars/CDovoToolBar.h"
#include "ui/docking/CDovoDockBar.h"
#include "ui/docking/CDovoDockBarRow.h"
#include "ui/menus/CDovoCustomizeMenuButton.h"
#include "ui/menus/CDovoPopupMenu.h"
#include "ui/menus/CDovoPopupMenuBar.h"
#include "ui/menus/DovoPersonalizedMenus.h"
#include "ui/menus/tests/PopupMenuTestSupport.h"
#include "ui/menus/tests/SilentMenuSounds.h"

namespace {

constexpr UINT kCustomize = 33000;
// The height the dock bar's row is given before any toolbar is in it.
constexpr int kRowHeight = 30;

// Two toolbars paired as siblings, docked side by side in the one row of a
// dock bar across the top of a frame; the first has the chevron.
class ChevronRowsTest : public testing::Test {
 protected:
  void SetUp() override {
    DovoResetPersonalizedMenus();
    // Made with new and not deleted here: a CFrameWnd deletes itself when its window is destroyed.
    m_frame = new CFrameWnd;
    ASSERT_TRUE(m_frame->Create(nullptr, L"Frame", WS_OVERLAPPEDWINDOW | WS_VISIBLE, CRect(40, 40, 540, 240)));
    m_dockBar.m_dwBarStyle = CBRS_ALIGN_TOP;
    ASSERT_TRUE(m_dockBar.Create(nullptr, L"", WS_CHILD | WS_VISIBLE, CRect(0, 0, 480, 0), m_frame, 7));
    m_dockBar.AddRow(nullptr, kRowHeight);
    // The pairing goes both ways, each bar pointing to the other, and is set before either bar
    // docks.
    m_first.m_customizeOptions = {FALSE, TRUE, TRUE, &m_second};
    m_second.m_customizeOptions = {FALSE, TRUE, FALSE, &m_first};
    Dock(m_first, L"Standard", 0xE800, CRect(0, 2, 150, 28));
    Dock(m_second, L"Formatting", 0xE801, CRect(150, 2, 300, 28));
  }
  // An open menu is cancelled and its messages are handled while the toolbar still exists. The
  // windows then go from the inside out, bars before dock bar before frame, because destroying a
  // parent would also destroy its children.
  void TearDown() override {
    if (CCustomizeButton* chevron = m_first.GetCustomizeButton()) chevron->OnCancelMode();
    wintest::pumpPendingMessages();
    // Opening the chevron leaves this global pointing at m_first, which ends with the fixture.
    g_pCustomizeTargetToolBar = nullptr;
    for (CDovoToolBar* bar : {&m_first, &m_second}) {
      if (bar->GetSafeHwnd() != nullptr) bar->DestroyWindow();
    }
    m_dockBar.DestroyWindow();
    m_frame->DestroyWindow();
    CDovoPopupMenu::SetActiveMenu(nullptr);
    DovoResetPersonalizedMenus();
    DovoResetPopupMenuBarGlobals();
  }

  void Dock(CDovoToolBar& bar, LPCTSTR name, UINT id, const CRect& place) {
    bar.m_dwBarStyle = CBRS_ALIGN_TOP;
    // Calls the CWnd version directly, so the bar style is set by hand on the line above.
    ASSERT_TRUE(bar.CWnd::Create(nullptr, name, WS_CHILD | WS_VISIBLE, place, &m_dockBar, id));
    bar.InsertButtonCopy(CDovoToolbarButton(32863, -1, L"Open"));
    // The chevron is there before the bar docks, so the row makes room for it.
    if (&bar == &m_first) bar.EnableCustomizeButton(TRUE, kCustomize, L"&Customize...", FALSE);
    // DockControlBar is given a screen rectangle, while the place is in the dock bar's client
    // coordinates.
    CRect screen = place;
    m_dockBar.ClientToScreen(screen);
    m_dockBar.DockControlBar(&bar, DM_RECT, screen);
  }
  // The returned bar belongs to the popup menu, so the reference must not be used once Closed has
  // returned TRUE.
  CDovoPopupMenuBar& OpenChevron() {
    CCustomizeButton* chevron = m_first.GetCustomizeButton();
    EXPECT_TRUE(chevron->OnClick(&m_first, FALSE));
    EXPECT_NE(chevron->m_pPopupMenu, nullptr);
    return *chevron->m_pPopupMenu->GetMenuBar();
  }
  static BOOL Closed(const CDovoPopupMenuBar& bar) {
    // The handle is taken before any message is handled, because the bar may be gone with its menu
    // while the wait is still running.
    const HWND menu = bar.GetParent()->GetSafeHwnd();
    return wintest::pumpMessagesUntil([&] { return !::IsWindow(menu); });
  }
  int RowIndexOf(const CDovoToolBar& bar) const { return m_dockBar.GetRowIndex(m_dockBar.FindRowByBar(&bar)); }

  PopupMenuSettings m_settings;
  SilentMenuSounds m_silentSounds;
  CFrameWnd* m_frame = nullptr;
  CDovoDockBar m_dockBar;
  CDovoToolBar m_first;
  CDovoToolBar m_second;
};

// The chevron's menu offers the other arrangement of the pair; choosing it
// moves the sibling and closes the menu.
TEST_F(ChevronRowsTest, TheRowsItemPutsTheSiblingsOnTwoRowsAndBackOnOne) {
  ASSERT_TRUE(m_first.IsSiblingInSameDockBar());
  ASSERT_TRUE(m_first.IsSameSiblingRow());
  const struct {
    const wchar_t* text;
    BOOL sameRowAfter;
    int siblingRow;
  } steps[] = {{L"S&how Buttons on Two Rows", FALSE, 1}, {L"S&how Buttons on One Row", TRUE, 0}};
  // The steps depend on their order: the first leaves the pair on two rows, from which the second
  // brings it back. The item's text names the arrangement it will produce, not the current one.
  for (const auto& step : steps) {
    CDovoPopupMenuBar& bar = OpenChevron();
    ASSERT_EQ(bar.GetItemCount(), 2);
    auto* rows = dynamic_cast<CDovoCustomizeMenuButton*>(bar.GetItem(0));
    ASSERT_NE(rows, nullptr);
    EXPECT_TRUE(rows->m_bRowsItem);
    EXPECT_EQ(rows->m_nID, CDovoCustomizeMenuButton::kItemCommand);
    EXPECT_EQ(rows->m_strText, CString(step.text));
    EXPECT_EQ(bar.GetItem(1)->m_nID, kCustomize);
    EXPECT_EQ(g_pCustomizeTargetToolBar, &m_first);
    if (step.sameRowAfter == FALSE) {
      const HWND menu = bar.GetParent()->GetSafeHwnd();
      ::RedrawWindow(menu, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW | RDW_ALLCHILDREN);
      EXPECT_TRUE(wintest::savePng(wintest::captureWindow(menu), TEST_OUTPUT_DIR "/chevron-rows-item.png"));
    }

    // H is the access key in both texts, "S&how".
    EXPECT_TRUE(bar.OnKey('H'));
    ASSERT_TRUE(Closed(bar));
    EXPECT_EQ(m_first.IsSameSiblingRow(), step.sameRowAfter) << step.text;
    EXPECT_EQ(RowIndexOf(m_first), 0) << step.text;
    // On two rows the first toolbar keeps row 0 and the sibling gets row 1; back on one row both
    // are in row 0.
    EXPECT_EQ(RowIndexOf(m_second), step.siblingRow) << step.text;
  }
}

// Back on one row, the row the sibling had is gone: the dock bar shrinks
// by it and every row left holds a bar.
TEST_F(ChevronRowsTest, BackOnOneRowTheDockBarLosesTheSiblingsRow) {
  // The dock bar lies along the top, so its thickness is the height of its window.
  const auto thickness = [this] {
    CRect window;
    m_dockBar.GetWindowRect(window);
    return window.Height();
  };
  CDovoPopupMenuBar& toTwo = OpenChevron();
  EXPECT_TRUE(toTwo.OnKey('H'));
  ASSERT_TRUE(Closed(toTwo));
  ASSERT_EQ(m_dockBar.m_lstRows.GetCount(), 2);
  const int twoRows = thickness();
  // Both extents are read while there are two rows, since the sibling's row no longer exists after
  // the switch back. If each were 30, the bar would go from 60 to 30.
  const int siblingRow = m_dockBar.FindRowByBar(&m_second)->GetExtent();
  const int firstRow = m_dockBar.FindRowByBar(&m_first)->GetExtent();
  EXPECT_EQ(twoRows, firstRow + siblingRow);

  CDovoPopupMenuBar& toOne = OpenChevron();
  EXPECT_TRUE(toOne.OnKey('H'));
  ASSERT_TRUE(Closed(toOne));
  ASSERT_TRUE(m_first.IsSameSiblingRow());
  EXPECT_EQ(m_dockBar.m_lstRows.GetCount(), 1);
  for (POSITION position = m_dockBar.m_lstRows.GetHeadPosition(); position != nullptr;) {
    EXPECT_FALSE(m_dockBar.m_lstRows.GetNext(position)->IsEmpty());
  }
  EXPECT_EQ(thickness(), twoRows - siblingRow);
  EXPECT_EQ(thickness(), firstRow) << "as thick as the row the pair shares";
}

// The chosen rows item is lit, whichever item was before.
TEST_F(ChevronRowsTest, TheRowsItemBecomesTheHotItemWhenChosen) {
  CDovoPopupMenuBar& bar = OpenChevron();
  // The highlight is put on the Customize item first, so finding 0 afterwards shows that the click
  // moved it.
  bar.m_iHighlighted = 1;
  auto* rows = dynamic_cast<CDovoCustomizeMenuButton*>(bar.GetItem(0));
  ASSERT_NE(rows, nullptr);
  // Called directly, without a key, so the switch has been made when the call returns and no
  // waiting is needed.
  EXPECT_FALSE(rows->HandleMenuItemClick()) << "the menu closes after the switch";
  EXPECT_EQ(bar.m_iHighlighted, 0);
  EXPECT_FALSE(m_first.IsSameSiblingRow());
}

TEST_F(ChevronRowsTest, AnUnpairedToolbarsChevronHasNoRowsItem) {
  // Changed after docking, and on this bar alone: the menu goes by the option as it is when the
  // chevron opens, and only the Customize item is left.
  m_first.m_customizeOptions.siblingPairing = FALSE;
  CDovoPopupMenuBar& bar = OpenChevron();
  ASSERT_EQ(bar.GetItemCount(), 1);
  EXPECT_EQ(bar.GetItem(0)->m_nID, kCustomize);
}

}  // namespace
