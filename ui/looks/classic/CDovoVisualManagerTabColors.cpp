/*
 * Chooses the colours and brushes for a tab window's frame and returns them through the reference
 * parameters. One flag switches most of them between the bar set and the dialog set.
 */
#include "ui/frames/CDovoTabWnd.h"
#include "ui/looks/core/CDovoVisualManager.h"

void CDovoVisualManager::GetTabFrameColors(CDovoTabWnd* pTabWnd, COLORREF& clrDark, COLORREF& clrBlack,
                                           COLORREF& clrHighlight, COLORREF& clrFace, COLORREF& clrDarkShadow,
                                           COLORREF& clrLight, CBrush*& pbrFace, CBrush*& pbrBlack) {
  const BOOL dialog = pTabWnd->IsDialogControl();
  clrFace = pTabWnd->GetTabBkColor(pTabWnd->GetActiveTab());
  // A tab's own colour counts only in Style4, and -1 means that it has none.
  if (!pTabWnd->IsStyle4() || clrFace == static_cast<COLORREF>(-1)) {
    clrFace = dialog ? dovoGlobalData.m_colorFace : dovoGlobalData.m_colorBarFace;
  }
  const CDovoGlobalData& g = dovoGlobalData;
  // A dialog's tab window uses the bar set only if it follows the visual manager's style.
  const BOOL barColours = !dialog || pTabWnd->IsVisualManagerStyle();
  clrDark = barColours ? g.m_colorBarShadow : g.m_colorShadow;
  clrBlack = barColours ? g.m_colorBarText : g.m_colorBtnText;
  if (pTabWnd->IsStyle5()) {
    clrHighlight = clrDark;
  } else {
    clrHighlight = barColours ? g.m_colorBarHighlight : g.m_colorBtnHighlight;
  }
  clrDarkShadow = barColours ? g.m_colorBarDarkShadow : g.m_colorDarkShadow;
  clrLight = barColours ? g.m_colorBarLight : g.m_colorLight;
  pbrFace = barColours ? &dovoGlobalData.m_brushBarFace : &dovoGlobalData.m_brushFace;
  // The brushes are borrowed: the caller must not delete them, and FromHandle may return a
  // temporary wrapper that lasts only until idle time.
  pbrBlack = CBrush::FromHandle(static_cast<HBRUSH>(::GetStockObject(BLACK_BRUSH)));
}
