/*
 * Makes, places and hides the dialog that serves as a backstage command's page, and prepares its
 * watermark. OnAfterChangeRect drives the work: a non-empty rectangle makes the dialog through
 * CreateFormWnd if it has no window, then moves and shows it, and an empty one hides it. The form
 * owns the dialog and the watermark images, while the dialog holds a plain pointer to one of the
 * images. A recoloured copy is kept beside the original image and rebuilt from it.
 */
#include "ui/ribbon/CDovoRibbonBackstageViewItemForm.h"

#include <algorithm>

#include "ui/foundation/CDovoLocalResource.h"
#include "ui/looks/core/CDovoVisualManager.h"
#include "ui/ribbon/CDovoRibbonBackstagePageRecent.h"
#include "ui/ribbon/CDovoRibbonPanelMenuBar.h"

CDovoRibbonBackstageViewItemForm::~CDovoRibbonBackstageViewItemForm() {
  // The window goes while the dialog object is still whole, so the dialog's own message handlers
  // can still run.
  if (m_pWndForm != nullptr && m_pWndForm->GetSafeHwnd() != nullptr) m_pWndForm->DestroyWindow();
}

BOOL CDovoRibbonBackstageViewItemForm::SetWatermark(UINT nImageResID, COLORREF clrBase) {
  // Clearing comes first, so a failed load leaves no watermark and a zero size, which
  // OnAfterChangeRect takes as nothing to place.
  m_Watermark.Clear();
  m_WatermarkRecolored.Clear();
  m_sizeWatermark = CSize(0, 0);
  m_clrWatermarkBase = clrBase;
  CDovoLocalResource libraryResources;
  if (!m_Watermark.Load(nImageResID)) return FALSE;
  m_Watermark.SetSingleImage();
  m_sizeWatermark = m_Watermark.GetImageSize();
  OnChangeVisualManager();
  return TRUE;
}

void CDovoRibbonBackstageViewItemForm::OnChangeVisualManager() {
  if (m_clrWatermarkBase == static_cast<COLORREF>(-1) || m_Watermark.GetCount() == 0) return;
  // The copy is rebuilt from m_Watermark, since AdaptColors needs the base colour that an earlier
  // recolouring replaced. Without an accent it stays empty and CreateFormWnd uses the original.
  m_WatermarkRecolored.Clear();
  const COLORREF accent = CDovoVisualManager::GetInstance()->GetMainButtonColor();
  if (accent == static_cast<COLORREF>(-1) || !m_Watermark.CopyTo(m_WatermarkRecolored)) return;
  m_WatermarkRecolored.AdaptColors(m_clrWatermarkBase, accent);
}

void CDovoRibbonBackstageViewItemForm::CopyFrom(const CDovoBaseRibbonElement& src) {
  CDovoBaseRibbonElement::CopyFrom(src);
  const auto* form = dynamic_cast<const CDovoRibbonBackstageViewItemForm*>(&src);
  if (form == nullptr) return;
  m_nDialogTemplateID = form->m_nDialogTemplateID;
  m_pDialogClass = form->m_pDialogClass;
  m_sizeWatermark = form->m_sizeWatermark;
  m_Watermark.Clear();
  const_cast<CDovoToolBarImages&>(form->m_Watermark).CopyTo(m_Watermark);
  m_WatermarkRecolored.Clear();
  const_cast<CDovoToolBarImages&>(form->m_WatermarkRecolored).CopyTo(m_WatermarkRecolored);
  m_clrWatermarkBase = form->m_clrWatermarkBase;
  // The copied image is already flipped if the source's was, so the flag must come along to keep
  // the two in step.
  m_bMirrored = form->m_bMirrored;
  m_nRecentPageFlags = form->m_nRecentPageFlags;
}

