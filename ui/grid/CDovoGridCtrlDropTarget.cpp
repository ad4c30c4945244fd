/*
 * Passes the OLE drag callbacks of a window on to its grid, and reports DROPEFFECT_NONE while no
 * grid is set.
 */
#include "ui/grid/CDovoGridCtrlDropTarget.h"

#include "ui/grid/CDovoGridCtrl.h"

BOOL CDovoGridCtrlDropTarget::Register(CDovoGridCtrl* grid) {
  // Set before the base call, so that a callback finds the grid as soon as the window is
  // registered. It stays set even if that call fails.
  m_pGrid = grid;
  return COleDropTarget::Register(grid);
}

DROPEFFECT CDovoGridCtrlDropTarget::OnDragEnter(CWnd* /*pWnd*/, COleDataObject* pDataObject, DWORD dwKeyState,
                                                CPoint point) {
  return m_pGrid != nullptr ? m_pGrid->OnDragEnter(pDataObject, dwKeyState, point) : DROPEFFECT_NONE;
}

DROPEFFECT CDovoGridCtrlDropTarget::OnDragOver(CWnd* /*pWnd*/, COleDataObject* pDataObject, DWORD dwKeyState,
                                               CPoint point) {
  return m_pGrid != nullptr ? m_pGrid->OnDragOver(pDataObject, dwKeyState, point) : DROPEFFECT_NONE;
}

DROPEFFECT CDovoGridCtrlDropTarget::OnDropEx(CWnd* /*pWnd*/, COleDataObject* pDataObject, DROPEFFECT dropDefault,
                                             DROPEFFECT /*dropList*/, CPoint point) {
  if (m_pGrid == nullptr) return DROPEFFECT_NONE;
  // With a default of DROPEFFECT_MOVE, an accepted drop reports a move and a refused one reports
  // none. Neither is -1, the value on which MFC would go on to call OnDrop.
  return m_pGrid->OnDrop(pDataObject, dropDefault, point) ? dropDefault : DROPEFFECT_NONE;
}

void CDovoGridCtrlDropTarget::OnDragLeave(CWnd* /*pWnd*/) {
  if (m_pGrid != nullptr) m_pGrid->OnDragLeave();
}

DROPEFFECT CDovoGridCtrlDropTarget::OnDragScroll(CWnd* /*pWnd*/, DWORD dwKeyState, CPoint point) {
  return m_pGrid != nullptr ? m_pGrid->OnDragScroll(dwKeyState, point) : DROPEFFECT_NONE;
}
