/*
 * Checks the list of open document windows that a ribbon button adds to its menu. The fixture
 * creates an MDI frame with twelve children and a button with one fixed item; a test opens and
 * closes the menu, then reads the items left on the button. Opening is what builds the list, so
 * after windows are destroyed the menu must be opened again before it is read.
 */
#include <afxwin.h>
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "testing/win32/win32/MessagePump.h"
#include "ui/frames/CDovoMDIChildWnd.h"
#include "ui/frames/CDovoMDIFrameWnd.h"
#include "ui/ribbon/CDovoRibbonBar.h"
#include "ui/ribbon/CDovoRibbonButton.h"
#include "ui/ribbon/CDovoRibbonSeparator.h"
#include "testing/win32/ui/RibbonDock.h"

namespace {

constexpr UINT kNewWindow = 0xE130;
// More than the nine windows the menu lists, so the limit is reached, and still is with one window
// fewer.
constexpr int kChildren = 12;

// An MDI frame with a ribbon and twelve document windows, and the ribbon's
// Window button, whose menu starts with New Window.
class RibbonWindowListTest : public testing::Test {
 protected:
  void SetUp() override {
    m_frame = new wintest::RibbonRecordingFrame<CDovoMDIFrameWnd>;
    ASSERT_TRUE(m_frame->Create(nullptr, L"Frame", WS_OVERLAPPEDWINDOW | WS_VISIBLE, CRect(60, 60, 760, 560)));
    m_window = m_frame->GetSafeHwnd();
    ASSERT_TRUE(wintest::CreateRibbonWindow(m_ribbon, m_frame));
    for (int i = 1; i <= kChildren; ++i) {
      auto* child = new CDovoMDIChildWnd;
      CString title;
      title.Format(L"Mailbox %d", i);
      ASSERT_TRUE(
          child->Create(nullptr, title, WS_CHILD | WS_VISIBLE | WS_OVERLAPPEDWINDOW, CFrameWnd::rectDefault, m_frame));
      m_children.push_back(child);
    }
    // The button is not placed on a panel, so its bar and rectangle are set by hand.
    m_button.m_pRibbonBar = &m_ribbon;
    m_button.AddSubItem(std::make_unique<CDovoRibbonButton>(kNewWindow, L"New Window"));
    m_button.SetWindowsMenu();
    m_button.m_rect = CRect(10, 10, 60, 76);
  }

  // Destroying the frame also destroys its child windows. The handle is tested first, since the
  // frame pointer is of no use once its window is gone.
  void TearDown() override {
    m_button.ClosePopupMenu();
    if (::IsWindow(m_window)) m_frame->DestroyWindow();
    wintest::pumpPendingMessages();
  }

  // The items outlive the popup, which is why tests can read them after this returns. A failed
  // ASSERT leaves only this helper, not the calling test.
  void OpenAndClose() {
    ASSERT_TRUE(m_button.OnShowPopupMenu());
    m_button.ClosePopupMenu();
    m_button.SetDroppedDown(nullptr);
  }

