/*
 * Drives the context menu part of the Menu customize page. A test opens the page in a host sheet,
 * picks a menu name in the list and edits the popup that opens for it. Results are read from the
 * page's list and reset button, from the active popup, and from the item sets that dovoMenuHash
 * keeps. The context menu manager, customize mode and the popup's position are shared by the whole
 * process, so SetUp gives them known values before the page is made.
 */
#include <afxwin.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "testing/win32/win32/MessageBoxHook.h"
#include "testing/win32/win32/MessagePump.h"
#include "ui/bars/CDovoToolBar.h"
#include "ui/foundation/CDovoMenuHash.h"
#include "ui/foundation/DovoRegisteredMessages.h"
#include "ui/frames/CDovoFrameWnd.h"
#include "ui/menus/CDovoContextMenuManager.h"
#include "ui/menus/CDovoMenuPage.h"
#include "ui/menus/CDovoPopupMenu.h"
#include "ui/menus/CDovoPopupMenuBar.h"
#include "ui/menus/tests/CustomizePageHost.h"
#include "ui/menus/tests/PopupMenuTestSupport.h"
#include "ui/menus/tests/SilentMenuSounds.h"

namespace {

using customizetest::CustomizePageHost;

// The context menus of ContextMenuTestMenus.rc.
constexpr UINT kDocumentMenu = 910;
constexpr UINT kSelectionMenu = 911;

// Notes the context menu resets it is told of.
class ContextResetNotingFrame : public CDovoFrameWnd {
 public:
  std::vector<WPARAM> m_resets;

 protected:
  LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override {
    // wParam carries the resource ID of the menu that was reset, 910 when the Document menu is.
    if (message == DOVO_WM_RESETCONTEXTMENU) m_resets.push_back(wParam);
    return CDovoFrameWnd::WindowProc(message, wParam, lParam);
  }
};

// Takes a plain toolbar, so it reads both the bar of an open popup and the bar that Kept fills
// from the hash.
std::vector<std::wstring> TextsOf(const CDovoToolBar& items) {
  std::vector<std::wstring> texts;
  for (int index = 0; index < items.GetCount(); ++index)
    texts.emplace_back(static_cast<LPCTSTR>(items.GetButton(index)->m_strText));
  return texts;
}

// In resource order. The tests remove buttons by index: 0 is Cut, 1 is Copy and 2 is Paste.
const std::vector<std::wstring> kDocumentItems{L"Cu&t", L"&Copy", L"&Paste"};

// A frame in customize mode with a context menu manager of two menus, and
// the Menu page in a sheet of its own.
class MenuPageContextMenuTest : public testing::Test {
 protected:
  void SetUp() override {
    m_frame = new ContextResetNotingFrame;
    ASSERT_TRUE(m_frame->Create(nullptr, L"Frame", WS_OVERLAPPEDWINDOW | WS_VISIBLE, CRect(0, 0, 500, 400)));
    m_frameHandle = m_frame->GetSafeHwnd();
    ASSERT_TRUE(m_manager.AddMenu(L"Document", kDocumentMenu));
    ASSERT_TRUE(m_manager.AddMenu(L"Selection", kSelectionMenu));
    g_pContextMenuManager = &m_manager;
    // The position is static and changes when a popup is closed elsewhere, so each test starts
    // from a fixed point.
    CDovoMenuPage::m_ptContextMenuPos = CPoint(100, 100);
    CDovoToolBar::SetCustomizeMode(TRUE);
  }
  void TearDown() override {
    // The host was built on a reference to the page, so it goes first. A popup that a test left
    // open is closed next, while the manager and customize mode are still in place.
    m_host.reset();
    m_page.reset();
    CDovoPopupMenu* open = CDovoPopupMenu::GetActiveMenu();
    if (open != nullptr) open->DestroyWindow();
    CDovoToolBar::SetCustomizeMode(FALSE);
    // The fixture's manager dies with the test, so the global pointer must not outlast it.
    g_pContextMenuManager = nullptr;
    if (::IsWindow(m_frameHandle)) ::DestroyWindow(m_frameHandle);
    wintest::pumpPendingMessages();
  }

