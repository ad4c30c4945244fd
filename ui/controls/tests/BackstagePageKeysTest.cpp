/*
 * Checks which keys and mouse moves a backstage page filters out, and what it does to its host.
 * The fixture opens the page inside a real backstage view or a plain window and records the host's
 * messages. Messages go straight to the page's PreTranslateMessage, so its return value, the focus
 * and the host's record are the whole result.
 */
#include <afxwin.h>
#include <gtest/gtest.h>

#include "testing/win32/win32/MessageRecorder.h"
#include "ui/controls/tests/DialogTestSupport.h"
#include "ui/looks/core/CDovoVisualManager.h"
#include "ui/ribbon/CDovoRibbonBackstageView.h"

namespace {

using dialogtest::CommandDialog;
using dialogtest::DialogTemplate;
using dialogtest::kDialogRect;
using dialogtest::kEditId;
using dialogtest::kOtherButtonId;
using dialogtest::received;

// A backstage page: a child dialog of the backstage view, or of a plain window.
class BackstagePageTest : public ::testing::Test {
 protected:
  void Open(bool inView) {
    CWnd& host = inView ? static_cast<CWnd&>(m_view) : m_plainHost;
    ASSERT_TRUE(host.CreateEx(0, AfxRegisterWndClass(0), _T(""), WS_POPUP | WS_VISIBLE, kDialogRect, nullptr, 0));
    ASSERT_TRUE(m_page.CreateIndirect(m_template.get(), &host));
    // Set for both hosts, so the page has to find out by itself whether the host is a view.
    m_page.m_Impl.m_bBackstageMode = TRUE;
    m_hostRecorder.watch(host.GetSafeHwnd(), wintest::WindowRole::parent);
    host.SetForegroundWindow();
  }
  void TearDown() override {
    if (m_page.GetSafeHwnd() != nullptr) m_page.DestroyWindow();
    CDovoVisualManager::DestroyInstance(FALSE);
  }
  BOOL Filter(UINT message, WPARAM wParam, LPARAM lParam) {
    MSG msg = {m_page.GetSafeHwnd(), message, wParam, lParam, 0, {0, 0}};
    return m_page.m_Impl.PreTranslateMessage(&msg);
  }

  DialogTemplate m_template{WS_CHILD | WS_VISIBLE};
  CDovoRibbonBackstageView m_view;
  CWnd m_plainHost;
  CommandDialog m_page;
  wintest::MessageRecorder m_hostRecorder;
};

TEST_F(BackstagePageTest, EscapeClosesTheBackstageViewAndHomeFocusesItOutsideEdits) {
  Open(true);
  struct Case {
    const char* focus;
    UINT focusId;
    WPARAM key;
    BOOL consumed;
    bool viewFocused;
  };
  // Escape must stay last: it destroys the view, and the page as its child, and no later case
  // could run.
  const Case cases[] = {{"button", kOtherButtonId, VK_HOME, TRUE, true},
                        {"edit", kEditId, VK_HOME, FALSE, false},
                        {"button", kOtherButtonId, 'A', FALSE, false},
                        {"edit", kEditId, VK_ESCAPE, TRUE, false}};
  for (const Case& test : cases) {
    m_page.GetDlgItem(static_cast<int>(test.focusId))->SetFocus();
    EXPECT_EQ(test.consumed, Filter(WM_KEYDOWN, test.key, 1)) << test.focus << " " << test.key;
    // Without the handle check, a destroyed view would count as focused whenever GetFocus returns
    // null.
    const bool viewFocused = m_view.GetSafeHwnd() != nullptr && ::GetFocus() == m_view.GetSafeHwnd();
    EXPECT_EQ(test.viewFocused, viewFocused) << test.focus << " " << test.key;
  }
  EXPECT_TRUE(received(m_hostRecorder, WM_CLOSE)) << "Escape";
  EXPECT_EQ(m_view.GetSafeHwnd(), nullptr);
}

TEST_F(BackstagePageTest, OutsideTheViewHomeAndEscapeAreSwallowedAndMovesReachTheHost) {
  Open(false);
  EXPECT_TRUE(Filter(WM_KEYDOWN, VK_HOME, 1));
  EXPECT_TRUE(Filter(WM_KEYDOWN, VK_ESCAPE, 1));
  EXPECT_FALSE(received(m_hostRecorder, WM_CLOSE));
  EXPECT_TRUE(::IsWindow(m_page.GetSafeHwnd()));

  EXPECT_FALSE(Filter(WM_MOUSEMOVE, 0, MAKELPARAM(5, 5)));
  bool leaveMove = false;
  for (const auto& recorded : m_hostRecorder.messages()) {
    // An lParam of -1 for both coordinates marks the leave. The cast keeps the low 32 bits, so a
    // -1 sign-extended to 64 bits matches too.
    leaveMove |=
        recorded.message == WM_MOUSEMOVE && recorded.wParam == 0 && static_cast<DWORD>(recorded.lParam) == 0xFFFFFFFF;
  }
  EXPECT_TRUE(leaveMove) << "the host hears that the mouse left it";
}

}  // namespace