  wintest::RibbonRecordingFrame<CDovoMDIFrameWnd>* m_frame = nullptr;
  HWND m_window = nullptr;
  CDovoRibbonBar m_ribbon;
  std::vector<CDovoMDIChildWnd*> m_children;
  CDovoRibbonButton m_button{0, L"Window"};
};

TEST_F(RibbonWindowListTest, TheMenuListsNineWindowsNumberedAfterASeparatorTheActiveOneChecked) {
  CMDIChildWnd* active = m_frame->MDIGetActive();
  ASSERT_NE(nullptr, active);
  OpenAndClose();

  // New Window, the separator and nine of the twelve windows make eleven items. The window items
  // therefore start at index 2.
  ASSERT_EQ(1 + 1 + 9, m_button.GetSubItemCount());
  EXPECT_EQ(kNewWindow, m_button.GetSubItem(0)->GetID());
  EXPECT_NE(nullptr, dynamic_cast<const CDovoRibbonSeparator*>(m_button.GetSubItem(1)));
  int checked = 0;
  for (int i = 0; i < 9; ++i) {
    SCOPED_TRACE(i);
    const CDovoBaseRibbonElement* item = m_button.GetSubItem(2 + i);
    // An item carries its window's handle as data. The expected text is built from that window's
    // own title, so the test does not depend on the order of the windows.
    const HWND child = reinterpret_cast<HWND>(item->m_dwData);
    CString title;
    CWnd::FromHandle(child)->GetWindowText(title);
    CString expected;
    expected.Format(L"&%d %s", i + 1, static_cast<LPCTSTR>(title));
    EXPECT_EQ(expected, item->GetText());
    EXPECT_EQ(CDovoBaseRibbonElement::kMDIWindowItemId, item->GetID());
    EXPECT_TRUE(item->m_bIsMenuMode);
    EXPECT_EQ(child == active->GetSafeHwnd(), item->IsChecked());
    checked += item->IsChecked() ? 1 : 0;
  }
  // Exactly one tick also shows that the active window is among the nine, though three others are
  // left out.
  EXPECT_EQ(1, checked);
}

// A document window that keeps itself off the window list.
class UnlistedChild : public CDovoMDIChildWnd {
 public:
  BOOL IsShownInWindowList() override { return FALSE; }
};

TEST_F(RibbonWindowListTest, AChildThatKeepsOffTheListIsNotNumbered) {
  for (CDovoMDIChildWnd* child : m_children) child->DestroyWindow();
  m_children.clear();
  HWND unlisted = nullptr;
  // The middle child is the unlisted one and all three share a title, so only the handle tells
  // them apart. The remaining two must be numbered 1 and 2, without a gap.
  for (int i = 0; i < 3; ++i) {
    CDovoMDIChildWnd* child = i == 1 ? new UnlistedChild : new CDovoMDIChildWnd;
    ASSERT_TRUE(child->Create(nullptr, L"Mailbox", WS_CHILD | WS_VISIBLE | WS_OVERLAPPEDWINDOW, CFrameWnd::rectDefault,
                              m_frame));
    m_children.push_back(child);
    if (i == 1) unlisted = child->GetSafeHwnd();
  }
  OpenAndClose();

  ASSERT_EQ(1 + 1 + 2, m_button.GetSubItemCount());
  for (int i = 0; i < 2; ++i) {
    const CDovoBaseRibbonElement* item = m_button.GetSubItem(2 + i);
    EXPECT_NE(unlisted, reinterpret_cast<HWND>(item->m_dwData));
    EXPECT_EQ(i == 0 ? L"&1 Mailbox" : L"&2 Mailbox", item->GetText());
  }
}

TEST_F(RibbonWindowListTest, EachDropDownListsTheWindowsAgainInsteadOfAddingThem) {
  OpenAndClose();
  m_children.back()->DestroyWindow();
  m_children.pop_back();
  OpenAndClose();
  // Eleven windows are left, still more than nine, so the count stays at eleven items; appending
  // to the old list would have given more.
  EXPECT_EQ(1 + 1 + 9, m_button.GetSubItemCount());
  for (int i = 0; i < 6; ++i) {
    m_children.back()->DestroyWindow();
    m_children.pop_back();
  }
  OpenAndClose();
  // Five windows are left.
  EXPECT_EQ(1 + 1 + 5, m_button.GetSubItemCount());
  EXPECT_EQ(kNewWindow, m_button.GetSubItem(0)->GetID());
}

TEST_F(RibbonWindowListTest, AWindowItemRestoresAndActivatesItsMinimizedChild) {
  OpenAndClose();
  // Takes the last window item, since the active window should not be the one under test.
  CDovoBaseRibbonElement* item = m_button.GetSubItem(m_button.GetSubItemCount() - 1);
  const HWND child = reinterpret_cast<HWND>(item->m_dwData);
  ::ShowWindow(child, SW_MINIMIZE);
  // Makes sure the window really is minimized, or the restore checked below would show nothing.
  ASSERT_TRUE(::IsIconic(child));
  // The item acts on its window directly: it is restored and made active, and no command is
  // recorded by the frame.
  EXPECT_TRUE(item->NotifyCommand(FALSE));
  EXPECT_FALSE(::IsIconic(child));
  EXPECT_EQ(child, m_frame->MDIGetActive()->GetSafeHwnd());
  EXPECT_TRUE(m_frame->m_commands.empty()) << "no WM_COMMAND for a window item";
}

}  // namespace
