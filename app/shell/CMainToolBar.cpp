/*
 * Paints the toolbar banner over the client area, except under the 2007 look; with no current look
 * the banner is painted too.
 */
#include "app/shell/CMainToolBar.h"

#include "app/shell/CBroviDOVOVisualManager2007.h"
#include "app/shell/DrawToolBarBanner.h"

void CMainToolBar::OnFillBackground(CDC* pDC) {
  const CDovoVisualManager* look = CDovoVisualManager::GetCurrentInstance();
  if (look != nullptr && look->IsKindOf(RUNTIME_CLASS(CBroviDOVOVisualManager2007))) return;
  CRect area;
  GetClientRect(&area);
  DrawToolBarBanner(pDC, area);
}
