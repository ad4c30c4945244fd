/*
 * Turns keys and focus loss into the end of an in-place edit. Because that end can come from
 * inside one of the edit's own messages, Release puts off the deletion until the outermost
 * WindowProc call returns.
 */
#include "ui/planner/CDovoAppointmentEdit.h"

#include "ui/planner/model/CDovoAppointment.h"

BEGIN_MESSAGE_MAP(CDovoAppointmentEdit, CEdit)
ON_CONTROL_REFLECT(EN_KILLFOCUS, OnKillFocus)
END_MESSAGE_MAP()

BOOL CDovoAppointmentEdit::PreTranslateMessage(MSG* pMsg) {
  if (CWnd::PreTranslateMessage(pMsg)) return TRUE;
  if (pMsg->message < WM_KEYFIRST || pMsg->message > WM_UNICHAR) return FALSE;
  // Ending the edit deletes this object: nothing of it is touched after.
  switch (pMsg->wParam) {
    case VK_TAB:
    case VK_RETURN:
      appointment_->EndEdit(FALSE);
      return TRUE;
    case VK_ESCAPE:
      appointment_->EndEdit(TRUE);
      return TRUE;
    default:
      return FALSE;
  }
}

void CDovoAppointmentEdit::Release() {
  if (messageDepth_ > 0) {
    released_ = true;
    return;
  }
  delete this;
}

LRESULT CDovoAppointmentEdit::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
  ++messageDepth_;
  const LRESULT result = CEdit::WindowProc(message, wParam, lParam);
  // A nested message leaves the depth above zero and the object alone. The result is a local, so
  // it outlives the delete.
  if (--messageDepth_ == 0 && released_) delete this;
  return result;
}

void CDovoAppointmentEdit::OnKillFocus() { appointment_->EndEdit(FALSE); }
