#include <afxwin.h>
#include <gtest/gtest.h>

#include <vector>

#include "testing/win32/win32/MessagePump.h"
#include "testing/win32/win32/TestOwnerWindow.h"
#include "ui/bars/CCustomizeButton.h"
#include "ui/bars/CDovoToolBar.h"
#include "ui/menus/CDovoMenuBar.h"
#include "ui/menus/CDovoPopupMenu.h"
#include "ui/menus/CDovoPopupMenuBar.h"
#include "ui/menus/DovoMenuSound.h"
#include "ui/menus/DovoPersonalizedMenus.h"
#include "ui/menus/tests/PopupMenuTestSupport.h"
#include "ui/menus/tests/SilentMenuSounds.h"

namespace {

using wintest::TestOwnerWindow;

constexpr UINT kOpen = 32863;
constexpr UINT kPrint = 32862;
constexpr UINT kClose = 32864;
constexpr UINT kSave = 32865;
// Not in any menu: the uses of every other command.
constexpr UINT kOther = 32870;
constexpr UINT kSubMenu = static_cast<UINT>(-1);

void Use(UINT command, int times) {
  for (int i = 0; i < times; ++i) CDovoToolBar::AddCommandUsage(command);
}

// A button that notes its releases and handles them itself.
class SelfHandlingButton : public CDovoToolbarButton {
 public:
  SelfHandlingButton(UINT id, LPCTSTR text) : CDovoToolbarButton(id, -1, text) {}
  BOOL OnClickUp() override {
    ++m_releases;
    return TRUE;
  }
  int m_releases = 0;
};

CDovoToolbarMenuButton* MenuItem(UINT id, LPCTSTR text) { return new CDovoToolbarMenuButton(id, nullptr, -1, text); }

// A toolbar with a chevron, in a window that records the commands it is
// told. Personalized menus are on: of 100 counted uses Open has 6, Print 5
// and a command outside the menus 89, and Close is a basic command, so a
// menu made from a menu handle leaves Print out.
class ChevronMenuTest : public testing::Test {
 protected:
  void SetUp() override {
    DovoResetPersonalizedMenus();
    CDovoToolBar::AddBasicCommand(kClose);
    Use(kOpen, 6);
    Use(kPrint, 5);
    Use(kOther, 89);
    m_bar.m_dwBarStyle = CBRS_ALIGN_TOP;
    ASSERT_TRUE(m_bar.CWnd::Create(nullptr, L"Standard", WS_CHILD | WS_VISIBLE, CRect(0, 0, 300, 30),
                                   CWnd::FromHandle(m_owner.handle()), 0xE800));
    m_bar.EnableCustomizeButton(TRUE, 0, L"");
    m_chevron = m_bar.GetCustomizeButton();
    ASSERT_NE(m_chevron, nullptr);
  }
  void TearDown() override {
    if (m_chevron != nullptr) m_chevron->OnCancelMode();
    wintest::pumpPendingMessages();
    if (m_bar.GetSafeHwnd() != nullptr) m_bar.DestroyWindow();
    CDovoPopupMenu::SetActiveMenu(nullptr);
    DovoResetPersonalizedMenus();
    DovoResetPopupMenuBarGlobals();
    StopMenuSoundThread();
  }

  // The bar's buttons in order become the buttons behind the chevron.
  void HideAllButtons() {
    m_chevron->m_lstInvisibleButtons.RemoveAll();
    for (int index = 0; index + 1 < m_bar.GetCount(); ++index) {
      m_chevron->m_lstInvisibleButtons.AddTail(m_bar.GetButton(index));
    }
  }
  CDovoPopupMenuBar& OpenChevron() {
    EXPECT_TRUE(m_chevron->OnClick(&m_bar, FALSE));
    EXPECT_NE(m_chevron->m_pPopupMenu, nullptr);
    return *m_chevron->m_pPopupMenu->GetMenuBar();
  }
  // Waits until the menu's window is gone.
  static BOOL Closed(const CDovoPopupMenuBar& bar) {
    const HWND menu = bar.GetParent()->GetSafeHwnd();
    return wintest::pumpMessagesUntil([&] { return !::IsWindow(menu); });
  }
  std::vector<UINT> CommandsTold() const {
    std::vector<UINT> commands;
    for (const auto& entry : m_owner.entriesOf(WM_COMMAND)) commands.push_back(static_cast<UINT>(entry.wParam));
    return commands;
  }

  PopupMenuSettings m_settings;
  TestOwnerWindow m_owner;
  CDovoToolBar m_bar;
  CCustomizeButton* m_chevron = nullptr;
  SilentMenuSounds m_silentSounds;
};

// The access key of an item of the chevron's menu reaches the hidden button
// behind it, which handles its own release: the menu sends nothing.
TEST_F(ChevronMenuTest, AnAccessKeyInTheChevronsMenuRunsTheHiddenButton) {
  auto* save = new SelfHandlingButton(kSave, L"&Save");
  ASSERT_GE(m_bar.InsertButton(save), 0);
  ASSERT_GE(m_bar.InsertButton(new CDovoToolbarButton(kOpen, -1, L"&Open")), 0);
  HideAllButtons();
  CDovoPopupMenuBar& bar = OpenChevron();
  EXPECT_TRUE(bar.OnKey('S'));
  ASSERT_TRUE(Closed(bar));
  EXPECT_EQ(save->m_releases, 1);
  EXPECT_TRUE(CommandsTold().empty());

  CDovoPopupMenuBar& again = OpenChevron();
  EXPECT_TRUE(again.OnKey('O'));
  ASSERT_TRUE(Closed(again));
  EXPECT_EQ(CommandsTold(), std::vector<UINT>{kOpen}) << "a plain hidden button's command goes to the bar's owner";
}

// A menu button behind the chevron opens its sub-menu from the chevron's
// menu; that sub-menu leaves its rare command out, and the command's access
// key still runs it.
TEST_F(ChevronMenuTest, TheAccessKeyOfARareCommandHiddenByPersonalizedMenusRunsIt) {
  auto* file = new CDovoToolbarMenuButton(kSubMenu, nullptr, -1, L"&File");
  file->m_subButtons.AddTail(MenuItem(kOpen, L"&Open"));
  file->m_subButtons.AddTail(MenuItem(kPrint, L"&Print"));
  file->m_subButtons.AddTail(MenuItem(kClose, L"&Close"));
  ASSERT_GE(m_bar.InsertButton(file), 0);
  HideAllButtons();
  CDovoPopupMenuBar& bar = OpenChevron();
  CDovoToolbarMenuButton* fileItem = bar.GetItem(0);
  ASSERT_NE(fileItem, nullptr);
  ASSERT_TRUE(fileItem->OpenPopupMenu());
  ASSERT_NE(fileItem->m_pPopupMenu, nullptr);
  CDovoPopupMenuBar& subMenu = *fileItem->m_pPopupMenu->GetMenuBar();
  ASSERT_FALSE(subMenu.m_bAllCommandsShown);
  for (int index = 0; index < subMenu.GetCount(); ++index) EXPECT_NE(subMenu.GetButton(index)->m_nID, kPrint);

  EXPECT_TRUE(subMenu.OnKey('P'));
  ASSERT_TRUE(Closed(bar));
  EXPECT_EQ(CommandsTold(), std::vector<UINT>{kPrint});
}

}  // namespace
