/*
 * Exercises a visible frame with a menu, a bar and a pane: when a delayed menu change takes
 * effect, and how border space is asked for, granted and set. The fixture builds the frame and the
 * pane for each test and destroys them through the frame.
 */
#include <afxext.h>
#include <afxpriv.h>
#include <afxwin.h>
#include <gtest/gtest.h>

#include "../DocViewResourceIds.h"

namespace {

class FrameMenuAndBorderTest : public ::testing::Test {
 protected:
  void SetUp() override {
    frame = new CFrameWnd;  // deletes itself with its window
    ASSERT_TRUE(frame->Create(nullptr, _T("Frame"), WS_OVERLAPPEDWINDOW | WS_VISIBLE, CRect(0, 0, 500, 400), nullptr,
                              MAKEINTRESOURCE(IDR_TEST_MDI_MAIN)));
    // Recorded by hand, as this is the menu that OnUpdateFrameMenu(nullptr) puts back.
    frame->m_hMenuDefault = ::GetMenu(frame->m_hWnd);
    // The AFX_IDW_PANE_FIRST id makes the frame's layout give this window the space the bars
    // leave.
    ASSERT_TRUE(pane.Create(nullptr, nullptr, WS_CHILD | WS_VISIBLE, CRect(0, 0, 10, 10), frame, AFX_IDW_PANE_FIRST));
  }
  void TearDown() override {
    frame->DestroyWindow();
    // The frame's window destroys only the menu attached to it, and by then that is the default
    // one again.
    if (alternative != nullptr) ::DestroyMenu(alternative);
  }

  CFrameWnd* frame = nullptr;
  CWnd pane;
  HMENU alternative = nullptr;
};

TEST_F(FrameMenuAndBorderTest, ADelayedMenuChangeWaitsForIdleTime) {
  alternative = ::LoadMenu(::GetModuleHandle(nullptr), MAKEINTRESOURCE(IDR_TEST_MDI_NOTE));
  ASSERT_NE(alternative, nullptr);
  frame->DelayUpdateFrameMenu(alternative);
  EXPECT_EQ(::GetMenu(frame->m_hWnd), frame->m_hMenuDefault);
  // Sent directly, so the test needs no running idle loop.
  frame->SendMessage(WM_IDLEUPDATECMDUI, TRUE);
  EXPECT_EQ(::GetMenu(frame->m_hWnd), alternative);
  frame->OnUpdateFrameMenu(nullptr);
  EXPECT_EQ(::GetMenu(frame->m_hWnd), frame->m_hMenuDefault);
}

TEST_F(FrameMenuAndBorderTest, BorderSpaceIsWhatTheBarsLeave) {
  auto* bar = new CDialogBar;
  // The bar deletes itself with its window, so it must come from the heap.
  bar->m_bAutoDelete = TRUE;
  ASSERT_TRUE(bar->Create(frame, IDD_TEST_PREVIEW_BAR, CBRS_TOP, AFX_IDW_DIALOGBAR));
  frame->RecalcLayout();
  CRect client;
  frame->GetClientRect(client);

  CRect available;
  EXPECT_TRUE(frame->NegotiateBorderSpace(CFrameWnd::borderGet, available));
  EXPECT_EQ(CRect(0, bar->m_sizeDefault.cy, client.right, client.bottom), available);
  // These are widths for the four sides, not a rectangle: 10 on each side fits, while a right
  // border one wider than the client area cannot.
  CRect fits(10, 10, 10, 10);
  CRect tooWide(0, 0, client.Width() + 1, 0);
  EXPECT_TRUE(frame->NegotiateBorderSpace(CFrameWnd::borderRequest, fits));
  EXPECT_FALSE(frame->NegotiateBorderSpace(CFrameWnd::borderRequest, tooWide));

  // A border set stays around the client window.
  EXPECT_TRUE(frame->NegotiateBorderSpace(CFrameWnd::borderSet, fits));
  CRect paneRect;
  pane.GetWindowRect(paneRect);
  frame->ScreenToClient(paneRect);
  // With a bar 30 high and a client area of 480 by 340, the pane would be (10, 40, 470, 330).
  EXPECT_EQ(CRect(10, bar->m_sizeDefault.cy + 10, client.right - 10, client.bottom - 10), paneRect);
  // A null border removes the one set before, and the pane fills the available space again.
  EXPECT_TRUE(frame->NegotiateBorderSpace(CFrameWnd::borderSet, nullptr));
  pane.GetWindowRect(paneRect);
  frame->ScreenToClient(paneRect);
  EXPECT_EQ(available, paneRect);
}

}  // namespace
