#pragma once
#include <afxwin.h>
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "testing/win32/win32/TestWindow.h"
#include "ui/foundation/CDovoGlyphImages.h"
#include "ui/frames/CDovoOutlookBar.h"

// Notes what a command's update handler makes of its item.
class EnableNotingCmdUI : public CCmdUI {
 public:
  explicit EnableNotingCmdUI(UINT id) { m_nID = id; }
  void Enable(BOOL enable) override { m_enabled = enable; }
  int m_enabled = -1;
};

// Whether the window enables the item: -1 when it leaves it alone.
inline int EnabledBy(CWnd& window, UINT id) {
  EnableNotingCmdUI item(id);
  window.OnCmdMsg(id, static_cast<int>(CN_UPDATE_COMMAND_UI), &item, nullptr);
  return item.m_enabled;
}

// An Outlook bar in navigation-pane mode with three plain pages, tall
// enough for every page to have a large button.
class OutlookWndNavigationPaneTest : public ::testing::Test {
 protected:
  void SetUp() override {
    CDovoGlyphImages::Initialize();
    ASSERT_TRUE(
        m_bar.Create(L"Bar", CWnd::FromHandle(m_host.handle()), CRect(0, 0, 160, 320), 301, WS_CHILD | WS_VISIBLE));
    m_bar.m_bNavigationPaneMode = TRUE;
    for (int i = 0; i < 3; i++) {
      m_windows.push_back(std::make_unique<CWnd>());
      ASSERT_TRUE(
          m_windows.back()->Create(_T("STATIC"), _T(""), WS_CHILD | WS_VISIBLE, CRect(0, 0, 10, 10), pages(), 200 + i));
      pages()->AddTab(m_windows.back().get(), L"Page", static_cast<UINT>(-1), FALSE);
    }
  }
  void TearDown() override {
    m_bar.DestroyWindow();
    AfxDeleteTempMaps();
  }
  CDovoOutlookWnd* pages() { return m_bar.GetUnderlyingWindow(); }
  bool HasLargeButton(int page) {
    CRect button;
    return pages()->GetTabRect(page, button) && !button.IsRectEmpty();
  }

  wintest::TestWindow m_host{SIZE{400, 400}};
  CDovoOutlookBar m_bar;
  std::vector<std::unique_ptr<CWnd>> m_windows;
};
