/*
 * Handles the window messages of a floating frame that holds several panes. Sizing goes to the
 * base window first and then lays the panes out again, a double click maximizes or redocks the
 * frame, and focus is handed on to a pane. DOVO_WM_CHECKEMPTYMINIFRAME leads to CheckEmpty, which
 * decides from the container tree whether the frame lives on, is hidden or is destroyed.
 */
#include "ui/docking/CDovoBarContainerManager.h"
#include "ui/docking/CDovoDockingControlBar.h"
#include "ui/docking/CDovoMultiMiniFrameWnd.h"

void CDovoMultiMiniFrameWnd::SendLookChangeToBars(UINT message, WPARAM wParam, LPARAM lParam) {
  const CObList& panes = GetControlBars();
  for (POSITION position = panes.GetHeadPosition(); position != nullptr;) {
    auto* pane = dynamic_cast<CDovoDockingControlBar*>(panes.GetNext(position));
    if (pane != nullptr && pane->GetSafeHwnd() != nullptr) {
      pane->SendMessageToDescendants(message, wParam, lParam, TRUE, FALSE);
    }
  }
}

LRESULT CDovoMultiMiniFrameWnd::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == DOVO_WM_CHECKEMPTYMINIFRAME) {
    CheckEmpty();
    return 0;
  }
  switch (message) {
    case WM_CREATE: {
      const LRESULT created = CDovoMiniFrameWnd::WindowProc(message, wParam, lParam);
      // A result of -1 makes window creation fail, so the container manager is created only once
      // the base has succeeded, and its own failure is reported the same way.
      if (created == -1) return -1;
      return GetContainerManager().Create(this, nullptr) ? created : -1;
    }
    case WM_SIZE: {
      // Calls CMiniFrameWnd directly and so passes by CDovoMiniFrameWnd's handling. The layout and
      // the caption buttons follow because they depend on the new size, and the non-client area is
      // then painted at once.
      const LRESULT result = CMiniFrameWnd::WindowProc(message, wParam, lParam);
      RecalcLayout();
      ArrangeCaptionButtons();
      SendMessage(WM_NCPAINT);
      return result;
    }
    case WM_SIZING:
      return CMiniFrameWnd::WindowProc(message, wParam, lParam);
    case WM_GETMINMAXINFO: {
      const LRESULT result = CMiniFrameWnd::WindowProc(message, wParam, lParam);
      CSize least;
      GetContainerManager().GetMinSize(least);
      CalcMinSize(least, reinterpret_cast<MINMAXINFO*>(lParam));
      return result;
    }
    case WM_LBUTTONDBLCLK: {
      CDovoDockManager* manager = GetDockManager();
      if (manager != nullptr && manager->m_bMaximizeFloatingBars && manager->m_bMaximizeFloatingBarsByDblClick) {
        if (IsMaximized()) {
          Restore();
        } else {
          Maximize();
        }
      } else {
        OnDockToRecentPos();
      }
      return 0;
    }
    case WM_SETFOCUS:
      CMiniFrameWnd::WindowProc(message, wParam, lParam);
      OnSetFocusToPane();
      return 0;
    default:
      break;
  }
  return CDovoMiniFrameWnd::WindowProc(message, wParam, lParam);
}

void CDovoMultiMiniFrameWnd::CheckEmpty() {
  CDovoBarContainerManager& manager = GetContainerManager();
  CDovoBarContainer* root = manager.m_pRootContainer;
  // Collapsing first keeps nodes that have already emptied from counting in the test below.
  if (root != nullptr) root->CollapseEmptyNodes();
  // The nodes right under the root stay when they empty; the recent places
  // of panes that left keep their nodes, and so the frame, alive.
  const BOOL empty = root == nullptr || (root->IsEmpty() && root->GetTotalUseCount() == 0);
  if (empty) {
    // Ends a running drag or mouse capture while the window still exists. Destroying an MFC frame
    // normally deletes its object too, so no member is touched after DestroyWindow.
    SendMessage(WM_CANCELMODE);
    DestroyWindow();
    return;
  }
  if (manager.GetVisibleBarCount() == 0) {
    ShowWindow(SW_HIDE);
    SendMessage(WM_CANCELMODE);
  }
}

void CDovoMultiMiniFrameWnd::OnSetFocusToPane() {
  auto* first = dynamic_cast<CDovoBaseControlBar*>(GetFirstVisibleBar());
  // A remembered pane that is gone gives way to the first visible one without asking CanFocus;
  // that is asked only when no pane was remembered.
  if (m_hLastFocusedPane != nullptr) {
    if (HoldsPane(m_hLastFocusedPane) && ::IsWindow(m_hLastFocusedPane)) {
      ::SetFocus(m_hLastFocusedPane);
    } else if (first != nullptr && first->GetSafeHwnd() != nullptr) {
      first->SetFocus();
    }
  } else if (first != nullptr && first->GetSafeHwnd() != nullptr && first->CanFocus()) {
    first->SetFocus();
  }
  if (m_hDockSite != nullptr && ::IsWindow(m_hDockSite)) {
    ::SetWindowPos(m_hDockSite, HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
  }
}
