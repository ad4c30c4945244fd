#pragma once
#include <afxwin.h>
#include <gtest/gtest.h>

#include "testing/win32/ui/SandboxedApplication.h"
#include "ui/frames/CDovoFrameWnd.h"
#include "ui/ribbon/CDovoBaseRibbonElement.h"
#include "ui/ribbon/CDovoRibbonStatusBar.h"

namespace ribbontest {

// An element of one size that stretches to the bar's height or not.
class SizedElement : public CDovoBaseRibbonElement {
 public:
  explicit SizedElement(CSize size, BOOL stretches = TRUE, UINT id = 0) : m_size(size), m_stretches(stretches) {
    m_nID = id;
  }
  CSize GetRegularSize(CDC* /*pDC*/) override { return m_size; }
  BOOL CanStretchVertically() const override { return m_stretches; }

 private:
  CSize m_size;
  BOOL m_stretches;
};

// A shown library frame of the style in a sandboxed application, with a
// status bar created the way the program's main window creates it. The
// frame deletes itself with its window; the bar is destroyed first.
class StatusBarFrameTest : public testing::Test {
 protected:
  static constexpr DWORD kMainWindowBarStyle = 0x50008200;

  void MakeFrame(DWORD style = WS_OVERLAPPEDWINDOW | WS_VISIBLE) {
    m_frame = new CDovoFrameWnd;
    ASSERT_TRUE(m_frame->Create(nullptr, L"Status", style, CRect(40, 40, 640, 440)));
    m_window = m_frame->GetSafeHwnd();
  }
  void MakeBar(DWORD frameStyle = WS_OVERLAPPEDWINDOW | WS_VISIBLE) {
    MakeFrame(frameStyle);
    ASSERT_TRUE(m_bar.Create(m_frame, kMainWindowBarStyle, CDovoRibbonStatusBar::kStatusBarId));
  }
  // Places the bar with a client of the size and lays it out.
  void Place(int width, int height) {
    m_bar.SetWindowPos(nullptr, 0, 0, width, height, SWP_NOZORDER | SWP_NOACTIVATE);
    m_bar.RecalcLayout();
  }
  void TearDown() override {
    if (m_bar.GetSafeHwnd() != nullptr) m_bar.DestroyWindow();
    if (::IsWindow(m_window)) ::DestroyWindow(m_window);
    AfxDeleteTempMaps();
  }

  SandboxedApplication m_application;
  CDovoRibbonStatusBar m_bar;
  CDovoFrameWnd* m_frame = nullptr;
  HWND m_window = nullptr;
};

}  // namespace ribbontest
