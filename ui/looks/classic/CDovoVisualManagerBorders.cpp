/*
 * Draws the borders of controls and whole windows, and the buttons and display of the calculator,
 * in the classic look. The window versions turn a window into a device context and a rectangle at
 * the origin, then hand over to the control versions, which choose colours and share DrawBorder.
 * One variant of each uses the bar colours, the other the SysColors set.
 */
#include "ui/foundation/CDovoDrawManager.h"
#include "ui/foundation/CDovoToolBarImages.h"
#include "ui/looks/classic/ClassicFrame.h"
#include "ui/looks/core/CDovoVisualManager.h"

namespace {

BOOL IsPopupWindow(CWnd* pWnd) {
  return pWnd != nullptr && pWnd->GetSafeHwnd() != nullptr && (pWnd->GetStyle() & WS_POPUP) != 0;
}

// An outer line, then the window colour one pixel inside it.
void DrawBorder(CDC* pDC, CRect rect, BOOL bDrawOnGlass, COLORREF clrGlass, COLORREF clrTopLeft,
                COLORREF clrBottomRight) {
  const COLORREF clrWindow = dovoGlobalData.m_colorWindow;
  // On glass the outer line has one colour all round, so the top-left and bottom-right colours go
  // unused.
  if (bDrawOnGlass) {
    CDovoDrawManager dm(*pDC);
    dm.DrawRect(rect, static_cast<COLORREF>(-1), clrGlass);
    rect.DeflateRect(1, 1);
    dm.DrawRect(rect, static_cast<COLORREF>(-1), clrWindow);
    return;
  }
  DrawClassicFrame(pDC, rect, clrTopLeft, clrBottomRight);
  rect.DeflateRect(1, 1);
  DrawClassicFrame(pDC, rect, clrWindow, clrWindow);
}

}  // namespace

void CDovoVisualManager::OnDrawControlBorder(CDC* pDC, CRect rect, CWnd* pWnd, BOOL bDrawOnGlass) {
  const CDovoGlobalData& data = dovoGlobalData;
  const BOOL bPopup = IsPopupWindow(pWnd);
  // A popup window gets the same shadow colour on all sides and looks flat; any other window, or
  // none, gets a dark top-left and a light bottom-right and looks sunken.
  DrawBorder(pDC, rect, bDrawOnGlass, data.m_colorBarShadow, bPopup ? data.m_colorBarShadow : data.m_colorBarDarkShadow,
             bPopup ? data.m_colorBarShadow : data.m_colorBarLight);
}

void CDovoVisualManager::OnDrawControlBorderSysColors(CDC* pDC, CRect rect, CWnd* pWnd, BOOL bDrawOnGlass) {
  const CDovoGlobalData& data = dovoGlobalData;
  DrawBorder(pDC, rect, bDrawOnGlass, data.m_colorShadow, data.m_colorShadow,
             IsPopupWindow(pWnd) ? data.m_colorShadow : data.m_colorLight);
}

BOOL CDovoVisualManager::OnDrawCalculatorButton(CDC* pDC, CRect rect, CWnd* /*pButton*/, int nState, int /*nCommand*/,
                                                CDovoCalculator* /*pCalculator*/) {
  const CDovoGlobalData& data = dovoGlobalData;
  // Other states get no fill, so whatever was painted beneath the button stays visible inside its
  // raised frame.
  if (nState == 1 || nState == 2) {
    pDC->FillRect(rect, &dovoGlobalData.m_brushLight);
  }
  if (nState == 1) {
    DrawClassicFrame(pDC, rect, data.m_colorBarShadow, data.m_colorBarHighlight);
  } else {
    DrawClassicFrame(pDC, rect, data.m_colorBarHighlight, data.m_colorBarShadow);
  }
  return TRUE;
}

BOOL CDovoVisualManager::OnDrawCalculatorDisplay(CDC* pDC, CRect rect, const CString& /*strText*/, BOOL /*bMem*/,
                                                 CDovoCalculator* /*pCalculator*/) {
  pDC->FillRect(rect, &dovoGlobalData.m_brushWindow);
  DrawClassicFrame(pDC, rect, dovoGlobalData.m_colorBarShadow, dovoGlobalData.m_colorBarHighlight);
  return TRUE;
}

COLORREF CDovoVisualManager::GetCalculatorButtonTextColor(BOOL bIsUserCommand, int nCommand) {
  // Comes first because the fixed colours below take no account of a high contrast scheme.
  if (dovoGlobalData.m_highContrastBlack || dovoGlobalData.m_highContrastWhite) {
    return dovoGlobalData.m_colorBarText;
  }
  if (bIsUserCommand) {
    return RGB(255, 0, 255);
  }
  return nCommand == 0 || nCommand == 11 ? RGB(0, 0, 255) : RGB(255, 0, 0);
}

void CDovoVisualManager::OnDrawWindowBorder(CWnd* pWnd) {
  CWindowDC dc(pWnd);
  CRect rect;
  pWnd->GetWindowRect(rect);
  // CWindowDC has its origin at the window's own corner while GetWindowRect gives screen
  // coordinates, so just the size is used: (300, 200) to (420, 260) becomes (0, 0) to (120, 60).
  OnDrawControlBorder(&dc, CRect(CPoint(0, 0), rect.Size()), pWnd, CDovoToolBarImages::IsDrawingOnGlass());
}

void CDovoVisualManager::OnDrawWindowBorderSysColors(CWnd* pWnd) {
  CWindowDC dc(pWnd);
  CRect rect;
  pWnd->GetWindowRect(rect);
  OnDrawControlBorderSysColors(&dc, CRect(CPoint(0, 0), rect.Size()), pWnd, CDovoToolBarImages::IsDrawingOnGlass());
}
