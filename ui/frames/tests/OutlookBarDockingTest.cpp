/*
 * Checks how an Outlook bar behaves as a docking target and as a pane. The fixture's bar is
 * switched between modes by writing its navigation flag and behaviour style directly, then asked
 * what it accepts, where a point docks and whose caption it shows. The last test builds bars of
 * its own, because there the style is passed in at creation.
 */
#include <afxwin.h>
#include <gtest/gtest.h>

#include "ui/bars/CDovoOutlookBarPane.h"
#include "ui/docking/DovoDockOutcome.h"
#include "ui/docking/DovoTabbedStyle.h"
#include "ui/frames/CDovoOutlookBarDockingPane.h"
#include "ui/frames/tests/OutlookBarTestSupport.h"

namespace {

TEST_F(OutlookWndNavigationPaneTest, WhatTheBarTakesDependsOnItsModeAndWhetherItMayFloat) {
  CDovoOutlookBar otherBar;
  CDovoOutlookBarPane outlookPane;
  CDovoOutlookBarDockingPane wrapper;
  CDovoDockingControlBar plainPane;
  // Navigation mode refuses in both float settings. Outside it the float style swaps the answer:
  // without it Outlook bars, panes and wrappers are taken and a plain pane is not; with it the
  // plain pane is taken and the Outlook pane refused.
  const struct {
    BOOL navigationPane;
    BOOL mayFloat;
    const CDovoBaseControlBar* offered;
    BOOL taken;
  } cases[] = {
      {TRUE, FALSE, &otherBar, FALSE},   {TRUE, TRUE, &plainPane, FALSE},    {FALSE, FALSE, nullptr, FALSE},
      {FALSE, FALSE, &otherBar, TRUE},   {FALSE, FALSE, &outlookPane, TRUE}, {FALSE, FALSE, &wrapper, TRUE},
      {FALSE, FALSE, &plainPane, FALSE}, {FALSE, TRUE, &plainPane, TRUE},    {FALSE, TRUE, &outlookPane, FALSE},
  };
  int row = 0;
  for (const auto& c : cases) {
    m_bar.m_bNavigationPaneMode = c.navigationPane;
    m_bar.SetBehaviourStyle(c.mayFloat ? DOVO_CBRS_FLOAT : 0);
    EXPECT_EQ(m_bar.CanAcceptBar(c.offered), c.taken) << "row " << row;
    row++;
  }
}

TEST_F(OutlookWndNavigationPaneTest, APaneOverThePageButtonsOrJustBesideThemDocksAsAPage) {
  m_bar.m_bNavigationPaneMode = FALSE;
  m_bar.SetBehaviourStyle(DOVO_CBRS_FLOAT);
  ASSERT_TRUE(pages()->SetActiveTab(2));
  CRect top;
  CRect bottom;
  m_bar.GetTabArea(top, bottom);
  ASSERT_FALSE(top.IsRectEmpty());
  // Three pixels below the buttons: within a sensitivity of 5, outside one of 0.
  const CPoint belowButtons(top.CenterPoint().x, top.bottom + 3);
  const struct {
    CPoint point;
    int sensitivity;
    DovoDockingStatus status;
  } cases[] = {
      {top.CenterPoint(), 0, kDockingStatusTab},
      {belowButtons, 5, kDockingStatusTab},
      {belowButtons, 0, kDockingStatusNone},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(m_bar.GetDockingStatus(c.point, c.sensitivity), c.status) << c.sensitivity;
  }
  // With all three pages hidden, the point that just gave no docking at sensitivity 0 now docks as
  // a tab.
  for (int i = 0; i < 3; i++) pages()->ShowTab(i, FALSE);
  EXPECT_EQ(m_bar.GetDockingStatus(belowButtons, 0), kDockingStatusTab) << "a bar with nothing shown takes a page";
}

TEST_F(OutlookWndNavigationPaneTest, ANavigationPanesCaptionFollowsItsPage) {
  // Navigation mode overrides this FALSE; it shows only once the mode is off.
  m_bar.SetCaptionFromActiveTab(FALSE);
  EXPECT_TRUE(m_bar.IsCaptionFromActiveTab());
  m_bar.m_bNavigationPaneMode = FALSE;
  EXPECT_FALSE(m_bar.IsCaptionFromActiveTab());
}

TEST(OutlookBarCreationTest, ABarThatMayFloatHidesTheButtonOfASinglePage) {
  wintest::TestWindow host{SIZE{300, 300}};
  const struct {
    DWORD behaviour;
    BOOL hidden;
  } cases[] = {{0, FALSE}, {DOVO_CBRS_FLOAT, TRUE}};
  for (const auto& c : cases) {
    CDovoOutlookBar bar;
    ASSERT_TRUE(bar.CDovoDockingControlBar::Create(L"Bar", CWnd::FromHandle(host.handle()), CRect(0, 0, 100, 200),
                                                   FALSE, 301, WS_CHILD | WS_VISIBLE, kDovoTabbedStyleOutlook,
                                                   c.behaviour));
    EXPECT_EQ(bar.GetUnderlyingWindow()->GetHideSingleTab(), c.hidden) << c.behaviour;
    bar.DestroyWindow();
  }
  // FromHandle can leave a temporary CWnd for the host in MFC's map, normally cleared in idle
  // time.
  AfxDeleteTempMaps();
}

}  // namespace
