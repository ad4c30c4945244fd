/*
 * Runs the customize sheet's mouse page over a live CDovoMouseManager and checks that the page's
 * controls and the manager's double-click commands stay in step. The fixture registers the views
 * first, then builds the page and its host, then fills the commands list. The tests act through
 * the controls and their notifications, and read the outcome from the controls or the manager. A
 * command of 0 stands for no double-click command.
 */
#include <afxwin.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "testing/win32/win32/MessagePump.h"
#include "ui/foundation/CDovoMouseManager.h"
#include "ui/frames/CDovoFrameWnd.h"
#include "ui/menus/CDovoMousePage.h"
#include "ui/menus/tests/CustomizePageHost.h"

namespace {

using customizetest::CustomizePageHost;

constexpr UINT kOpen = 32901;
constexpr UINT kPrint = 32902;

// The Mouse page over a manager of three views, the commands list holding
// Open and Print.
class MousePageTest : public testing::Test {
 protected:
  void SetUp() override {
    m_frame = new CDovoFrameWnd;
    ASSERT_TRUE(m_frame->Create(nullptr, L"Frame", WS_OVERLAPPEDWINDOW | WS_VISIBLE, CRect(80, 80, 680, 480)));
    m_frameHandle = m_frame->GetSafeHwnd();
    m_manager = std::make_unique<CDovoMouseManager>();
    m_manager->AddView(3, L"Text");
    m_manager->AddView(1, L"drawing");
    m_manager->AddView(2, L"Browser");
    m_manager->SetCommandForDblClick(3, kPrint);
    m_page = std::make_unique<CDovoMousePage>();
    m_host = std::make_unique<CustomizePageHost>(*m_page, m_frame);
    auto* commands = static_cast<CListBox*>(m_page->GetDlgItem(CDovoMousePage::kCommands));
    for (const auto& command : {std::make_pair(L"Open", kOpen), std::make_pair(L"Print", kPrint)}) {
      // AddString returns the row the text landed in, so the command id is tied to the right row
      // even if the list sorts its texts.
      commands->SetItemData(commands->AddString(command.first), command.second);
    }
  }
  // The host was built on the page, so it goes before the page, and the manager follows. The frame
  // is destroyed through its saved handle, which can still be tested when the window is already
  // gone.
  void TearDown() override {
    m_host.reset();
    m_page.reset();
    m_manager.reset();
    if (::IsWindow(m_frameHandle)) ::DestroyWindow(m_frameHandle);
    wintest::pumpPendingMessages();
  }

  CListCtrl& Views() { return *static_cast<CListCtrl*>(m_page->GetDlgItem(CDovoMousePage::kViews)); }
  CListBox& Commands() { return *static_cast<CListBox*>(m_page->GetDlgItem(CDovoMousePage::kCommands)); }
  // A state change makes the list view send LVN_ITEMCHANGED to its parent, as a click would.
  void ChooseView(int item) {
    const UINT state = LVIS_SELECTED | LVIS_FOCUSED;
    Views().SetItemState(item, state, state);
  }
  void Click(UINT id) { m_page->GetDlgItem(static_cast<int>(id))->SendMessage(BM_CLICK); }
  // SetCurSel sends no LBN_SELCHANGE, so the page has to be told by hand.
  void PickCommand(int row) {
    Commands().SetCurSel(row);
    CustomizePageHost::Notify(*m_page, CDovoMousePage::kCommands, LBN_SELCHANGE);
  }
  UINT Checked(UINT id) { return m_page->IsDlgButtonChecked(static_cast<int>(id)); }

  CDovoFrameWnd* m_frame = nullptr;
  HWND m_frameHandle = nullptr;
  std::unique_ptr<CDovoMouseManager> m_manager;
  std::unique_ptr<CDovoMousePage> m_page;
  std::unique_ptr<CustomizePageHost> m_host;
};

// Ordinal order compares code units, so capital T (0x54) comes before small d (0x64); an
// alphabetical order would put drawing second. The views were added as Text, drawing, Browser, so
// the list is not in order of adding.
TEST_F(MousePageTest, ViewsAreListedInTheOrdinalOrderOfTheirNames) {
  std::vector<std::wstring> names;
  for (int item = 0; item < Views().GetItemCount(); ++item)
    names.emplace_back(Views().GetItemText(item, 0).GetString());
  EXPECT_EQ(names, (std::vector<std::wstring>{L"Browser", L"Text", L"drawing"}));
  EXPECT_EQ(Views().GetItemData(1), 3u);
  int widest = 0;
  for (const wchar_t* name : {L"Browser", L"Text", L"drawing"}) {
    widest = std::max(widest, ListView_GetStringWidth(Views().GetSafeHwnd(), name));
  }
  EXPECT_EQ(Views().GetColumnWidth(0), widest + 10) << "no view has an icon";
}

TEST_F(MousePageTest, EachViewShowsItsOwnDoubleClickCommand) {
  ASSERT_EQ(m_page->GetCurrentViewId(), 2) << "the first view is chosen at the start";
  EXPECT_EQ(Checked(CDovoMousePage::kNoDblClick), 1u);
  EXPECT_FALSE(Commands().IsWindowEnabled());

  ChooseView(1);
  EXPECT_EQ(m_page->GetCurrentViewId(), 3);
  EXPECT_EQ(Checked(CDovoMousePage::kUseDblClick), 1u);
  EXPECT_TRUE(Commands().IsWindowEnabled());
  ASSERT_GE(Commands().GetCurSel(), 0);
  EXPECT_EQ(Commands().GetItemData(Commands().GetCurSel()), kPrint);
}

TEST_F(MousePageTest, AssociatingWithoutPickingACommandLeavesTheViewWithNone) {
  ChooseView(1);
  Click(CDovoMousePage::kNoDblClick);
  EXPECT_EQ(m_manager->GetViewDblClickCommand(3), 0u);
  EXPECT_FALSE(Commands().IsWindowEnabled());
  EXPECT_EQ(Commands().GetCurSel(), -1);

  // This button just opens the list for picking; the manager changes on the LBN_SELCHANGE that
  // PickCommand sends.
  Click(CDovoMousePage::kUseDblClick);
  EXPECT_TRUE(Commands().IsWindowEnabled());
  EXPECT_EQ(m_manager->GetViewDblClickCommand(3), 0u) << "nothing picked yet";
  PickCommand(0);
  EXPECT_EQ(m_manager->GetViewDblClickCommand(3), kOpen);
  EXPECT_EQ(m_manager->GetViewDblClickCommand(2), 0u) << "other views keep theirs";
}

}  // namespace
