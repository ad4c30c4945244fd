/*
 * Runs the inline edit of an appointment's description. BeginEdit opens a window over m_editRect,
 * and EndEdit takes the text over, offers it to the planner and closes the window. m_editWindow is
 * non-null exactly while an edit is open, and each step checks it first.
 */
#include "ui/planner/CDovoAppointmentEdit.h"
#include "ui/planner/CDovoPlannerManagerCtrl.h"
#include "ui/planner/model/CDovoAppointment.h"

namespace {

constexpr UINT kEditId = 2;

}  // namespace

BOOL CDovoAppointment::BeginEdit(CWnd* pParent) {
  if (pParent == nullptr || !m_selected || m_editWindow != nullptr) return FALSE;
  m_editWindow = CreateEditWindow(pParent);
  if (m_editWindow == nullptr) return FALSE;
  m_editWindow->SetWindowText(m_description);
  return TRUE;
}

CWnd* CDovoAppointment::CreateEditWindow(CWnd* pParent) {
  if (m_editWindow != nullptr || pParent == nullptr) return nullptr;
  DWORD style = ES_AUTOHSCROLL;
  auto* planner = dynamic_cast<CDovoPlannerManagerCtrl*>(pParent);
  // Only an edit area taller than one row gets a multiline edit; a parent that is no planner gets
  // the single-line one.
  if (planner != nullptr && planner->GetCurrentView() != nullptr &&
      planner->GetCurrentView()->GetRowHeight() < m_editRect.Height())
    style = ES_MULTILINE | ES_AUTOVSCROLL;
  auto* edit = new CDovoAppointmentEdit(this);
  if (!edit->Create(WS_CHILD | WS_VISIBLE | style, m_editRect, pParent, kEditId)) {
    delete edit;
    return nullptr;
  }
  edit->SetFont(CFont::FromHandle(reinterpret_cast<HFONT>(pParent->SendMessage(WM_GETFONT))), TRUE);
  edit->SetFocus();
  return edit;
}

BOOL CDovoAppointment::EndEdit(BOOL bCancel) {
  if (m_editWindow == nullptr) return FALSE;
  CString text;
  m_editWindow->GetWindowText(text);
  // Fetched while the window still exists, since the redraw and focus below come after its end.
  CWnd* parent = m_editWindow->GetParent();
  if (!bCancel && text != m_description) {
    const CString oldDescription = m_description;
    const BOOL wasChanged = m_changedOccurrence;
    m_description = text;
    if (m_occurrence) m_changedOccurrence = TRUE;
    auto* planner = dynamic_cast<CDovoPlannerManagerCtrl*>(parent);
    // If the planner refuses the update, text and change mark both go back, so a refused edit does
    // not leave an occurrence marked as changed.
    if (planner != nullptr && !planner->UpdateAppointment(this, m_start, FALSE, FALSE)) {
      m_description = oldDescription;
      m_changedOccurrence = wasChanged;
    }
  }
  DestroyEditWindow();
  if (parent != nullptr) {
    parent->RedrawWindow(nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW);
    parent->SetFocus();
  }
  return TRUE;
}

void CDovoAppointment::DestroyEditWindow() {
  if (m_editWindow == nullptr) return;
  // Forgotten first: the window's end takes the focus away, and the end of
  // editing that follows must find no edit.
  CWnd* edit = m_editWindow;
  m_editWindow = nullptr;
  edit->DestroyWindow();
  auto* own = dynamic_cast<CDovoAppointmentEdit*>(edit);
  if (own != nullptr) {
    own->Release();
  } else {
    delete edit;
  }
}
