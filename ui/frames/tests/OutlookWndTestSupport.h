/*
 * Three real page windows stand in a test parent that can refuse a change of page. SetUp adds the
 * pages and checks that page 0 became active by itself; a test then sets m_veto, which OnMessage
 * reads when the parent is asked.
 */
#pragma once
#include <afxwin.h>
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "testing/win32/win32/TestWindow.h"
#include "ui/foundation/DovoRegisteredMessages.h"
#include "ui/frames/CDovoOutlookWnd.h"

// A page window of three plain pages in a parent that may veto a change of
// page; the first page is the active one.
class OutlookWndTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(m_pages.Create(CRect(0, 0, 160, 300), CWnd::FromHandle(m_parent.handle()), 101));
    for (int i = 0; i < 3; i++) {
      m_windows.push_back(std::make_unique<CWnd>());
      ASSERT_TRUE(m_windows.back()->Create(_T("STATIC"), _T(""), WS_CHILD | WS_VISIBLE, CRect(0, 0, 10, 10), &m_pages,
                                           200 + i));
      m_pages.AddTab(m_windows.back().get(), L"Page");
    }
    ASSERT_EQ(m_pages.GetActiveTab(), 0);
  }
  void TearDown() override {
    // Goes first, while the CWnd objects in m_windows still exist for the child windows destroyed
    // with it.
    m_pages.DestroyWindow();
    AfxDeleteTempMaps();
  }
  bool IsShown(int page) const {
    return m_windows[page]->GetSafeHwnd() != nullptr && m_windows[page]->IsWindowVisible();
  }

  LRESULT OnMessage(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    // A nonzero answer refuses the change.
    if (message == DOVO_WM_ON_CHANGING_ACTIVE_TAB) return m_veto ? 1 : 0;
    return ::DefWindowProcW(window, message, wParam, lParam);
  }

  BOOL m_veto = FALSE;
  // Declared after m_veto, so the flag has its value before a message can reach OnMessage.
  wintest::TestWindow m_parent{SIZE{300, 320},
                               [this](HWND w, UINT m, WPARAM wp, LPARAM lp) { return OnMessage(w, m, wp, lp); }};
  CDovoOutlookWnd m_pages;
  std::vector<std::unique_ptr<CWnd>> m_windows;
};
