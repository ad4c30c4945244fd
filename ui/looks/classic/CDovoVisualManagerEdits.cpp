/*
 * Draws the browse button of an edit control and picks the brush behind the edit's text. The
 * button has a glass route with one frame and a GDI route with an outer frame and a bevel.
 */
#include "ui/controls/CDovoEdit.h"
#include "ui/foundation/CDovoDrawManager.h"
#include "ui/looks/classic/ClassicFrame.h"
#include "ui/looks/core/CDovoVisualManager.h"

BOOL CDovoVisualManager::OnDrawBrowseButton(CDC* pDC, CRect rect, CDovoEdit* pEdit, int nState, COLORREF& /*clrText*/) {
  const CDovoGlobalData& data = dovoGlobalData;
  const BOOL bPressed = nState == 1;
  if (pEdit != nullptr && pEdit->IsOnGlass()) {
    CDovoDrawManager dm(*pDC);
    dm.DrawRect(rect, bPressed ? data.m_colorShadow : data.m_colorFace, data.m_colorBtnText);
    return TRUE;
  }
  pDC->FillRect(rect, &dovoGlobalData.m_brushFace);
  // One pixel above, right and below the button, so that it merges with the edit's border.
  CRect frame(rect.left, rect.top - 1, rect.right + 1, rect.bottom + 1);
  DrawClassicFrame(pDC, frame, data.m_colorDarkShadow, data.m_colorDarkShadow);
  // For a button at (80, 1, 100, 19) the frame is (80, 0, 101, 20), and the bevel goes just inside
  // it at (81, 1, 100, 19).
  frame.DeflateRect(1, 1);
  pDC->DrawEdge(frame, bPressed ? BDR_SUNKENINNER : BDR_RAISEDINNER, BF_RECT);
  return TRUE;
}

// Read-only and disabled edits take their parent's dialog brush. The window brush is shared, so
// callers must not delete it.
CBrush& CDovoVisualManager::GetEditBackgroundBrush(CDovoEdit* pEdit) {
  if (pEdit == nullptr || pEdit->GetSafeHwnd() == nullptr) {
    return dovoGlobalData.m_brushWindow;
  }
  const BOOL bReadOnly = (pEdit->GetStyle() & ES_READONLY) != 0;
  if (!bReadOnly && pEdit->IsWindowEnabled()) {
    return dovoGlobalData.m_brushWindow;
  }
  return GetDlgBackBrush(pEdit->GetParent());
}
