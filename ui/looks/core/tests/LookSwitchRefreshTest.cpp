/*
 * Checks what a change of look does to existing windows: live toolbars, mini frames and tooltip
 * owners are refreshed, while destroyed or released ones are left alone. Counting wraps a window
 * class and tallies messages on their way to it, and the tests compare the tallies around
 * SetDefaultManager(nullptr). The look, the toolbar list and the docking settings are shared by
 * the whole process, so TearDown and the tests themselves clean up.
 */
#include <afxcmn.h>
#include <afxwin.h>
#include <gtest/gtest.h>

#include "ui/bars/CDovoToolBar.h"
#include "ui/controls/CDovoTooltipManager.h"
#include "ui/docking/CDovoAutoHideButton.h"
#include "ui/docking/CDovoDockingControlBar.h"
#include "ui/docking/CDovoMiniFrameWnd.h"
#include "ui/foundation/CDovoGlobalData.h"
#include "ui/foundation/DovoRegisteredMessages.h"
#include "ui/looks/core/CDovoVisualManager.h"

namespace {

// Counts the paints and tooltip rebuilds that a look switch causes.
template <typename Window>
class Counting : public Window {
 public:
  int paints = 0;
  int tooltipRebuilds = 0;

 protected:
  LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override {
    if (message == WM_PAINT) ++paints;
    // Only a notice for all tooltip types with a zero lParam counts; a narrower one would leave
    // the tally alone.
    if (message == DOVO_WM_UPDATETOOLTIPS && wParam == CDovoTooltipManager::kAllTypes && lParam == 0) ++tooltipRebuilds;
    return Window::WindowProc(message, wParam, lParam);
  }
};

BOOL CreateVisible(CWnd& wnd) {
  // The window must be visible, since a hidden one gets no WM_PAINT to count.
  return wnd.CreateEx(0, AfxRegisterWndClass(0), L"", WS_POPUP | WS_VISIBLE, CRect(0, 0, 120, 40), nullptr, 0);
}

COLORREF PenColour(const CPen& pen) {
  LOGPEN logPen{};
  ::GetObject(pen.GetSafeHandle(), sizeof(logPen), &logPen);
  return logPen.lopnColor;
}

class LookSwitchRefreshTest : public ::testing::Test {
 protected:
  void TearDown() override {
    CDovoVisualManager::SetDefaultManager(nullptr);
    CDovoVisualManager::DestroyInstance(FALSE);
  }
};

TEST_F(LookSwitchRefreshTest, ToolbarsAreListedForTheirLifetime) {
  auto& bars = CDovoToolBar::GetAllToolbars();
  // Counts are compared with this starting value, as other toolbars may already be listed.
  const INT_PTR before = bars.GetCount();
  {
    CDovoToolBar first, second;
    EXPECT_EQ(bars.GetCount(), before + 2);
    EXPECT_NE(bars.Find(&first), nullptr);
    EXPECT_NE(bars.Find(&second), nullptr);
  }
  EXPECT_EQ(bars.GetCount(), before);
}

TEST_F(LookSwitchRefreshTest, ASwitchRefreshesAndRedrawsEveryLiveToolbar) {
  // One bar for each stage: with a window, after losing it, and before ever having one.
  Counting<CDovoToolBar> live, destroyed, unborn;
  ASSERT_TRUE(CreateVisible(live));
  ASSERT_TRUE(CreateVisible(destroyed));
  destroyed.DestroyWindow();
  // Flushes the first paint so that the counter, once cleared, holds only later ones.
  live.UpdateWindow();
  live.paints = 0;
  // A look made on first use would re-read the colour set here.
  CDovoVisualManager::GetInstance();
  dovoGlobalData.m_colorBarText = RGB(1, 2, 3);

  // RefreshBars takes the global colours as they stand, so the planted colour turns up in the pen.
  CDovoVisualManager::RefreshBars();
  EXPECT_EQ(PenColour(live.GetTextPen()), RGB(1, 2, 3));
  // A bar makes its pen when its window is made; a dead bar's keeps the old colour.
  EXPECT_NE(PenColour(destroyed.GetTextPen()), RGB(1, 2, 3));
  EXPECT_EQ(unborn.GetTextPen().GetSafeHandle(), nullptr);

  CDovoVisualManager::SetDefaultManager(nullptr);
  // The switch re-reads the system colours before the bars take them.
  EXPECT_EQ(PenColour(live.GetTextPen()), dovoGlobalData.m_colorBarText);
  // No message loop runs here, so the paint must arrive during the calls themselves; the count
  // covers RefreshBars and the switch together.
  EXPECT_EQ(live.paints, 1);
  EXPECT_EQ(destroyed.paints, 0);
  live.DestroyWindow();
}

TEST_F(LookSwitchRefreshTest, ASwitchRedrawsEveryFloatingMiniFrame) {
  auto* frame = new Counting<CDovoMiniFrameWnd>;
  ASSERT_TRUE(frame->CreateEx(0, AfxRegisterWndClass(0), L"", WS_POPUP | WS_CAPTION | WS_VISIBLE, CRect(0, 0, 120, 80),
                              nullptr, 0));
  frame->UpdateWindow();
  // The paint from creation is not part of the switch, so it is dropped.
  frame->paints = 0;
  CDovoVisualManager::SetDefaultManager(nullptr);
  EXPECT_EQ(frame->paints, 1);
  frame->DestroyWindow();
}

TEST_F(LookSwitchRefreshTest, ASwitchRebuildsTheTooltipsOfTheOwnersStillListed) {
  Counting<CWnd> kept, released;
  ASSERT_TRUE(CreateVisible(kept));
  ASSERT_TRUE(CreateVisible(released));
  CToolTipCtrl* keptTip = nullptr;
  CToolTipCtrl* releasedTip = nullptr;

  // Without a manager the tooltips work but nobody is told of the switch.
  ASSERT_TRUE(CDovoTooltipManager::CreateToolTip(keptTip, &kept, 0x2));
  CDovoVisualManager::SetDefaultManager(nullptr);
  EXPECT_EQ(kept.tooltipRebuilds, 0);

  {
    CDovoTooltipManager manager;
    ASSERT_TRUE(CDovoTooltipManager::CreateToolTip(keptTip, &kept, 0x2));
    // The same owner is registered under a second type, yet the count below is 1: it hears of a
    // switch once, not once per type.
    ASSERT_TRUE(CDovoTooltipManager::CreateToolTip(keptTip, &kept, 0x40));
    ASSERT_TRUE(CDovoTooltipManager::CreateToolTip(releasedTip, &released, 0x40));
    ASSERT_NE(keptTip->GetSafeHwnd(), nullptr);
    // Deleting the tip also takes its owner off the list, so released hears nothing of the switch
    // that follows.
    CDovoTooltipManager::DeleteToolTip(releasedTip);
    EXPECT_EQ(releasedTip, nullptr);

    CDovoVisualManager::SetDefaultManager(nullptr);
    EXPECT_EQ(kept.tooltipRebuilds, 1);
    EXPECT_EQ(released.tooltipRebuilds, 0);

    // An owner whose window is gone is skipped.
    kept.DestroyWindow();
    manager.UpdateTooltips();
    EXPECT_EQ(kept.tooltipRebuilds, 1);
  }
  EXPECT_EQ(CDovoTooltipManager::GetInstance(), nullptr);
  // The tip outlives the manager, and deleting it must still work without one.
  CDovoTooltipManager::DeleteToolTip(keptTip);
  released.DestroyWindow();
}

TEST_F(LookSwitchRefreshTest, ATooltipTypeMustBeOneKnownBit) {
  CWnd owner;
  ASSERT_TRUE(CreateVisible(owner));
  // The refused values have no bit, two bits, and the bit just above the highest accepted one.
  const struct {
    UINT type;
    BOOL created;
  } cases[] = {{0x1, TRUE}, {0x2000, TRUE}, {0x0, FALSE}, {0x3, FALSE}, {0x4000, FALSE}};
  for (const auto& c : cases) {
    CToolTipCtrl* tip = nullptr;
    EXPECT_EQ(CDovoTooltipManager::CreateToolTip(tip, &owner, c.type), c.created) << c.type;
    EXPECT_EQ(tip != nullptr, c.created != FALSE) << c.type;
    // Refused types leave tip null, so this call also relies on DeleteToolTip accepting null.
    CDovoTooltipManager::DeleteToolTip(tip);
  }
  owner.DestroyWindow();
}

TEST_F(LookSwitchRefreshTest, OnlyALookThatCanBecomeCurrentResetsTheDockingBarSettings) {
  for (const BOOL temporary : {TRUE, FALSE}) {
    // Both settings start opposite to what a reset gives, so a temporary look must leave TRUE and
    // FALSE, and a lasting one must turn them into FALSE and TRUE.
    CDovoDockingControlBar::m_captionMenuButton = TRUE;
    CDovoAutoHideButton::m_showText = FALSE;
    CDovoVisualManager look(temporary);
    EXPECT_EQ(CDovoDockingControlBar::m_captionMenuButton, temporary) << temporary;
    EXPECT_EQ(CDovoAutoHideButton::m_showText, !temporary) << temporary;
  }
  // A passing run already ends with these values; setting them keeps a failed one from affecting
  // later tests.
  CDovoDockingControlBar::m_captionMenuButton = FALSE;
  CDovoAutoHideButton::m_showText = TRUE;
}

}  // namespace
