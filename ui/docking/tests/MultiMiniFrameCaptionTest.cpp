// What the frame for several panes shows: the title of its one shown pane,
// whose own caption then goes, or the program's name over several panes;
// and when it hides or goes.
#include <afxwin.h>
#include <gtest/gtest.h>

#include "ui/docking/tests/MultiMiniFrameTestSupport.h"

namespace {

using docktest::MultiMiniFrameTest;
using MultiMiniFrameCaptionTest = MultiMiniFrameTest;

// Follows a frame of several panes while panes join, hide, show again and are removed, and reads
// its title, its icon, the panes' caption heights and whether its window still exists. What counts
// for the title is the number of shown panes, while the frame's life depends on the panes it
// holds, shown or not. After a pane is hidden, shown or removed, pending messages are pumped
// before the frame is checked.
CString CaptionOf(const CDovoMiniFrameWnd& frame) {
  CString text;
  frame.GetCaptionText(text);
  return text;
}

TEST_F(MultiMiniFrameCaptionTest, OneShownPaneLendsTheFrameItsTitleAndIconAndSeveralShowTheProgramsName) {
  CDovoDockingControlBar& first = docktest::NewMultiFramePane(m_panes, m_frame, 401);
  first.SetWindowText(L"Folders");
  const HICON icon = ::LoadIcon(nullptr, IDI_INFORMATION);
  // FALSE sets the small icon, the one the frame is asked for at the end.
  first.SetIcon(icon, FALSE);
  ASSERT_TRUE(first.FloatControlBar(CRect(200, 150, 500, 450), DM_UNKNOWN));
  wintest::pumpPendingMessages();
  CDovoMultiMiniFrameWnd* frame = FrameOf(first);
  ASSERT_NE(frame, nullptr);

  EXPECT_EQ(CaptionOf(*frame), CString(L"Folders"));
  EXPECT_EQ(first.GetCaptionHeight(), 0) << "the frame's caption stands for the pane's";

  CDovoDockingControlBar& second = JoinAt(first, 402, L"Search", CBRS_ALIGN_BOTTOM);
  EXPECT_EQ(CaptionOf(*frame), CString(AfxGetAppName()));
  EXPECT_GT(first.GetCaptionHeight(), 0);
  EXPECT_GT(second.GetCaptionHeight(), 0);

  // The pane is hidden but stays in the frame, so the title changes back although two panes are
  // still held.
  second.ShowControlBar(FALSE, FALSE, FALSE);
  wintest::pumpPendingMessages();
  EXPECT_EQ(frame->GetVisibleBarCount(), 1);
  EXPECT_EQ(CaptionOf(*frame), CString(L"Folders"));
  EXPECT_EQ(first.GetCaptionHeight(), 0);
  // The first pane now fills the whole client area, compared in screen coordinates.
  EXPECT_EQ(WindowOf(first), ClientOnScreen(*frame)) << "the shown pane takes the hidden one's room";
  EXPECT_EQ(reinterpret_cast<HICON>(frame->SendMessage(WM_GETICON, ICON_SMALL, 0)), icon);
  frame->DestroyWindow();
}

TEST_F(MultiMiniFrameCaptionTest, HidingTheLastShownPaneHidesTheFrameWhichGoesOnlyWithItsLastPane) {
  CDovoDockingControlBar& first = FloatingPane(410, L"Folders", CRect(200, 150, 500, 450));
  CDovoMultiMiniFrameWnd* frame = FrameOf(first);
  ASSERT_NE(frame, nullptr);
  CDovoDockingControlBar& second = JoinAt(first, 411, L"Search", CBRS_ALIGN_RIGHT);
  // The handle is used for the later checks because the frame object may no longer exist by then.
  const HWND window = frame->GetSafeHwnd();

  second.ShowControlBar(FALSE, FALSE, FALSE);
  wintest::pumpPendingMessages();
  EXPECT_TRUE(frame->IsWindowVisible()) << "one pane still shows";
  first.ShowControlBar(FALSE, FALSE, FALSE);
  wintest::pumpPendingMessages();
  ASSERT_TRUE(::IsWindow(window)) << "hidden panes keep their frame";
  EXPECT_FALSE(frame->IsWindowVisible());

  // Showing one pane is enough to bring the hidden frame back.
  first.ShowControlBar(TRUE, FALSE, FALSE);
  wintest::pumpPendingMessages();
  EXPECT_TRUE(frame->IsWindowVisible());

  frame->RemoveControlBar(&second, TRUE);
  wintest::pumpPendingMessages();
  ASSERT_TRUE(::IsWindow(window)) << "a pane is left";
  // The last pane is still shown when it is removed, so the frame goes because it is empty and not
  // because its pane was hidden.
  frame->RemoveControlBar(&first, TRUE);
  wintest::pumpPendingMessages();
  EXPECT_FALSE(::IsWindow(window)) << "the empty frame goes";
}

}  // namespace
