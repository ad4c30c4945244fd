/*
 * Draws tabs, the area behind them and their buttons with the theme's tab, window and toolbar
 * parts, and leaves unsuited tab styles and missing themes to the base classes. Parts for bottom
 * tabs are drawn upright and then mirrored. A button on the strip is erased by running
 * OnEraseTabsArea over the strip mapped into the button's coordinates, so its background lines up
 * with what surrounds it. The button's border is a separate step with its own theme handle.
 */
#include <vssym32.h>

#include "ui/controls/CDovoButton.h"
#include "ui/foundation/CDovoDrawManager.h"
#include "ui/frames/CDovoTabWnd.h"
#include "ui/looks/wintheme/CDovoWinXPVisualManager.h"

namespace {

BOOL IsTop(const CDovoTabWnd& tabs) { return tabs.GetLocation() == CDovoTabWnd::LOCATION_TOP; }

// Flat tabs and the shaped styles keep their own drawing.
BOOL HasThemedArea(const CDovoTabWnd& tabs) {
  return !tabs.IsFlatTab() && !tabs.IsStyle4() && !tabs.IsStyle5() && !tabs.IsStyle8() && !tabs.IsDialogControl();
}

// Wider than HasThemedArea: style 8 and dialog tabs pass here but not there. For them
// OnEraseTabsButton still maps and clips the area, and OnEraseTabsArea then hands the fill to the
// XP look.
BOOL HasThemedButtons(const CDovoTabWnd& tabs) { return !tabs.IsFlatTab() && !tabs.IsStyle4() && !tabs.IsStyle5(); }

int TabState(const CDovoTabWnd& tabs, int iTab, BOOL bIsActive) {
  if (bIsActive) return TIS_SELECTED;
  return iTab == tabs.GetHighlightedTab() ? TIS_HOT : TIS_NORMAL;
}

// Disabled comes first, then pressed, then hot. A pushed button counts as pressed only while it is
// highlighted too, whereas a checked one does so regardless. A button without a window cannot be
// asked for its enabled or check state, so both questions are skipped.
int TabsButtonState(CDovoButton& button) {
  const BOOL window = button.GetSafeHwnd() != nullptr;
  if (window && !button.IsWindowEnabled()) return TS_DISABLED;
  const BOOL checked = window && button.SendMessage(BM_GETCHECK) != 0;
  if ((button.IsPushed() && button.IsHighlighted()) || checked) return TS_PRESSED;
  return button.IsHighlighted() ? TS_HOT : TS_NORMAL;
}

}  // namespace

void CDovoWinXPVisualManager::OnDrawTab(CDC* pDC, CRect rectTab, int iTab, BOOL bIsActive, CDovoTabWnd* pTabWnd) {
  if (!IsThemedTabs() || !pTabWnd->IsPlain3D()) {
    CDovoVisualManagerXP::OnDrawTab(pDC, rectTab, iTab, bIsActive, pTabWnd);
    return;
  }
  const int state = TabState(*pTabWnd, iTab, bIsActive);
  rectTab.right++;
  const BOOL top = IsTop(*pTabWnd);
  // An inactive top tab ends one pixel higher than the active one.
  if (top && !bIsActive) rectTab.bottom--;
  DrawThemePart(m_hThemeTab, pDC, TABP_TABITEM, state, rectTab);
  // The theme's tabs stand upward: bottom tabs are turned over to face their pane.
  if (!top) CDovoDrawManager(*pDC).MirrorRect(rectTab, FALSE);
  COLORREF text = pTabWnd->GetTabTextColor(iTab);
  // A tab without a colour of its own takes the theme's text colour for the state just drawn, and
  // the window text colour if the theme has none.
  if (text == static_cast<COLORREF>(-1)) {
    text = ThemeColorOr(m_hThemeTab, TABP_TABITEM, state, TMT_TEXTCOLOR, dovoGlobalData.m_colorWindowText);
  }
  const COLORREF oldText = pDC->SetTextColor(text);
  // The content is drawn after the mirroring, or a bottom tab's label would be turned over with
  // its frame.
  OnDrawTabContent(pDC, rectTab, iTab, bIsActive, pTabWnd, static_cast<COLORREF>(-1));
  pDC->SetTextColor(oldText);
}

