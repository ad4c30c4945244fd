/*
 * Checks which layout passes a frame runs as its size and state change, and when it shows its
 * menu. The recording frame notes each call of the two passes and then hands it on to the library,
 * so the real layout still happens. A plain static child stands in as the view, and its rectangle
 * shows what a pass did.
 */
#include <afxwin.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "testing/win32/win32/MessagePump.h"
#include "ui/frames/CDovoFrameWnd.h"
#include "ui/menus/CDovoMenuBar.h"

namespace {

using Calls = std::vector<std::string>;

// A library frame that notes which of its layout passes run.
class RecordingFrame : public CDovoFrameWnd {
 public:
  void RecalcLayout(BOOL bNotify = TRUE) override {
    m_calls.push_back("RecalcLayout");
    CDovoFrameWnd::RecalcLayout(bNotify);
  }
  void AdjustDockingLayout(HDWP hdwp = nullptr) override {
    m_calls.push_back("AdjustDockingLayout");
    CDovoFrameWnd::AdjustDockingLayout(hdwp);
  }
  bool Ran(const char* pass) const {
    for (const std::string& call : m_calls) {
      if (call == pass) return true;
    }
    return false;
  }
  Calls m_calls;
};

class FrameImplLayout : public testing::Test {
 protected:
  void SetUp() override {
    m_frame = new RecordingFrame;
    ASSERT_TRUE(m_frame->Create(nullptr, L"Layout", WS_OVERLAPPEDWINDOW | WS_VISIBLE, CRect(40, 40, 540, 440)));
    m_window = m_frame->GetSafeHwnd();
    // AFX_IDW_PANE_FIRST is the id of the pane that MFC's layout fits into the space the bars
    // leave, so the frame sizes this child as its view.
    ASSERT_TRUE(m_view.Create(L"STATIC", L"", WS_CHILD | WS_VISIBLE, CRect(0, 0, 10, 10), m_frame, AFX_IDW_PANE_FIRST));
    wintest::pumpPendingMessages();
    // Creating the frame runs layout passes too; they are dropped so that a test sees only those
    // it causes.
    m_frame->m_calls.clear();
  }
  void TearDown() override {
    if (::IsWindow(m_window)) ::DestroyWindow(m_window);
  }
  CRect ViewRect() const {
    CRect rect;
    m_view.GetWindowRect(rect);
    return rect;
  }

  RecordingFrame* m_frame = nullptr;
  HWND m_window = nullptr;
  CWnd m_view;
};

TEST_F(FrameImplLayout, MaximizingAndRestoringRunTheWholeLayout) {
  m_frame->ShowWindow(SW_MAXIMIZE);
  EXPECT_TRUE(m_frame->Ran("RecalcLayout"));
  m_frame->m_calls.clear();
  m_frame->ShowWindow(SW_RESTORE);
  EXPECT_TRUE(m_frame->Ran("RecalcLayout"));
}

TEST_F(FrameImplLayout, ABorderDragOnlyRunsTheDockingLayout) {
  CRect window;
  m_frame->GetWindowRect(window);
  window.right += 40;
  // WM_SIZING only proposes a rectangle, 40 pixels wider here; the window gets that size from
  // SetWindowPos below.
  m_frame->SendMessage(WM_SIZING, WMSZ_RIGHT, reinterpret_cast<LPARAM>(&window));
  // The whole list is compared: one docking pass, and no RecalcLayout.
  EXPECT_EQ(m_frame->m_calls, Calls{"AdjustDockingLayout"});
  m_frame->m_calls.clear();
  m_frame->SetWindowPos(nullptr, 0, 0, window.Width(), window.Height(), SWP_NOMOVE | SWP_NOZORDER);
  EXPECT_EQ(m_frame->m_calls, Calls{"AdjustDockingLayout"});
  CRect client;
  m_frame->GetClientRect(client);
  EXPECT_EQ(ViewRect().Width(), client.Width()) << "the view follows";
}

TEST_F(FrameImplLayout, MinimizedTheLayoutChangesNothing) {
  m_frame->ShowWindow(SW_MINIMIZE);
  // An arbitrary place and size, so that a layout pass that moved the view would show.
  m_view.SetWindowPos(nullptr, 3, 4, 20, 30, SWP_NOZORDER);
  const CRect before = ViewRect();
  m_frame->RecalcLayout(TRUE);
  EXPECT_EQ(ViewRect(), before);
  m_frame->ShowWindow(SW_RESTORE);
  EXPECT_NE(ViewRect(), before) << "restored, the view takes the client area again";
}

TEST_F(FrameImplLayout, WithTheMenuBarShownTheFrameHasNoMenu) {
  HMENU menu = ::CreateMenu();
  ::AppendMenuW(menu, MF_STRING, 100, L"&File");
  m_frame->SetMenu(CMenu::FromHandle(menu));
  m_frame->m_hMenuDefault = menu;
  CDovoMenuBar bar;
  ASSERT_TRUE(bar.Create(m_frame));
  EXPECT_EQ(::GetMenu(m_window), nullptr);
  m_frame->OnUpdateFrameMenu(menu);
  EXPECT_EQ(::GetMenu(m_window), nullptr);
  bar.ShowWindow(SW_HIDE);
  m_frame->OnUpdateFrameMenu(menu);
  EXPECT_EQ(::GetMenu(m_window), menu) << "a hidden bar gives the menu back";
  // Windows destroys a menu together with the window it is attached to, so it is detached before
  // the test destroys it itself.
  m_frame->SetMenu(nullptr);
  bar.DestroyWindow();
  // Cleared so that the frame, which lives on until TearDown, holds no handle to a destroyed menu.
  m_frame->m_hMenuDefault = nullptr;
  ::DestroyMenu(menu);
}

}  // namespace
