#include "ui/bars/CDovoToolBar.h"
#include "ui/docking/CDovoDockingControlBar.h"
#include "ui/docking/CDovoMiniFrameWnd.h"

namespace {

void WriteRect(CArchive& ar, const CRect& rect) { ar << rect.left << rect.top << rect.right << rect.bottom; }

CRect ReadRect(CArchive& ar) {
  CRect rect;
  ar >> rect.left >> rect.top >> rect.right >> rect.bottom;
  return rect;
}

}  // namespace

void CDovoMiniFrameWnd::Serialize(CArchive& ar) {
  if (ar.IsStoring()) {
    CRect rect;
    if (IsMaximized()) {
      rect = m_rectBeforeMaximize;
    } else {
      GetWindowRect(rect);
    }
    // A rolled-up frame comes back at its full height.
    if (m_bRolledUp) rect.bottom = rect.top + m_nExpandedHeight;
    const CWnd* bar = GetFirstControlBar();
    ar << static_cast<DWORD>(GetStyle());
    WriteRect(ar, rect);
    ar << static_cast<BOOL>(IsWindowVisible()) << (bar != nullptr ? bar->GetDlgCtrlID() : 0) << m_dwButtonFlags
       << m_bPinned;
    return;
  }
  DWORD style = 0;
  ar >> style;
  const CRect rect = ReadRect(ar);
  BOOL visible = FALSE;
  int barId = 0;
  ar >> visible >> barId >> m_dwButtonFlags >> m_bPinned;
  m_nLoadedBarID = static_cast<UINT>(barId);
  if (!Create(L"", style, rect, m_pSerializeParent)) AfxThrowArchiveException(CArchiveException::genericException);
  CRect work;
  ::SystemParametersInfoW(SPI_GETWORKAREA, 0, &work, 0);
  CRect common;
  if (!common.IntersectRect(rect, work)) {
    // Written back, a placement lands on a screen.
    WINDOWPLACEMENT placement = {};
    placement.length = sizeof(placement);
    GetWindowPlacement(&placement);
    SetWindowPlacement(&placement);
    if (!visible) ShowWindow(SW_HIDE);
  }
  m_hDockSite = m_pSerializeParent->GetSafeHwnd();
}

void CDovoMiniFrameWnd::SetDockState(CDovoDockManager* manager) {
  CDovoBaseControlBar* found =
      m_nLoadedBarID != 0 && manager != nullptr ? manager->FindBarByID(m_nLoadedBarID, TRUE) : nullptr;
  auto* bar = dynamic_cast<CDovoControlBar*>(found);
  if (bar == nullptr || !bar->CanFloat() || bar->GetSafeHwnd() == nullptr) {
    // The record names a bar that is gone: the frame has nothing to hold.
    DestroyWindow();
    return;
  }
  // Out of auto-hide mode whatever the pane may do now: a loaded layout
  // floats it.
  if (auto* pane = dynamic_cast<CDovoDockingControlBar*>(bar); pane != nullptr && pane->IsAutoHideMode()) {
    pane->ChangeAutoHideMode(FALSE, pane->GetCurrentAlignment(), nullptr, TRUE);
  }
  CDovoMiniFrameWnd* holder = bar->GetParentMiniFrame();
  if (holder == nullptr) {
    CRect rect;
    bar->GetWindowRect(rect);
    bar->FloatControlBar(rect, DM_UNKNOWN, false);
    holder = bar->GetParentMiniFrame();
  }
  if (holder != nullptr && holder != this) holder->RemoveControlBar(bar, FALSE);
  bar->SetParent(this);
  bar->AdjustDockingLayout();
  AddControlBar(bar);
  CRect client;
  GetClientRect(client);
  bar->SetWindowPos(&wndTop, client.left, client.top, 0, 0, SWP_NOSIZE | SWP_NOACTIVATE, nullptr);
  if (auto* toolBar = dynamic_cast<CDovoToolBar*>(bar)) toolBar->CalcLayout(LM_COMMIT | LM_HORZ, client.Width());
  bar->RecalcLayout();
  SizeToContent();
  SetWindowPos(nullptr, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE | SWP_FRAMECHANGED);
  bar->ShowControlBar(bar->GetRestoredVisible(), FALSE, FALSE);
  SetCaptionButtons(m_dwButtonFlags);
}