  // Called by the tests and not by SetUp, so that a test can put another manager in place before
  // the page fills its list.
  void Open() {
    m_page = std::make_unique<CDovoMenuPage>(m_frame, FALSE);
    m_host = std::make_unique<CustomizePageHost>(*m_page, m_frame);
  }
  CComboBox& ContextMenus() { return *static_cast<CComboBox*>(m_page->GetDlgItem(CDovoMenuPage::kContextMenuList)); }
  BOOL ResetEnabled() { return m_page->GetDlgItem(CDovoMenuPage::kResetContextMenu)->IsWindowEnabled(); }
  // The user picks the context menu in the list.
  void Choose(LPCWSTR name) {
    // SetCurSel sends no CBN_SELCHANGE, so the notification the page reacts to follows by hand. A
    // name that is not in the list gives CB_ERR, which is -1 and clears the selection.
    ContextMenus().SetCurSel(ContextMenus().FindStringExact(-1, name));
    CustomizePageHost::Notify(*m_page, CDovoMenuPage::kContextMenuList, CBN_SELCHANGE);
  }
  // The popup open for editing, or null.
  static CDovoPopupMenu* Edited() {
    CDovoPopupMenu* open = CDovoPopupMenu::GetActiveMenu();
    // A popup without a page behind it is an ordinary menu, not one open for editing, and counts
    // as none.
    return open != nullptr && open->m_pMenuPage != nullptr ? open : nullptr;
  }
  // The items the hash keeps for the menu's edits; empty when none.
  std::vector<std::wstring> Kept(LPCTSTR name) {
    CDovoPopupMenuBar items;
    // The hash is asked with the handle of the first sub-menu, not with the outer handle that
    // FindMenuByName returns.
    if (!dovoMenuHash.LoadMenuBar(::GetSubMenu(m_manager.FindMenuByName(name), 0), items)) return {};
    return TextsOf(items);
  }

