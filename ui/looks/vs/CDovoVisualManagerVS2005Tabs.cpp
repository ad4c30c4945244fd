/*
 * Paints tab areas and single tabs, and adjusts the frame colours round them. Erasing picks a
 * background by tab style and parent window. Drawing a tab relies on inherited code but may change
 * what that code works with: a pen in the DC for style 5, or a temporary background colour for an
 * active tab. Both changes are undone before the method returns.
 */
#include <algorithm>

#include "ui/bars/CDovoBaseControlBar.h"
#include "ui/foundation/CDovoGlobalData.h"
#include "ui/frames/CDovoTabWnd.h"
#include "ui/looks/vs/CDovoVisualManagerVS2005.h"

namespace {

constexpr COLORREF kNone = static_cast<COLORREF>(-1);

BOOL IsStyle4Or5(const CDovoTabWnd& tabs) { return tabs.IsStyle4() || tabs.IsStyle5(); }

}  // namespace

void CDovoVisualManagerVS2005::OnEraseTabsArea(CDC* pDC, CRect rect, CDovoTabWnd* pTabWnd) {
  if (IsFallback() || pTabWnd->IsFlatTab()) {
    CDovoVisualManagerXP::OnEraseTabsArea(pDC, rect, pTabWnd);
    return;
  }
  CDovoGlobalData& data = dovoGlobalData;
  if (!IsStyle4Or5(*pTabWnd)) {
    // Tab windows of styles other than 4 and 5 continue the background of the bar that holds them;
    // under any other parent they get a plain fill.
    auto* bar = dynamic_cast<CDovoBaseControlBar*>(pTabWnd->GetParent());
    if (bar == nullptr) {
      pDC->FillRect(rect, &data.m_brushFace);
      return;
    }
    // Starting at the screen's left edge lines the gradient up with the bar's own.
    CRect screen = data.m_virtualScreen;
    // Converts the rectangle in place: for a window at screen x 300 and a desktop starting at 0,
    // left becomes -300. The fill then starts 300 pixels left of the client area, with rect passed
    // along as the clip.
    pTabWnd->ScreenToClient(screen);
    CRect fill = rect;
    fill.left = std::min(fill.left, screen.left);
    OnFillBarBackground(pDC, bar, fill, rect, FALSE);
    return;
  }
  if (!pTabWnd->IsDialogControl()) {
    pDC->FillRect(rect, &data.m_brushBarFace);
  } else if (pTabWnd->IsVisualManagerStyle()) {
    OnFillDialog(pDC, pTabWnd->GetParent(), rect);
  } else {
    pDC->FillRect(rect, &data.m_brushFace);
  }
}

void CDovoVisualManagerVS2005::OnDrawTab(CDC* pDC, CRect rectTab, int iTab, BOOL bIsActive, CDovoTabWnd* pTabWnd) {
  if (pTabWnd->IsFlatTab() || IsStyle4Or5(*pTabWnd)) {
    // The pen has no handle when the theme gave no border colour; the inherited drawing then runs
    // with the DC's current pen.
    const BOOL outlined = bIsActive && pTabWnd->IsStyle5() && m_penActiveTabBorder.GetSafeHandle() != nullptr;
    CPen* previous = outlined ? pDC->SelectObject(&m_penActiveTabBorder) : nullptr;
    CDovoVisualManager2003::OnDrawTab(pDC, rectTab, iTab, bIsActive, pTabWnd);
    if (outlined) pDC->SelectObject(previous);
    return;
  }
  const COLORREF own = pTabWnd->GetTabBkColor(iTab);
  // kNone means the tab has no colour of its own. A tab that has one keeps it even when active,
  // and style 8 tabs take the window colour only in fallback mode.
  const BOOL inWindowColor = bIsActive && own == kNone && (!pTabWnd->IsStyle8() || IsFallback());
  if (!inWindowColor) {
    CDovoVisualManagerXP::OnDrawTab(pDC, rectTab, iTab, bIsActive, pTabWnd);
    return;
  }
  const COLORREF previousText = pDC->SetTextColor(dovoGlobalData.m_colorWindowText);
  pTabWnd->SetTabBkColor(iTab, dovoGlobalData.m_colorWindow);
  CDovoVisualManagerXP::OnDrawTab(pDC, rectTab, iTab, bIsActive, pTabWnd);
  // Puts back kNone; otherwise the next call would take the lent window colour for the tab's own.
  pTabWnd->SetTabBkColor(iTab, own);
  pDC->SetTextColor(previousText);
}

void CDovoVisualManagerVS2005::GetTabFrameColors(CDovoTabWnd* pTabWnd, COLORREF& clrDark, COLORREF& clrBlack,
                                                 COLORREF& clrHighlight, COLORREF& clrFace, COLORREF& clrDarkShadow,
                                                 COLORREF& clrLight, CBrush*& pbrFace, CBrush*& pbrBlack) {
  CDovoVisualManager2003::GetTabFrameColors(pTabWnd, clrDark, clrBlack, clrHighlight, clrFace, clrDarkShadow, clrLight,
                                            pbrFace, pbrBlack);
  // The references are outputs of the inherited call, so these changes must follow it. Only the
  // colour behind clrBlack changes; pbrBlack keeps the inherited brush.
  if (pTabWnd->IsStyle5() && m_clrActiveTabBorder != kNone) clrHighlight = m_clrActiveTabBorder;
  clrBlack = clrDarkShadow;
}
