#include "ui/bars/CDovoBaseControlBar.h"
#include "ui/docking/CDovoDialogBar.h"
#include "ui/looks/core/CDovoVisualManager.h"

BOOL CDovoVisualManager::OnFillParentBarBackground(CWnd* pWnd, CDC* pDC, LPRECT pRectClip) {
  CWnd* parent = pWnd != nullptr ? pWnd->GetParent() : nullptr;
  auto* bar = dynamic_cast<CDovoBaseControlBar*>(parent);
  if (bar == nullptr) return FALSE;
  const auto* dialogBar = dynamic_cast<const CDovoDialogBar*>(bar);
  if (dialogBar != nullptr && dialogBar->m_bHasOwnBackground) return FALSE;

  const int saved = pDC->SaveDC();
  if (pRectClip != nullptr) {
    CRgn clip;
    clip.CreateRectRgnIndirect(pRectClip);
    pDC->SelectClipRgn(&clip);
  }
  // Drawing the bar from the child's offset makes the child show exactly the part of the bar it covers;
  // the offset adds to the caller's own origin.
  CPoint origin(0, 0);
  pWnd->MapWindowPoints(bar, &origin, 1);
  pDC->OffsetWindowOrg(origin.x, origin.y);
  CRect client;
  bar->GetClientRect(client);
  OnFillBarBackground(pDC, bar, client, client, FALSE);
  pDC->RestoreDC(saved);
  return TRUE;
}
