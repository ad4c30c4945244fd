/*
 * Checks where the ribbon, the status bar and the backstage view lie in the frame, and when the
 * ribbon repaints or changes its look. Rectangles are compared in the frame's client coordinates,
 * and expected heights are added up from the parts the ribbon itself reports, not written as pixel
 * constants. A change of size, toolbar place or title is made on the real window first, and the
 * result is measured afterwards.
 */
#include <afxpriv.h>
#include <afxwin.h>
#include <gtest/gtest.h>

#include <string>

#include "testing/win32/win32/MessageRecorder.h"
#include "testing/win32/win32/PngFile.h"
#include "testing/win32/win32/Rendering.h"
#include "ui/frames/tests/FrameRibbonTestSupport.h"

namespace ribbontest {
namespace {

// Goes through screen coordinates, so the result can be compared directly with the parent's client
// rectangle, whose origin is (0, 0).
CRect ClientRectOf(CWnd& window, CWnd& parent) {
  CRect rect;
  window.GetWindowRect(rect);
  parent.ScreenToClient(rect);
  return rect;
}

using FrameRibbonLayout = RibbonFrameTest;

TEST_F(FrameRibbonLayout, TheRibbonTakesTheCaptionRowAndTheStatusBarTheBottom) {
  // The quick access toolbar in a row of its own below the ribbon.
  m_ribbon.SetQuickAccessToolbarOnTop(FALSE);
  // Lays the frame out with the toolbar in its new row before anything is measured.
  m_frame->RecalcLayout();
  EXPECT_TRUE(impl().HasRibbonCaption());
  // WS_CAPTION is made of two style bits, so comparing with 0 demands that both are clear.
  EXPECT_EQ(m_frame->GetStyle() & WS_CAPTION, 0u) << "the frame keeps no caption of its own";
  CRect window;
  m_frame->GetWindowRect(window);
  CRect client;
  m_frame->GetClientRect(client);
  m_frame->ClientToScreen(client);
  // Both rectangles are in screen coordinates here, so the difference is the height of the strip
  // above the client area.
  EXPECT_LT(client.top - window.top, ::GetSystemMetrics(SM_CYCAPTION)) << "no system caption above the client area";

  // Read again because the conversion above turned it into screen coordinates.
  m_frame->GetClientRect(client);
  const CRect ribbon = ClientRectOf(m_ribbon, *m_frame);
  EXPECT_EQ(ribbon.TopLeft(), CPoint(0, 0));
  EXPECT_EQ(ribbon.Width(), client.Width());
  const int toolbarRow = m_ribbon.GetQuickAccessToolbar().GetRect().Height();
  EXPECT_EQ(ribbon.Height(),
            m_ribbon.GetCaptionHeight() + m_ribbon.GetTabsHeight() + m_home->GetRect().Height() + toolbarRow);
  EXPECT_EQ(m_ribbon.GetQuickAccessToolbar().GetRect().bottom, ribbon.Height()) << "the toolbar's row ends the bar";
  EXPECT_GT(m_ribbon.GetCaptionHeight(), 0);
  const CRect statusBar = ClientRectOf(m_statusBar, *m_frame);
  EXPECT_EQ(statusBar.bottom, client.bottom);
  EXPECT_GT(statusBar.Height(), 0);

  // Paints the frame and its children at once, so the capture does not show areas still waiting
  // for a paint.
  m_frame->RedrawWindow(nullptr, nullptr, RDW_FRAME | RDW_INVALIDATE | RDW_UPDATENOW | RDW_ALLCHILDREN);
  const wintest::MemoryCanvas shot = wintest::captureWindow(m_window);
  ASSERT_TRUE(shot.valid());
  EXPECT_TRUE(wintest::savePng(shot, std::string(TEST_OUTPUT_DIR "/frame-ribbon-caption.png")));
}

TEST_F(FrameRibbonLayout, CtrlF1MinimizesAndRestoresTheRibbonUnlessTheBackstageIsOpen) {
  m_ribbon.SetQuickAccessToolbarOnTop(FALSE);
  m_frame->RecalcLayout();
  const int fullHeight = ClientRectOf(m_ribbon, *m_frame).Height();
  // The quick access toolbar's row below the tabs stays.
  const int tabsOnly =
      m_ribbon.GetCaptionHeight() + m_ribbon.GetTabsHeight() + m_ribbon.GetQuickAccessToolbar().GetRect().Height();
  // Without a difference between the two heights the rows below could not tell a minimized ribbon
  // from a full one.
  ASSERT_GT(fullHeight, tabsOnly);
  struct Case {
    const char* name;
    BYTE modifiers;
    bool backstage;
    BOOL consumed;
    int height;  // -1: as the bar was before the key
  };
  // The rows build on each other: the first takes the bar from full height to the tabs, the second
  // brings it back, and the third must find and leave it full. The last consumes the key but keeps
  // the height.
  const Case cases[] = {
      {"Ctrl+F1 minimizes", FVIRTKEY | FCONTROL, false, TRUE, tabsOnly},
      {"Ctrl+F1 again restores", FVIRTKEY | FCONTROL, false, TRUE, fullHeight},
      {"Shift+F1 is not the ribbon's", FVIRTKEY | FSHIFT, false, FALSE, fullHeight},
      {"the backstage view keeps the ribbon as it is", FVIRTKEY | FCONTROL, true, TRUE, -1},
  };
  for (const Case& test : cases) {
    SCOPED_TRACE(test.name);
    if (test.backstage) OpenBackstage();
    // Taken after the backstage view opens, so that only a change made by the key itself would
    // show.
    const int before = ClientRectOf(m_ribbon, *m_frame).Height();
    EXPECT_EQ(impl().RouteRibbonKey(VK_F1, test.modifiers), test.consumed);
    EXPECT_EQ(ClientRectOf(m_ribbon, *m_frame).Height(), test.height >= 0 ? test.height : before);
  }
}

TEST_F(FrameRibbonLayout, TheBackstageViewFollowsTheFrameBelowTheTabs) {
  OpenBackstage();
  // The position is ignored because of SWP_NOMOVE. 520 by 400 is the outer size, so the client
  // area is read only after the resize.
  m_frame->SetWindowPos(nullptr, 0, 0, 520, 400, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
  CRect client;
  m_frame->GetClientRect(client);
  const CRect view = ClientRectOf(m_backstage, *m_frame);
  EXPECT_EQ(view, CRect(0, m_ribbon.GetCaptionHeight() + m_ribbon.GetTabsHeight(), client.right, client.bottom));
}

TEST_F(FrameRibbonLayout, AFrameTooSmallForTheRibbonKeepsOnlyItsCaptionRow) {
  m_frame->SetWindowPos(nullptr, 0, 0, 280, 400, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
  wintest::pumpPendingMessages();
  // Tests the one bit, since the hide flags may hold others too.
  EXPECT_NE(m_ribbon.GetHideFlags() & CDovoRibbonBar::kTooSmall, 0u);
  EXPECT_EQ(ClientRectOf(m_ribbon, *m_frame).Height(), m_ribbon.GetCaptionHeight());
  EXPECT_TRUE(m_mainButton.GetRect().IsRectEmpty());

  // Widening the same frame must clear the flag again and bring back more than the caption and the
  // tabs.
  m_frame->SetWindowPos(nullptr, 0, 0, 600, 440, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
  wintest::pumpPendingMessages();
  EXPECT_EQ(m_ribbon.GetHideFlags() & CDovoRibbonBar::kTooSmall, 0u);
  EXPECT_GT(ClientRectOf(m_ribbon, *m_frame).Height(), m_ribbon.GetCaptionHeight() + m_ribbon.GetTabsHeight());
}

TEST_F(FrameRibbonLayout, LoadingTheStateLaysTheRibbonOutAgain) {
  const CRect tab = m_view->GetTab().GetRect();
  // Emptied on purpose: the old rectangle can return only if loading the state lays the ribbon
  // out.
  m_view->GetTab().SetRect(CRect(0, 0, 0, 0));
  EXPECT_TRUE(m_application.m_workspace->LoadState(m_frame));
  EXPECT_EQ(m_view->GetTab().GetRect(), tab);
}

bool Painted(const wintest::MessageRecorder& recorder) {
  for (const auto& recorded : recorder.messages()) {
    if (recorded.message == WM_PAINT) return true;
  }
  return false;
}

TEST_F(FrameRibbonLayout, ANewTitleRepaintsTheCaptionTheShownRibbonDraws) {
  // Handles paints left over from the setup before recording starts, so they are not taken for the
  // title's repaint.
  wintest::pumpPendingMessages();
  wintest::MessageRecorder recorder;
  recorder.watch(m_ribbon.GetSafeHwnd(), wintest::WindowRole::child);
  m_frame->SetWindowText(L"Renamed");
  // Nothing is pumped since the title changed, so a recorded paint must have happened within
  // SetWindowText.
  EXPECT_TRUE(Painted(recorder)) << "at once, not at the next paint";
  m_ribbon.ShowWindow(SW_HIDE);
  // Drops the first title's paint and whatever hiding the ribbon caused.
  recorder.clear();
  m_frame->SetWindowText(L"Hidden ribbon");
  EXPECT_FALSE(Painted(recorder));
}

TEST_F(FrameRibbonLayout, TheRibbonShowsTheFramesActivation) {
  struct Case {
    const char* name;
    BOOL active;
    bool stayActive;
    BOOL shown;
  };
  const Case cases[] = {
      {"deactivated", FALSE, false, FALSE},
      {"activated", TRUE, false, TRUE},
      {"deactivated while the frame stays active", FALSE, true, TRUE},
  };
  for (const Case& test : cases) {
    SCOPED_TRACE(test.name);
    // Sets or clears the flag in every row, so no row inherits it. In the last row the FALSE
    // passed below is overridden by the flag and the ribbon still shows as active.
    m_frame->m_nFlags = test.stayActive ? (m_frame->m_nFlags | WF_STAYACTIVE) : (m_frame->m_nFlags & ~WF_STAYACTIVE);
    impl().NonClientActivated(test.active);
    EXPECT_EQ(m_ribbon.IsFrameActive(), test.shown);
  }
}

// Entering and leaving print preview, the frame tells itself once its
// layout is done, for a ribbon that shows the preview's commands.
TEST_F(FrameRibbonLayout, PrintPreviewPostsTheFrameItsPreviewNoticeForAPreviewRibbon) {
  const struct {
    const char* name;
    BOOL enabled;
  } cases[] = {{"preview enabled", TRUE}, {"preview disabled", FALSE}};
  for (const auto& test : cases) {
    SCOPED_TRACE(test.name);
    m_ribbon.EnablePrintPreview(test.enabled);
    // Entering comes first, so that leaving has a preview to end.
    for (const BOOL preview : {TRUE, FALSE}) {
      CPrintPreviewState state;
      m_frame->OnSetPreviewMode(preview, &state);
      MSG notice = {};
      // The filter takes this notice alone, and removing it keeps the next pass from finding it
      // again.
      const BOOL posted =
          ::PeekMessageW(&notice, m_window, DOVO_WM_POSTSETPREVIEWFRAME, DOVO_WM_POSTSETPREVIEWFRAME, PM_REMOVE);
      EXPECT_EQ(posted, test.enabled) << preview;
      if (posted) {
        EXPECT_EQ(notice.wParam, static_cast<WPARAM>(preview));
      }
    }
  }
}

}  // namespace
}  // namespace ribbontest
