/*
 * Judges an OLE drag anew on each move and switches pages as soon as the cursor reaches another
 * page's button.
 */
#include <memory>

#include "ui/bars/CDovoOutlookButton.h"
#include "ui/frames/CDovoOutlookWnd.h"

DROPEFFECT CDovoOutlookWnd::OnDragEnter(COleDataObject* pDataObject, DWORD dwKeyState, CPoint point) {
  return OnDragOver(pDataObject, dwKeyState, point);
}

DROPEFFECT CDovoOutlookWnd::OnDragOver(COleDataObject* pDataObject, DWORD dwKeyState, CPoint point) {
  // The button rebuilt from the data serves only to test its type and is deleted on return.
  const std::unique_ptr<CDovoToolbarButton> button(CDovoToolbarButton::CreateFromOleData(pDataObject));
  if (dynamic_cast<CDovoOutlookButton*>(button.get()) == nullptr) return DROPEFFECT_NONE;
  const int page = GetTabFromPoint(point);
  if (page < 0) return DROPEFFECT_NONE;
  if (page != m_iActiveTab) SetActiveTab(page);
  return (dwKeyState & MK_CONTROL) != 0 ? DROPEFFECT_COPY : DROPEFFECT_MOVE;
}
