/*
 * Paints tab strips, their buttons, resize bars, content areas and the tabs themselves.
 * FillFrameGradient is the common painter for strips, buttons and resize bars, and it positions
 * the gradient by the frame instead of the painted window. OnDrawTab sorts the tabs: some go to
 * the VS2005 drawing as they are, some go there with a temporary colour or a clip, and the rest
 * are drawn with the tab theme. The value kNoColour links these steps, as it marks a tab without a
 * colour of its own.
 */
#include <vssym32.h>

#include "ui/controls/CDovoButton.h"
#include "ui/foundation/CDovoDrawManager.h"
#include "ui/foundation/CDovoGlobalData.h"
#include "ui/frames/CDovoTabWnd.h"
#include "ui/looks/core/ReferenceFrame.h"
#include "ui/looks/vs/CDovoVisualManagerVS2008.h"

namespace {

// Compared with a tab's background and text colours to detect that none was set, and written back
// to clear a temporary one.
constexpr COLORREF kNoColour = static_cast<COLORREF>(-1);
// A theme tab narrower than this shows only its content.
constexpr int kMinThemedTabWidth = 25;

// A style 5 window used as a dialog control is left out, so its strip keeps the inherited
// background.
BOOL IsFrameGradientArea(const CDovoTabWnd& tabs) { return tabs.IsStyle5() && !tabs.IsDialogControl(); }

BOOL AtBottom(const CDovoTabWnd& tabs) { return tabs.GetLocation() == CDovoTabWnd::LOCATION_BOTTOM; }

// Active wins over hot, so an active tab under the mouse is still drawn as selected.
int TabThemeState(BOOL active, BOOL hot) {
  if (active) return TIS_SELECTED;
  return hot ? TIS_HOT : TIS_NORMAL;
}

}  // namespace

// Style 5 areas, their buttons and every resize bar show one gradient that
// runs across the whole frame, so neighbouring strips line up.
void CDovoVisualManagerVS2008::FillFrameGradient(CDC* pDC, CRect rect, CDovoTabWnd* pTabWnd, CWnd* pPainted) {
  // pTabWnd must not be null here. pPainted has to be the window the DC belongs to, because the
  // frame is mapped into its coordinates. Without a frame or a created window the gradient simply
  // spans the given rectangle.
  CWnd* frame = ReferenceFrame(*pTabWnd);
  if (frame != nullptr && pPainted->GetSafeHwnd() != nullptr) {
    CRect client;
    frame->GetClientRect(client);
    frame->MapWindowPoints(pPainted, client);
    // A window lying 200 pixels inside the frame gets a left edge of -200, so it shows the
    // gradient from its 200th pixel on, in step with its neighbours.
    rect.left = client.left;
    rect.top = client.top;
    // The width comes from the virtual screen and not from the frame, so resizing the frame does
    // not stretch the gradient.
    rect.right = client.left + dovoGlobalData.m_virtualScreen.Width() + 10;
  }
  CDovoDrawManager(*pDC).FillGradient(rect, m_clrBarGradientDark, m_clrBarGradientLight, FALSE);
}

void CDovoVisualManagerVS2008::OnEraseTabsArea(CDC* pDC, CRect rect, CDovoTabWnd* pTabWnd) {
  if (IsFallback() || !IsFrameGradientArea(*pTabWnd)) {
    CDovoVisualManagerVS2005::OnEraseTabsArea(pDC, rect, pTabWnd);
    return;
  }
  FillFrameGradient(pDC, rect, pTabWnd, pTabWnd);
}