void CDovoWinXPVisualManager::OnEraseTabsArea(CDC* pDC, CRect rect, CDovoTabWnd* pTabWnd) {
  if (!IsThemedTabs() || !HasThemedArea(*pTabWnd)) {
    CDovoVisualManagerXP::OnEraseTabsArea(pDC, rect, pTabWnd);
    return;
  }
  // The pane is drawn larger than the area asked for, so that its right edge falls ten pixels
  // outside it.
  rect.right += 10;
  if (IsTop(*pTabWnd)) {
    rect.bottom += 2;
    DrawThemePart(m_hThemeTab, pDC, TABP_PANE, 0, rect);
    return;
  }
  rect.top -= 3;
  // Turned over off screen, so the upright pane never shows.
  CDC memory;
  CBitmap bitmap;
  // If either object cannot be made, the area stays unpainted.
  if (!memory.CreateCompatibleDC(pDC) || !bitmap.CreateCompatibleBitmap(pDC, rect.Width(), rect.Height())) return;
  CBitmap* oldBitmap = memory.SelectObject(&bitmap);
  // The shifted origin lets drawing, mirroring and copying share the coordinates of rect: with
  // rect.left at 20, x = 20 lands in column 0 of the bitmap.
  memory.SetViewportOrg(-rect.left, -rect.top);
  DrawThemePart(m_hThemeTab, &memory, TABP_PANE, 0, rect);
  CDovoDrawManager(memory).MirrorRect(rect, FALSE);
  pDC->BitBlt(rect.left, rect.top, rect.Width(), rect.Height(), &memory, rect.left, rect.top, SRCCOPY);
  // The bitmap is destroyed before the memory DC, and GDI does not delete a bitmap that is still
  // selected, so the old one must go back first.
  memory.SelectObject(oldBitmap);
}

void CDovoWinXPVisualManager::OnEraseTabsButton(CDC* pDC, CRect rect, CDovoButton* pButton, CDovoTabWnd* pTabWnd) {
  if (!IsThemedTabs() || !HasThemedButtons(*pTabWnd)) {
    CDovoVisualManagerXP::OnEraseTabsButton(pDC, rect, pButton, pTabWnd);
    return;
  }
  // The button shows the part of the tab area behind it.
  CRect area = rect;
  // The area becomes the tab window's client rectangle cut down to the strip, then moves into the
  // button's coordinates, where its left and top may be negative. Without both windows there is
  // nothing to map, and the button's own rectangle serves.
  if (pTabWnd->GetSafeHwnd() != nullptr && pButton->GetSafeHwnd() != nullptr) {
    CRect strip;
    pTabWnd->GetTabsRect(strip);
    pTabWnd->GetClientRect(area);
    if (IsTop(*pTabWnd)) {
      area.bottom = strip.bottom;
    } else {
      area.top = strip.top;
      area.bottom += 2;
    }
    pTabWnd->MapWindowPoints(pButton, area);
  }
  // The mapped area reaches beyond the button, so the clip holds the painting to rect; restoring
  // the DC removes that clip again.
  const int saved = pDC->SaveDC();
  pDC->IntersectClipRect(rect);
  OnEraseTabsArea(pDC, area, pTabWnd);
  pDC->RestoreDC(saved);
}

BOOL CDovoWinXPVisualManager::OnEraseTabContentArea(CDC* pDC, CRect rect, CDovoTabWnd* pTabWnd) {
  // The theme's pane already lies under the content.
  if (IsThemedTabs() && HasThemedButtons(*pTabWnd)) return FALSE;
  return CDovoVisualManagerXP::OnEraseTabContentArea(pDC, rect, pTabWnd);
}

void CDovoWinXPVisualManager::OnDrawTabCloseButton(CDC* pDC, CRect rect, CDovoTabWnd* pTabWnd, BOOL bIsHighlighted,
                                                   BOOL bIsPressed, BOOL bIsDisabled) {
  if (m_hThemeWindow == nullptr) {
    CDovoVisualManager::OnDrawTabCloseButton(pDC, rect, pTabWnd, bIsHighlighted, bIsPressed, bIsDisabled);
    return;
  }
  int state = CBS_NORMAL;
  // Pressed shows only together with highlighted; a press without the highlight is drawn as
  // normal.
  if (bIsDisabled) {
    state = CBS_DISABLED;
  } else if (bIsPressed && bIsHighlighted) {
    state = CBS_PUSHED;
  } else if (bIsHighlighted) {
    state = CBS_HOT;
  }
  DrawThemePart(m_hThemeWindow, pDC, WP_SMALLCLOSEBUTTON, state, rect);
}

void CDovoWinXPVisualManager::OnDrawTabsButtonBorder(CDC* pDC, CRect& rect, CDovoButton* pButton, UINT uiState,
                                                     CDovoTabWnd* pTabWnd) {
  // The border comes from the toolbar theme, so themed tabs alone are not enough.
  if (!IsThemedTabs() || m_hThemeToolBar == nullptr) {
    CDovoVisualManagerXP::OnDrawTabsButtonBorder(pDC, rect, pButton, uiState, pTabWnd);
    return;
  }
  // A themed toolbar button can be partly transparent, so the parent's background goes underneath
  // first.
  if (pButton->GetSafeHwnd() != nullptr) dovoGlobalData.DrawParentBackground(pButton, pDC);
  DrawThemePart(m_hThemeToolBar, pDC, TP_BUTTON, TabsButtonState(*pButton), rect);
}
