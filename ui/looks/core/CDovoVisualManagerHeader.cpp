#include "ui/controls/CDovoHeaderCtrl.h"
#include "ui/foundation/CDovoGlobalData.h"
#include "ui/looks/core/CDovoVisualManager.h"

void CDovoVisualManager::OnDrawHeaderCtrlBorder(CDovoHeaderCtrl* pCtrl, CDC* pDC, CRect& rect, BOOL bIsPressed,
                                                BOOL /*bIsHighlighted*/) {
  if (pCtrl != nullptr && pCtrl->GetSafeHwnd() != nullptr && (pCtrl->GetStyle() & HDS_FILTERBAR) != 0) {
    pDC->FillRect(rect, &dovoGlobalData.m_brushFace);
  }
  // A control missing counts as asking for the look's colours.
  const bool barColours = pCtrl == nullptr || (!pCtrl->IsDialogControl() && pCtrl->IsVisualManagerStyle());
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