void CDovoVisualManagerVS2008::OnEraseTabsButton(CDC* pDC, CRect rect, CDovoButton* pButton, CDovoTabWnd* pTabWnd) {
  // The null test must come before the style test, which dereferences the tab window. Highlighted
  // buttons keep the Office 2003 background.
  if (IsFallback() || pTabWnd == nullptr || !IsFrameGradientArea(*pTabWnd) || pButton->IsHighlighted()) {
    CDovoVisualManager2003::OnEraseTabsButton(pDC, rect, pButton, pTabWnd);
    return;
  }
  // FillFrameGradient widens the rectangle far beyond the button, so the clip is what confines the
  // painting to it.
  const int saved = pDC->SaveDC();
  pDC->IntersectClipRect(rect);
  FillFrameGradient(pDC, rect, pTabWnd, pButton);
  pDC->RestoreDC(saved);
}

void CDovoVisualManagerVS2008::OnDrawTabResizeBar(CDC* pDC, CDovoTabWnd* pTabWnd, BOOL bIsVert, CRect rect,
                                                  CBrush* pbrFace, CPen* pPen) {
  // Flat tabs and the fallback go directly to the base CDovoVisualManager, skipping the looks in
  // between.
  if (IsFallback() || pTabWnd->IsFlatTab()) {
    CDovoVisualManager::OnDrawTabResizeBar(pDC, pTabWnd, bIsVert, rect, pbrFace, pPen);
    return;
  }
  const int saved = pDC->SaveDC();
  pDC->IntersectClipRect(rect);
  FillFrameGradient(pDC, rect, pTabWnd, pTabWnd);
  pDC->RestoreDC(saved);
}

BOOL CDovoVisualManagerVS2008::OnEraseTabContentArea(CDC* pDC, CRect rect, CDovoTabWnd* pTabWnd) {
  // Unlike the strip gradient, this also applies to style 5 windows used as dialog controls.
  if (IsFallback() || !pTabWnd->IsStyle5()) return CDovoVisualManager2003::OnEraseTabContentArea(pDC, rect, pTabWnd);
  const COLORREF own = pTabWnd->GetTabBkColor(pTabWnd->GetActiveTab());
  // The content area takes the active tab's own colour, or the highlight colour that OnDrawTab
  // gives an active tab without one, so the two join up.
  CBrush fill(own == kNoColour ? m_clrHighlight : own);
  pDC->FillRect(rect, &fill);
  return TRUE;
}

void CDovoVisualManagerVS2008::GetTabFrameColors(CDovoTabWnd* pTabWnd, COLORREF& clrDark, COLORREF& clrBlack,
                                                 COLORREF& clrHighlight, COLORREF& clrFace, COLORREF& clrDarkShadow,
                                                 COLORREF& clrLight, CBrush*& pbrFace, CBrush*& pbrBlack) {
  CDovoVisualManagerVS2005::GetTabFrameColors(pTabWnd, clrDark, clrBlack, clrHighlight, clrFace, clrDarkShadow,
                                              clrLight, pbrFace, pbrBlack);
  // Runs after the inherited call, which would otherwise set clrBlack again; the remaining colours
  // and brushes stay as inherited.
  if (!IsFallback() && !pTabWnd->IsFlatTab()) clrBlack = dovoGlobalData.m_colorBarShadow;
}

// Tabs with a colour of their own, and the windows the VS2005 look shapes, keep its drawing.
BOOL CDovoVisualManagerVS2008::DrawsOwnTab(CDovoTabWnd* pTabWnd, int iTab) const {
  return !IsFallback() && !pTabWnd->IsDialogControl() && !pTabWnd->IsFlatTab() && !pTabWnd->IsStyle8() &&
         pTabWnd->GetTabBkColor(iTab) == kNoColour;
}

