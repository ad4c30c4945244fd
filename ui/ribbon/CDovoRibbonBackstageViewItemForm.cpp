#include "ui/ribbon/CDovoRibbonBackstageViewItemForm.h"

#include "ui/ribbon/CDovoRibbonPanelMenuBar.h"

CDovoRibbonBackstageViewItemForm::~CDovoRibbonBackstageViewItemForm() {
  if (m_pWndForm != nullptr && m_pWndForm->GetSafeHwnd() != nullptr) m_pWndForm->DestroyWindow();
}

std::unique_ptr<CDovoDialog> CDovoRibbonBackstageViewItemForm::CreateFormWnd() {
  std::unique_ptr<CDovoDialog> dialog;
  if (m_pDialogClass == RUNTIME_CLASS(CDovoDialog)) {
    dialog = std::make_unique<CDovoDialog>();
  } else if (m_pDialogClass != nullptr) {
    std::unique_ptr<CObject> object(m_pDialogClass->CreateObject());
    if (object == nullptr || !object->IsKindOf(RUNTIME_CLASS(CDovoDialog))) return nullptr;
    dialog.reset(static_cast<CDovoDialog*>(object.release()));
  }
  // The page shows on the view that shows its command, not on the ribbon the command belongs to.
  CWnd* parent = m_pParentMenu != nullptr ? static_cast<CWnd*>(m_pParentMenu) : GetParentWnd();
  if (dialog == nullptr || !dialog->Create(m_nDialogTemplateID, parent)) return nullptr;
  dialog->EnableVisualManagerStyle(TRUE, FALSE, nullptr);
  CRect window;
  dialog->GetWindowRect(window);
  m_sizeDialog = window.Size();
  return dialog;
}

void CDovoRibbonBackstageViewItemForm::OnAfterChangeRect(CDC* pDC) {
  CDovoBaseRibbonElement::OnAfterChangeRect(pDC);
  const BOOL hasWindow = m_pWndForm != nullptr && m_pWndForm->GetSafeHwnd() != nullptr;
  if (m_rect.IsRectEmpty()) {
    if (hasWindow) m_pWndForm->ShowWindow(SW_HIDE);
    return;
  }
  if (!hasWindow) {
    // A window closed with the view it was shown on is made anew when the view opens again.
    m_pWndForm = CreateFormWnd();
    if (m_pWndForm == nullptr) return;
  }
  m_pWndForm->SetWindowPos(nullptr, m_rect.left, m_rect.top, m_rect.Width(), m_rect.Height() + 1,
                           SWP_NOZORDER | SWP_NOACTIVATE);
  if (!m_pWndForm->IsWindowVisible()) m_pWndForm->ShowWindow(SW_SHOWNOACTIVATE);
  m_pWndForm->RedrawWindow(nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN | RDW_UPDATENOW);
}