  PopupMenuSettings m_settings;
  SilentMenuSounds m_silentSounds;
  ContextResetNotingFrame* m_frame = nullptr;
  HWND m_frameHandle = nullptr;
  // Declared before the page and the host, so it is destroyed after both.
  CDovoContextMenuManager m_manager;
  std::unique_ptr<CDovoMenuPage> m_page;
  std::unique_ptr<CustomizePageHost> m_host;
};

TEST_F(MenuPageContextMenuTest, TheManagersMenusAreListedBelowTheDashLine) {
  Open();
  // The dash line and the two menus make three entries. The menus are then looked up by name, so
  // their order among themselves is left open.
  ASSERT_EQ(ContextMenus().GetCount(), 3);
  CString first;
  ContextMenus().GetLBText(0, first);
  EXPECT_EQ(first, CString(L'-', 91));
  EXPECT_EQ(ContextMenus().GetCurSel(), 0);
  EXPECT_NE(ContextMenus().FindStringExact(-1, L"Document"), CB_ERR);
  EXPECT_NE(ContextMenus().FindStringExact(-1, L"Selection"), CB_ERR);
  for (UINT id : {CDovoMenuPage::kContextMenuList, CDovoMenuPage::kContextMenuCaption}) {
    EXPECT_TRUE(m_page->GetDlgItem(static_cast<int>(id))->IsWindowVisible()) << id;
    EXPECT_TRUE(m_page->GetDlgItem(static_cast<int>(id))->IsWindowEnabled()) << id;
  }
  // The dash line stands for no menu, so there is nothing to reset and no popup is open.
  EXPECT_FALSE(ResetEnabled());
  EXPECT_EQ(Edited(), nullptr);
}

TEST_F(MenuPageContextMenuTest, AManagerWithoutMenusLeavesTheListDisabled) {
  CDovoContextMenuManager empty;
  g_pContextMenuManager = &empty;
  Open();
  // One entry remains and there is nothing to choose, so the list stays visible but is disabled.
  EXPECT_EQ(ContextMenus().GetCount(), 1);
  EXPECT_TRUE(ContextMenus().IsWindowVisible());
  EXPECT_FALSE(ContextMenus().IsWindowEnabled());
}

// The chosen menu opens at the remembered place, captioned with its name;
// closing it keeps its edited items and its new place, and puts the list
// back on the dash line.
TEST_F(MenuPageContextMenuTest, AChosenMenuOpensForEditingAndClosingItKeepsItsItemsAndPlace) {
  Open();
  Choose(L"Document");
  CDovoPopupMenu* edited = Edited();
  ASSERT_NE(edited, nullptr);
  CString caption;
  edited->GetWindowText(caption);
  EXPECT_EQ(caption, CString(L"Document"));
  EXPECT_EQ(WindowRectOf(*edited).TopLeft(), CPoint(100, 100));
  EXPECT_EQ(TextsOf(*edited->GetMenuBar()), kDocumentItems);
  EXPECT_TRUE(ResetEnabled());

  // Index 1 is Copy, so Cut and Paste are what the hash must hold after the close.
  ASSERT_TRUE(edited->GetMenuBar()->RemoveButton(1));
  // SWP_NOSIZE makes Windows ignore the two zero sizes. The new corner differs from the 100, 100
  // of SetUp, so the place checked below can only come from this move.
  edited->SetWindowPos(nullptr, 150, 120, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
  edited->SendMessage(WM_CLOSE);
  wintest::pumpPendingMessages();
  EXPECT_EQ(Edited(), nullptr);
  EXPECT_EQ(ContextMenus().GetCurSel(), 0);
  EXPECT_FALSE(ResetEnabled());
  EXPECT_EQ(CDovoMenuPage::m_ptContextMenuPos, CPoint(150, 120));
  EXPECT_EQ(Kept(L"Document"), (std::vector<std::wstring>{L"Cu&t", L"&Paste"}));
  EXPECT_TRUE(::IsMenu(m_manager.FindMenuByName(L"Document"))) << "the menu stays the manager's";

  // Opening the menu a second time shows that the kept items and place are also read back, not
  // just stored.
  Choose(L"Document");
  ASSERT_NE(Edited(), nullptr);
  EXPECT_EQ(TextsOf(*Edited()->GetMenuBar()), (std::vector<std::wstring>{L"Cu&t", L"&Paste"}));
  EXPECT_EQ(WindowRectOf(*Edited()).TopLeft(), CPoint(150, 120));
}

TEST_F(MenuPageContextMenuTest, ChoosingAnotherMenuClosesTheFirstAndTheDashLineOpensNone) {
  Open();
  Choose(L"Document");
  ASSERT_TRUE(Edited()->GetMenuBar()->RemoveButton(0));
  // Document is left by choosing another menu, without a WM_CLOSE from the test, and its edit must
  // still reach the hash.
  Choose(L"Selection");
  ASSERT_NE(Edited(), nullptr);
  EXPECT_EQ(TextsOf(*Edited()->GetMenuBar()), (std::vector<std::wstring>{L"&Select All"}));
  EXPECT_EQ(Kept(L"Document"), (std::vector<std::wstring>{L"&Copy", L"&Paste"}));

  // Entry 0 is the dash line: choosing it closes Selection and opens nothing in its place.
  ContextMenus().SetCurSel(0);
  CustomizePageHost::Notify(*m_page, CDovoMenuPage::kContextMenuList, CBN_SELCHANGE);
  wintest::pumpPendingMessages();
  EXPECT_EQ(Edited(), nullptr);
  EXPECT_FALSE(ResetEnabled());
}

// The reset asks first; agreed to, the open menu shows its resource's items
// again, is kept so and the frame hears of it.
TEST_F(MenuPageContextMenuTest, AResetAgreedToGivesTheMenuItsResourceItemsAndTellsTheFrame) {
  Open();
  Choose(L"Document");
  ASSERT_TRUE(Edited()->GetMenuBar()->RemoveButton(2));
  // The first answer is No, so Paste, removed at index 2, must stay away and the frame must hear
  // nothing.
  wintest::MessageBoxHook boxes(IDNO);
  CustomizePageHost::Notify(*m_page, CDovoMenuPage::kResetContextMenu, BN_CLICKED);
  ASSERT_EQ(boxes.calls().size(), 1u);
  EXPECT_EQ(boxes.calls()[0].text, L"All your changes will be lost! Do you really want to reset the menu 'Document'?");
  EXPECT_EQ(boxes.calls()[0].type, static_cast<UINT>(MB_YESNO | MB_ICONQUESTION));
  EXPECT_EQ(TextsOf(*Edited()->GetMenuBar()), (std::vector<std::wstring>{L"Cu&t", L"&Copy"}));
  EXPECT_TRUE(m_frame->m_resets.empty());

  // The same hook now answers Yes. All three items return in the popup that is still open, and the
  // frame gets exactly one message, with 910.
  boxes.answer(IDYES);
  CustomizePageHost::Notify(*m_page, CDovoMenuPage::kResetContextMenu, BN_CLICKED);
  wintest::pumpPendingMessages();
  ASSERT_NE(Edited(), nullptr);
  EXPECT_EQ(TextsOf(*Edited()->GetMenuBar()), kDocumentItems);
  EXPECT_EQ(Kept(L"Document"), kDocumentItems);
  EXPECT_EQ(m_frame->m_resets, (std::vector<WPARAM>{kDocumentMenu}));
  EXPECT_TRUE(ResetEnabled());
}

TEST_F(MenuPageContextMenuTest, ClosingThePageClosesTheMenuAndKeepsItsEdits) {
  Open();
  Choose(L"Document");
  ASSERT_TRUE(Edited()->GetMenuBar()->RemoveButton(0));
  // Only the host goes here; the page object lives on until TearDown. The popup must not outlast
  // the sheet.
  m_host.reset();
  wintest::pumpPendingMessages();
  EXPECT_EQ(Edited(), nullptr);
  EXPECT_EQ(Kept(L"Document"), (std::vector<std::wstring>{L"&Copy", L"&Paste"}));
}

}  // namespace