void CDovoVisualManagerVS2008::OnDrawTab(CDC* pDC, CRect rectTab, int iTab, BOOL bIsActive, CDovoTabWnd* pTabWnd) {
  if (!DrawsOwnTab(pTabWnd, iTab)) {
    CDovoVisualManagerVS2005::OnDrawTab(pDC, rectTab, iTab, bIsActive, pTabWnd);
    return;
  }
  const BOOL hot = pTabWnd->GetHighlightedTab() == iTab;
  // In style 5 an idle tab is coloured only with themed colours; without them it goes on to the
  // branches below.
  if (pTabWnd->IsStyle5() && (bIsActive || hot || m_bThemedColors)) {
    // Stays in force only for a tab that is neither active nor hot.
    COLORREF colour = GetThemedSysColor(m_hThemeButton, COLOR_ACTIVECAPTION);
    if (bIsActive) {
      colour = m_clrHighlight;
    } else if (hot) {
      colour = m_clrHighlightDnGradientDark;
    }
    // The colour is lent to the tab for the inherited drawing and cleared afterwards. Clearing is
    // correct because DrawsOwnTab has established that the tab had none; left in place, it would
    // make DrawsOwnTab refuse the tab next time.
    pTabWnd->SetTabBkColor(iTab, colour);
    CDovoVisualManagerVS2005::OnDrawTab(pDC, rectTab, iTab, bIsActive, pTabWnd);
    pTabWnd->SetTabBkColor(iTab, kNoColour);
    return;
  }
  if (m_hThemeTab == nullptr || !pTabWnd->IsPlain3D()) {
    // The theme-less tab stops short of the content edge.
    const int saved = pDC->SaveDC();
    // With a bottom of 22 the clip ends at 20, so rows 20 and 21 stay untouched.
    pDC->IntersectClipRect(rectTab.left, rectTab.top, rectTab.right, rectTab.bottom - 2);
    CDovoVisualManagerVS2005::OnDrawTab(pDC, rectTab, iTab, bIsActive, pTabWnd);
    pDC->RestoreDC(saved);
    return;
  }
  DrawThemedTab(pDC, rectTab, iTab, bIsActive, pTabWnd);
}

// Paints the theme's tab item, flips it for tabs at the bottom, then draws the content on top. The
// content has to come after the flip, or it would be mirrored too.
void CDovoVisualManagerVS2008::DrawThemedTab(CDC* pDC, CRect rectTab, int iTab, BOOL bIsActive, CDovoTabWnd* pTabWnd) {
  const int state = TabThemeState(bIsActive, pTabWnd->GetHighlightedTab() == iTab);
  const BOOL bottom = AtBottom(*pTabWnd);
  rectTab.right += 2;
  if (!bIsActive) rectTab.bottom--;
  // An active bottom tab from 0 to 20 becomes -1 to 21, and the theme part is painted down to 22,
  // while only -1 to 21 is mirrored.
  if (bIsActive && bottom) rectTab.InflateRect(0, 1);
  // The two added pixels count: a tab of 23 pixels measures 25 here and shows only its content,
  // one of 24 is painted.
  if (rectTab.Width() > kMinThemedTabWidth) {
    CRect painted = rectTab;
    if (bIsActive && bottom) painted.bottom++;
    DrawThemePart(m_hThemeTab, pDC, TABP_TABITEM, state, painted);
    if (bottom) CDovoDrawManager(*pDC).MirrorRect(rectTab, FALSE);
  }
  const COLORREF previous = pDC->SetTextColor(ThemedTabTextColor(iTab, bIsActive, state, pTabWnd));
  // Takes back the widening, so the content is laid out in the tab's real width.
  rectTab.right -= 2;
  OnDrawTabContent(pDC, rectTab, iTab, bIsActive, pTabWnd, kNoColour);
  pDC->SetTextColor(previous);
}

// A colour set on the tab comes first, then the dark shadow for inactive tabs. Only an active tab
// asks the theme, with the window text colour as the starting value.
COLORREF CDovoVisualManagerVS2008::ThemedTabTextColor(int iTab, BOOL bIsActive, int state, CDovoTabWnd* pTabWnd) const {
  const COLORREF own = pTabWnd->GetTabTextColor(iTab);
  if (own != kNoColour) return own;
  if (!bIsActive) return dovoGlobalData.m_colorDarkShadow;
  COLORREF text = dovoGlobalData.m_colorWindowText;
  ReadThemeColor(m_hThemeTab, TABP_TABITEM, state, TMT_TEXTCOLOR, text);
  return text;
}
