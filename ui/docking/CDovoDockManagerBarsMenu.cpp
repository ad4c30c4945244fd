#include "ui/docking/CDovoDockManager.h"

BOOL CDovoDockManager::OnControlBarContextMenu(CPoint point) {
  CArray<CDovoBaseControlBar*, CDovoBaseControlBar*> listed;
  CMenu menu;
  if (m_pParentWnd == nullptr || m_pParentWnd->GetSafeHwnd() == nullptr || !menu.CreatePopupMenu()) return FALSE;
  for (POSITION position = m_lstControlBars.GetHeadPosition(); position != nullptr;) {
    CDovoBaseControlBar* bar = m_lstControlBars.GetNext(position);
    if (bar->GetSafeHwnd() == nullptr) continue;
    CString text;
    bar->GetWindowText(text);
    listed.Add(bar);
    menu.AppendMenu(MF_STRING | (bar->IsVisible() ? MF_CHECKED : MF_UNCHECKED), listed.GetSize(), text);
  }
  if (listed.IsEmpty()) return FALSE;
  const UINT picked = menu.TrackPopupMenu(TPM_LEFTALIGN | TPM_RETURNCMD | TPM_NONOTIFY, point.x, point.y, m_pParentWnd);
  if (picked > 0 && picked <= static_cast<UINT>(listed.GetSize())) {
    CDovoBaseControlBar* bar = listed[picked - 1];
    bar->ShowControlBar(!bar->IsVisible(), FALSE, TRUE);
  }
  return TRUE;
}
