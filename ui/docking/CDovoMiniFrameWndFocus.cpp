#include "ui/bars/CDovoToolBar.h"
#include "ui/docking/CDovoMiniFrameWnd.h"
#include "ui/menus/CDovoPopupMenu.h"

namespace {

constexpr UINT kToTopQuietly = SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE;

// The toolbar lays itself out again only for a width it has not laid out.
constexpr int kWidthSlack = 2;

}  // namespace

LRESULT CDovoMiniFrameWnd::OnMouseActivate(WPARAM wParam, LPARAM lParam) {
  // A toolbar frame comes up without taking the activation from the
  // document the user works in; a click in it still reaches its buttons.
  if (IsToolBarHost() && LOWORD(lParam) != HTCLIENT) {
    SetWindowPos(&wndTop, 0, 0, 0, 0, kToTopQuietly);
    return MA_NOACTIVATE;
  }
  return CMiniFrameWnd::WindowProc(WM_MOUSEACTIVATE, wParam, lParam);
}

void CDovoMiniFrameWnd::OnSetFocus(HWND previous) {
  if (IsToolBarHost()) m_hFocusBeforeActivate = previous;
  auto* bar = dynamic_cast<CDovoBaseControlBar*>(GetFirstVisibleBar());
  if (bar != nullptr && bar->CanFocus()) bar->SetFocus();
  if (m_hDockSite != nullptr && ::IsWindow(m_hDockSite)) {
    ::SetWindowPos(m_hDockSite, HWND_TOP, 0, 0, 0, 0, kToTopQuietly);
  }
}

void CDovoMiniFrameWnd::OnExitSizeMove() {
  if (m_hFocusBeforeActivate != nullptr && ::IsWindow(m_hFocusBeforeActivate)) ::SetFocus(m_hFocusBeforeActivate);
  m_hFocusBeforeActivate = nullptr;
  auto* toolBar = dynamic_cast<CDovoToolBar*>(GetFirstControlBar());
  if (toolBar == nullptr) return;
  CRect client;
  GetClientRect(client);
  if (abs(client.Width() - toolBar->m_nMRUWidth) <= kWidthSlack) return;
  toolBar->CalcLayout(LM_COMMIT | LM_HORZ, client.Width());
  toolBar->AdjustLayout();
}

void CDovoMiniFrameWnd::OnContextMenu(CPoint screen) {
  if (CDovoToolBar::IsCustomizeMode() || m_bDragMode || CDovoPopupMenu::GetActiveMenu() != nullptr) return;
  StopCaptionButtonsTracking();
  auto* bar = dynamic_cast<CDovoControlBar*>(GetFirstVisibleBar());
  if (bar == nullptr || bar->ShowDockingContextMenu(screen)) return;
  CRect window;
  GetWindowRect(window);
  CRect caption;
  GetCaptionRect(caption);
  caption.OffsetRect(window.TopLeft());
  if (!caption.PtInRect(screen) || m_hDockSite == nullptr || !::IsWindow(m_hDockSite)) return;
  bar->OnShowControlBarMenu(CWnd::FromHandle(m_hDockSite), screen);
}
