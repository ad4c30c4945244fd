#include <algorithm>

#include "ui/foundation/CDovoGlobalData.h"
#include "ui/looks/office2007/CDovoVisualManager2007.h"

namespace {

// Between the title and the document name, as in "Title - Document".
constexpr int kSeparatorLength = 3;

}  // namespace

BOOL CDovoVisualManager2007::IsOwnerDrawCaption() {
  return CanDrawImage() && !dovoGlobalData.DwmIsCompositionEnabled();
}

BOOL CDovoVisualManager2007::OnNcActivate(CWnd* pWnd, BOOL bActive) {
  if (pWnd == nullptr || pWnd->GetSafeHwnd() == nullptr) return FALSE;
  // The system draws the frames while composition is on.
  if (dovoGlobalData.DwmIsCompositionEnabled() && IsDwmCompositionEnabled()) return FALSE;
  BOOL active = bActive;
  if (!pWnd->IsWindowEnabled()) {
    active = FALSE;
  } else if ((pWnd->m_nFlags & WF_STAYACTIVE) != 0) {
    active = TRUE;
  }
  SetWindowActive(pWnd, active);
  pWnd->SendMessage(WM_NCPAINT, 0, 0);
  return TRUE;
}

void CDovoVisualManager2007::OnActivateApp(CWnd* pWnd, BOOL bActive) {
  if (pWnd == nullptr || pWnd->GetSafeHwnd() == nullptr) return;
  if (dovoGlobalData.DwmIsCompositionEnabled() && IsDwmCompositionEnabled()) return;
  SetWindowActive(pWnd, pWnd->IsWindowEnabled() && bActive);
  pWnd->SendMessage(WM_NCPAINT, 0, 0);
}

COLORREF CDovoVisualManager2007::GetRibbonCaptionTextColor(BOOL bActive, BOOL bTitle) {
  if (!CanDrawImage()) return CDovoVisualManager2003::GetRibbonCaptionTextColor(bActive, bTitle);
  if (bTitle) return bActive ? m_clrAppCaptionActiveTitleText : m_clrAppCaptionInactiveTitleText;
  return bActive ? m_clrAppCaptionActiveText : m_clrAppCaptionInactiveText;
}

void CDovoVisualManager2007::SplitCaption(const CString& strText, const CString& strFrameTitle, DWORD dwStyle,
                                          CString& strTitle, CString& strDocument, BOOL& bPrefix) {
  bPrefix = FALSE;
  strTitle = strText;
  strDocument.Empty();
  if ((dwStyle & FWS_ADDTOTITLE) == 0) return;
  bPrefix = (dwStyle & FWS_PREFIXTITLE) != 0;
  if (strFrameTitle.IsEmpty()) {
    strTitle.Empty();
    strDocument = strText;
    return;
  }
  strTitle = strFrameTitle;
  const int textLength = strText.GetLength();
  const int titleLength = strFrameTitle.GetLength();
  if (textLength < titleLength) return;
  // The separator may be missing when the text is the title alone.
  const int partLength = std::min(titleLength + kSeparatorLength, textLength);
  if (bPrefix) {
    if (strText.Find(strFrameTitle, textLength - titleLength) < 0) return;
    strTitle = strText.Right(partLength);
    strDocument = strText.Left(textLength - partLength);
  } else {
    // Only a title at the start splits the text; one further in belongs to the document name.
    if (strText.Find(strFrameTitle) != 0) return;
    strTitle = strText.Left(partLength);
    strDocument = strText.Mid(partLength);
  }
}
