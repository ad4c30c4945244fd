/*
 * Sorts the OLE drags over a tab window into two kinds. Toolbar buttons dragged in customize mode
 * are passed to the owner's own drag methods, while other data can switch tabs but gets no drop
 * effect. Register must run first, because the handlers do little more than refuse without an
 * owner.
 */
#include "ui/frames/CDovoTabDropTarget.h"

#include "ui/bars/CDovoToolBar.h"
#include "ui/bars/CDovoToolbarButton.h"
#include "ui/frames/CDovoBaseTabWnd.h"

namespace {

BOOL IsCustomizingButtonDrag(COleDataObject* data) {
  return CDovoToolBar::IsCustomizeMode() && data != nullptr &&
         data->IsDataAvailable(CDovoToolbarButton::GetClipboardFormat());
}

}  // namespace

BOOL CDovoTabDropTarget::Register(CDovoBaseTabWnd* owner) {
  m_pOwner = owner;
  // OLE must be initialised on this thread before a window can be registered.
  return COleDropTarget::Register(owner);
}

DROPEFFECT CDovoTabDropTarget::OnDragEnter(CWnd* /*pWnd*/, COleDataObject* pDataObject, DWORD dwKeyState,
                                           CPoint point) {
  // Refusing here does not end the drag: OLE goes on calling OnDragOver, where other data switches
  // tabs.
  if (m_pOwner == nullptr || !IsCustomizingButtonDrag(pDataObject)) return DROPEFFECT_NONE;
  return m_pOwner->OnDragEnter(pDataObject, dwKeyState, point);
}

DROPEFFECT CDovoTabDropTarget::OnDragOver(CWnd* /*pWnd*/, COleDataObject* pDataObject, DWORD dwKeyState, CPoint point) {
  if (m_pOwner == nullptr) return DROPEFFECT_NONE;
  if (IsCustomizingButtonDrag(pDataObject)) return m_pOwner->OnDragOver(pDataObject, dwKeyState, point);
  // Whatever else is dragged only shows the tab it is held over.
  const int tab = m_pOwner->GetTabFromPoint(point);
  // Drag-over calls repeat while the mouse rests, so the tab already active is not activated
  // again.
  if (tab >= 0 && tab != m_pOwner->GetActiveTab()) m_pOwner->SetActiveTab(tab);
  return DROPEFFECT_NONE;
}

DROPEFFECT CDovoTabDropTarget::OnDropEx(CWnd* /*pWnd*/, COleDataObject* pDataObject, DROPEFFECT dropDefault,
                                        DROPEFFECT /*dropList*/, CPoint point) {
  if (m_pOwner == nullptr || !IsCustomizingButtonDrag(pDataObject)) return DROPEFFECT_NONE;
  // Any result but -1 tells the framework the drop is dealt with, and it does not go on to OnDrop.
  return m_pOwner->OnDrop(pDataObject, dropDefault, point) ? dropDefault : DROPEFFECT_NONE;
}

void CDovoTabDropTarget::OnDragLeave(CWnd* /*pWnd*/) {
  if (m_pOwner != nullptr) m_pOwner->OnDragLeave();
}
