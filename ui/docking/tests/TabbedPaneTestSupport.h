#pragma once
// Tabbed panes of the docking tests: made by the docking code from panes
// docked at a side, or made directly and given tabs.
#include <afxwin.h>
#include <gtest/gtest.h>

#include <initializer_list>

#include "ui/docking/CDovoDockingControlBar.h"
#include "ui/docking/CDovoTabbedControlBar.h"
#include "ui/docking/tests/DockedPaneTest.h"

namespace docktest {

class TabbedPaneTest : public DockedPaneTest {
 protected:
  // The first pane docks at the side and each other one joins it as a
  // tab; the tabbed pane the docking code made for them, null when none.
  CDovoTabbedControlBar* TabbedOf(std::initializer_list<CDovoDockingControlBar*> panes, DWORD side = CBRS_ALIGN_LEFT) {
    CDovoDockingControlBar* first = *panes.begin();
    EXPECT_TRUE(first->DockToFrameWindow(side));
    CDovoDockingControlBar* tabbed = nullptr;
    for (CDovoDockingControlBar* pane : panes) {
      if (pane == first) continue;
      EXPECT_NE(pane->AttachToTabWnd(tabbed != nullptr ? tabbed : first, DM_STANDARD, TRUE, &tabbed), nullptr);
    }
    m_frame->RecalcLayout();
    return dynamic_cast<CDovoTabbedControlBar*>(tabbed);
  }

  // A tabbed pane of the frame, docked nowhere, that deletes itself with
  // its window.
  static CDovoTabbedControlBar* NewTabbedPane(CWnd* parent, const CRect& rect = CRect(0, 0, 200, 150)) {
    auto* tabbed = new CDovoTabbedControlBar(TRUE);
    const DWORD style = WS_CHILD | WS_VISIBLE | CBRS_LEFT | CBRS_FLOAT_MULTI;
    if (!tabbed->Create(L"", parent, rect, TRUE, static_cast<UINT>(-1), style, kTabbedStyle, kPaneBehaviour)) {
      delete tabbed;
      return nullptr;
    }
    return tabbed;
  }

  static int TabOf(const CDovoBaseTabbedBar& tabbed, const CWnd& pane) {
    return tabbed.GetUnderlyingTabWnd()->GetTabFromHwnd(pane.GetSafeHwnd());
  }

  static constexpr DWORD kTabbedStyle = 0x20;
};

}  // namespace docktest