std::unique_ptr<CDovoDialog> CDovoRibbonBackstageViewItemForm::CreateFormWnd() {
  std::unique_ptr<CDovoDialog> dialog;
  if (m_pDialogClass == RUNTIME_CLASS(CDovoDialog)) {
    dialog = std::make_unique<CDovoDialog>();
  } else if (m_pDialogClass != nullptr) {
    // The pointer owns the new object until its class is checked, so an object of another kind is
    // deleted on return.
    std::unique_ptr<CObject> object(m_pDialogClass->CreateObject());
    if (object == nullptr || !object->IsKindOf(RUNTIME_CLASS(CDovoDialog))) return nullptr;
    dialog.reset(static_cast<CDovoDialog*>(object.release()));
  }
  if (dialog == nullptr) return nullptr;
  if (auto* recent = dynamic_cast<CDovoRibbonBackstagePageRecent*>(dialog.get())) {
    recent->SetPageFlags(m_nRecentPageFlags);
  }
  // The page shows on the view that shows its command, not on the ribbon the command belongs to.
  CWnd* parent = m_pParentMenu != nullptr ? static_cast<CWnd*>(m_pParentMenu) : GetParentWnd();
  if (!dialog->Create(m_nDialogTemplateID, parent)) return nullptr;
  dialog->EnableVisualManagerStyle(TRUE, FALSE, nullptr);
  dialog->m_Impl.EnableBackstageMode();
  // The dialog gets the address of a member of this form, so the image must stay in place for as
  // long as the dialog may paint.
  CDovoToolBarImages* watermark = m_WatermarkRecolored.GetCount() > 0 ? &m_WatermarkRecolored : &m_Watermark;
  dialog->m_pBackstageWatermark = watermark->GetCount() > 0 ? watermark : nullptr;
  CRect window;
  dialog->GetWindowRect(window);
  m_sizeDialog = window.Size();
  return dialog;
}

void CDovoRibbonBackstageViewItemForm::SetWatermarkRect(const CRect& rect) {
  if (m_pWndForm != nullptr) m_pWndForm->m_rectBackstageWatermark = rect;
}

// Needs a dialog already made. Mirror flips the image in place, so m_bMirrored records its present
// direction and an unchanged direction flips nothing.
void CDovoRibbonBackstageViewItemForm::MirrorWatermarkForParent() {
  CWnd* parent = m_pWndForm->GetParent();
  const BOOL rightToLeft = parent != nullptr && (parent->GetExStyle() & WS_EX_LAYOUTRTL) != 0;
  if (m_Watermark.GetCount() == 0 || rightToLeft == m_bMirrored) return;
  m_bMirrored = rightToLeft;
  m_Watermark.Mirror();
  OnChangeVisualManager();
}

void CDovoRibbonBackstageViewItemForm::OnAfterChangeRect(CDC* pDC) {
  // Overrides are called here even when there is no dialog yet or the rectangle is empty.
  OnFormLayout(FALSE);
  CDovoBaseRibbonElement::OnAfterChangeRect(pDC);
  const BOOL hasWindow = m_pWndForm != nullptr && m_pWndForm->GetSafeHwnd() != nullptr;
  if (m_rect.IsRectEmpty()) {
    if (hasWindow) m_pWndForm->ShowWindow(SW_HIDE);
    return;
  }
  const BOOL created = !hasWindow;
  if (created) {
    // A window closed with the view it was shown on is made anew when the view opens again.
    m_pWndForm = CreateFormWnd();
    if (m_pWndForm == nullptr) return;
    OnFormLayout(FALSE);
    MirrorWatermarkForParent();
  }
  CRect watermark(0, 0, 0, 0);
  if (m_sizeWatermark != CSize(0, 0)) {
    // Where the page is smaller than its dialog, the watermark stays in the dialog's own corner.
    const int width = std::max(m_sizeDialog.cx, static_cast<LONG>(m_rect.Width()));
    const int height = std::max(m_sizeDialog.cy, static_cast<LONG>(m_rect.Height()));
    // With a dialog of 600 by 400, a page of 500 by 450 and a watermark of 100 by 80, this gives
    // (500, 370, 600, 450).
    watermark = CRect(width - m_sizeWatermark.cx, height - m_sizeWatermark.cy, width, height);
  }
  SetWatermarkRect(watermark);
  m_pWndForm->SetWindowPos(nullptr, m_rect.left, m_rect.top, m_rect.Width(), m_rect.Height() + 1,
                           SWP_NOZORDER | SWP_NOACTIVATE);
  if (!m_pWndForm->IsWindowVisible()) m_pWndForm->ShowWindow(SW_SHOWNOACTIVATE);
  OnFormLayout(TRUE);
  CWnd* host = m_pWndForm->GetParent();
  if (created && host != nullptr) {
    // The view lays itself out again around the page it now has.
    CRect client;
    host->GetClientRect(client);
    // Posted rather than sent, so the layout under way finishes first. Doing it only for a new
    // dialog keeps the layouts from setting each other off endlessly.
    host->PostMessage(WM_SIZE, SIZE_RESTORED, MAKELPARAM(client.Width(), client.Height()));
  }
  m_pWndForm->RedrawWindow(nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN | RDW_UPDATENOW);
}
