#include "ui/controls/CDovoHeaderCtrl.h"
#include "ui/foundation/CDovoGlobalData.h"
#include "ui/looks/core/CDovoVisualManager.h"

namespace {

// A header in a dialog keeps the button colours; a control missing counts as
// asking for the look's colours.
bool UsesBarColours(const CDovoHeaderCtrl* pCtrl) {
  return pCtrl == nullptr || (!pCtrl->IsDialogControl() && pCtrl->IsVisualManagerStyle());
}

}  // namespace

void CDovoVisualManager::OnFillHeaderCtrlBackground(CDovoHeaderCtrl* pCtrl, CDC* pDC, CRect rect) {
  pDC->FillRect(rect, UsesBarColours(pCtrl) ? &dovoGlobalData.m_brushBarFace : &dovoGlobalData.m_brushFace);
}

void CDovoVisualManager::OnDrawHeaderCtrlBorder(CDovoHeaderCtrl* pCtrl, CDC* pDC, CRect& rect, BOOL bIsPressed,
                                                BOOL /*bIsHighlighted*/) {
  if (pCtrl != nullptr && pCtrl->GetSafeHwnd() != nullptr && (pCtrl->GetStyle() & HDS_FILTERBAR) != 0) {
    pDC->FillRect(rect, &dovoGlobalData.m_brushFace);
  }
  const bool barColours = UsesBarColours(pCtrl);
  const COLORREF shadow = barColours ? dovoGlobalData.m_colorBarShadow : dovoGlobalData.m_colorShadow;
  const COLORREF light = barColours ? dovoGlobalData.m_colorBarHighlight : dovoGlobalData.m_colorBtnHighlight;
  // Frames are drawn as solid fills, which change the DC's background colour.
  const COLORREF back = pDC->GetBkColor();
  if (bIsPressed) {
    pDC->Draw3dRect(rect, shadow, shadow);
    rect.left++;
    rect.top++;
  } else {
    pDC->Draw3dRect(rect, light, shadow);
  }
  pDC->SetBkColor(back);
}

void CDovoVisualManager::OnDrawHeaderCtrlSortArrow(CDovoHeaderCtrl* /*pCtrl*/, CDC* pDC, CRect& rect, BOOL bIsUp) {
  DrawHeaderSortArrow(pDC, rect, bIsUp);
}
