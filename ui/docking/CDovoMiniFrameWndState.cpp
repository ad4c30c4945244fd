#include "ui/bars/CDovoToolBar.h"
#include "ui/docking/CDovoDockingControlBar.h"
#include "ui/docking/CDovoMiniFrameWnd.h"
#include "ui/docking/DovoDockLayoutRestore.h"

namespace {

void WriteRect(CArchive& ar, const CRect& rect) { ar << rect.left << rect.top << rect.right << rect.bottom; }

}  // namespace

// Written here, read by the dock manager's layout reader, which makes the
// frame only once the whole layout has read.
void CDovoMiniFrameWnd::Serialize(CArchive& ar) {
  if (!ar.IsStoring()) AfxThrowNotSupportedException();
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
  if (auto* pane = dynamic_cast<CDovoDockingControlBar*>(bar)) {
    DovoTakeOutOfTabbedPane(*pane);
    // Out of auto-hide mode whatever the pane may do now: a loaded layout
    // floats it.
    if (pane->IsAutoHideMode()) pane->ChangeAutoHideMode(FALSE, pane->GetCurrentAlignment(), nullptr, TRUE);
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
  bar->ShowControlBar(DovoLoadedVisibility(*bar), FALSE, FALSE);
  SetCaptionButtons(m_dwButtonFlags);
}
