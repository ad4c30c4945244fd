/*
 * Forwards the bar's page and scroll events to its parent when that is a tool box, and otherwise
 * drops them.
 */
#include "ui/pickers/CDovoToolBoxBar.h"

#include "ui/pickers/CDovoToolBox.h"

BEGIN_MESSAGE_MAP(CDovoToolBoxBar, CDovoOutlookBar)
ON_WM_CONTEXTMENU()
END_MESSAGE_MAP()

CDovoToolBox* CDovoToolBoxBar::GetToolBox() const { return dynamic_cast<CDovoToolBox*>(GetParent()); }

void CDovoToolBoxBar::OnActivateTab(int iTab) {
  if (CDovoToolBox* toolBox = GetToolBox()) toolBox->OnActivatePage(iTab);
}

void CDovoToolBoxBar::OnScroll(BOOL bDown) {
  if (CDovoToolBox* toolBox = GetToolBox()) toolBox->ScrollPage(bDown);
}

void CDovoToolBoxBar::OnContextMenu(CWnd* pWnd, CPoint point) {
  CDovoToolBox* toolBox = GetToolBox();
  CPoint client = point;
  ScreenToClient(&client);
  CRect rect;
  GetClientRect(rect);
  // The hit test needs client coordinates, while the tool box is handed the screen point. A false
  // result leaves the click to the base class.
  if (toolBox != nullptr && rect.PtInRect(client) && toolBox->OnShowToolContextMenu(point, nullptr, -1)) return;
  CDovoOutlookBar::OnContextMenu(pWnd, point);
}
