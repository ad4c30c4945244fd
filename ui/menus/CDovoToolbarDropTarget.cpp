/*
 * Passes OLE's drag callbacks on to the toolbar that registered the target. Enter, over and drop
 * each ask Accepts first and answer DROPEFFECT_NONE when it refuses, while leaving needs only an
 * owner.
 */
#include "ui/menus/CDovoToolbarDropTarget.h"

#include "ui/bars/CDovoToolBar.h"

BOOL CDovoToolbarDropTarget::Register(CDovoToolBar* pOwner) {
  m_pOwner = pOwner;
  return COleDropTarget::Register(pOwner);
}

BOOL CDovoToolbarDropTarget::Accepts(COleDataObject* pDataObject) const {
  // The owner test comes first because the callers use m_pOwner without a check of their own once
  // this answers TRUE. Customize mode is asked anew at each step, so a drag that outlasts the mode
  // is refused.
  return m_pOwner != nullptr && CDovoToolBar::IsCustomizeMode() && pDataObject != nullptr &&
         pDataObject->IsDataAvailable(CDovoToolbarButton::GetClipboardFormat());
}

DROPEFFECT CDovoToolbarDropTarget::OnDragEnter(CWnd* /*pWnd*/, COleDataObject* pDataObject, DWORD dwKeyState,
                                               CPoint point) {
  return Accepts(pDataObject) ? m_pOwner->OnDragEnter(pDataObject, dwKeyState, point) : DROPEFFECT_NONE;
}

DROPEFFECT CDovoToolbarDropTarget::OnDragOver(CWnd* /*pWnd*/, COleDataObject* pDataObject, DWORD dwKeyState,
                                              CPoint point) {
  return Accepts(pDataObject) ? m_pOwner->OnDragOver(pDataObject, dwKeyState, point) : DROPEFFECT_NONE;
}

DROPEFFECT CDovoToolbarDropTarget::OnDropEx(CWnd* /*pWnd*/, COleDataObject* pDataObject, DROPEFFECT dropDefault,
                                            DROPEFFECT /*dropList*/, CPoint point) {
  if (!Accepts(pDataObject)) return DROPEFFECT_NONE;
  return m_pOwner->DropButton(pDataObject, dropDefault, point) ? dropDefault : DROPEFFECT_NONE;
}

void CDovoToolbarDropTarget::OnDragLeave(CWnd* /*pWnd*/) {
  if (m_pOwner != nullptr) m_pOwner->OnDragLeave();
}
