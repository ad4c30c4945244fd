#include <memory>

#include "ui/bars/CDovoTabbedToolbar.h"
#include "ui/bars/CDovoToolbarButton.h"
#include "ui/frames/CDovoTabWnd.h"

DROPEFFECT CDovoTabWnd::OnDragEnter(COleDataObject* pDataObject, DWORD dwKeyState, CPoint point) {
  return OnDragOver(pDataObject, dwKeyState, point);
}

DROPEFFECT CDovoTabWnd::OnDragOver(COleDataObject* pDataObject, DWORD dwKeyState, CPoint point) {
  // Only a tabbed toolbar takes buttons: the tab under the cursor opens to show its bar.
  if (dynamic_cast<CDovoTabbedToolbar*>(GetParent()) == nullptr) return DROPEFFECT_NONE;
  const std::unique_ptr<CDovoToolbarButton> button(CDovoToolbarButton::CreateFromOleData(pDataObject));
  if (button == nullptr) return DROPEFFECT_NONE;
  const int tab = GetTabFromPoint(point);
  if (tab < 0) return DROPEFFECT_NONE;
  ActivateTabByKeyboard(tab);
  return (dwKeyState & MK_CONTROL) != 0 ? DROPEFFECT_COPY : DROPEFFECT_MOVE;
}
