/*
 * Paints menu items, check marks, borders, the resize bar and the system buttons of a maximized
 * child window. Two handles steer it: the window theme mostly decides between this look and the XP
 * manager's, while the menu theme supplies the hot item and check background. Where a method
 * returns a text colour or takes clrText, that colour belongs to the background painted for the
 * item and must be used with it.
 */
#include <vssym32.h>

#include "ui/bars/CDovoToolBar.h"
#include "ui/bars/CDovoToolbarMenuButton.h"
#include "ui/foundation/CDovoDrawManager.h"
#include "ui/foundation/CDovoGlobalData.h"
#include "ui/looks/wintheme/CDovoWinXPVisualManager.h"

namespace {

// The WINDOW theme's part for a system command of a maximized child's menu bar; 0 for none.
int SystemButtonPart(UINT uiSystemCommand) {
  switch (uiSystemCommand) {
    case SC_MINIMIZE:
      return WP_MDIMINBUTTON;
    case SC_CLOSE:
      return WP_MDICLOSEBUTTON;
    case SC_RESTORE:
      return WP_MDIRESTOREBUTTON;
    default:
      return 0;
  }
}

// Disabled wins over the rest, and TBBS_PRESSED shows only under the highlight: pressed without
// highlight gives CBS_NORMAL.
int SystemButtonState(UINT nStyle, BOOL bHighlight) {
  if ((nStyle & TBBS_DISABLED) != 0) return CBS_DISABLED;
  if (!bHighlight) return CBS_NORMAL;
  return (nStyle & TBBS_PRESSED) != 0 ? CBS_PUSHED : CBS_HOT;
}

}  // namespace

// The window theme is tested first, so without it the XP drawing is used even if the menu theme is
// open. The text colour is read for the same part and state as the background.
void CDovoWinXPVisualManager::OnHighlightMenuItem(CDC* pDC, CDovoToolbarMenuButton* pButton, CRect rect,
                                                  COLORREF& clrText) {
  if (m_hThemeWindow == nullptr) {
    CDovoVisualManagerXP::OnHighlightMenuItem(pDC, pButton, rect, clrText);
  } else if (m_hThemeMenu != nullptr) {
    DrawThemePart(m_hThemeMenu, pDC, MENU_POPUPITEM, MPI_HOT, rect);
    ReadThemeColor(m_hThemeMenu, MENU_POPUPITEM, MPI_HOT, TMT_TEXTCOLOR, clrText);
  } else {
    CDovoVisualManager::OnHighlightMenuItem(pDC, pButton, rect, clrText);
  }
}

COLORREF CDovoWinXPVisualManager::GetHighlightedMenuItemTextColor(CDovoToolbarMenuButton* pButton) {
  if (m_hThemeMenu != nullptr) {
    // Starts as black, which is what the caller gets if the read leaves the variable alone.
    COLORREF text = RGB(0, 0, 0);
    ReadThemeColor(m_hThemeMenu, MENU_POPUPITEM, 0, TMT_TEXTCOLOR, text);
    return text;
  }
  if (m_hThemeWindow != nullptr) return CDovoVisualManager::GetHighlightedMenuItemTextColor(pButton);
  return CDovoVisualManagerXP::GetHighlightedMenuItemTextColor(pButton);
}

void CDovoWinXPVisualManager::OnFillMenuImageRect(CDC* pDC, CDovoToolbarButton* pButton, CRect rect,
                                                  CDovoButtonState state) {
  if (m_hThemeMenu == nullptr) {
    CDovoVisualManagerXP::OnFillMenuImageRect(pDC, pButton, rect, state);
    return;
  }
  // Only checked items get a background behind their image; for others, and for a null button, the
  // gutter stays as it is.
  if (pButton != nullptr && (pButton->m_nStyle & TBBS_CHECKED) != 0) {
    DrawThemePart(m_hThemeMenu, pDC, MENU_POPUPCHECKBACKGROUND, MCB_NORMAL, rect);
  }
}

void CDovoWinXPVisualManager::OnHighlightRarelyUsedMenuItems(CDC* pDC, CRect rectRarelyUsed) {
  if (m_hThemeWindow == nullptr) {
    CDovoVisualManagerXP::OnHighlightRarelyUsedMenuItems(pDC, rectRarelyUsed);
    return;
  }
  // Only the image column shows the band.
  const int left = rectRarelyUsed.left;
  // The original left edge is kept aside because both new edges are counted from it. With left 0,
  // an image 16 wide and a margin of 3, the band runs from -1 to 23.
  rectRarelyUsed.left = left - 1;
  rectRarelyUsed.right = left + CDovoToolBar::GetMenuImageSize().cx + 2 * GetMenuImageGutterMargin() + 1;
  CDovoDrawManager(*pDC).HighlightRect(rectRarelyUsed, 94);
}

void CDovoWinXPVisualManager::OnDrawMenuBorder(CDC* pDC, CDovoPopupMenu* pMenu, CRect rect) {
  if (m_hThemeWindow != nullptr) {
    CDovoVisualManager::OnDrawMenuBorder(pDC, pMenu, rect);
    return;
  }
  // The XP border code runs with the flag forced on, and the former value is put back afterwards.
  // A return added in between would leave the setting changed for later menus.
  const BOOL connect = m_bConnectMenuToParentButton;
  m_bConnectMenuToParentButton = TRUE;
  CDovoVisualManagerXP::OnDrawMenuBorder(pDC, pMenu, rect);
  m_bConnectMenuToParentButton = connect;
}

// Drawn alike with and without a theme.
void CDovoWinXPVisualManager::OnDrawMenuResizeBar(CDC* pDC, CRect rect, int nResizeFlags) {
  // The frame is drawn last so that neither the fill nor the gripper covers it.
  OnFillHighlightedArea(pDC, rect, &m_brBarBkgnd, nullptr);
  OnDrawMenuResizeGripper(pDC, rect, nResizeFlags, dovoGlobalData.m_colorBarDarkShadow);
  DrawOnePixelFrame(pDC, rect, m_clrMenuLight);
}

void CDovoWinXPVisualManager::OnDrawMenuSystemButton(CDC* pDC, CRect rect, UINT uiSystemCommand, UINT nStyle,
                                                     BOOL bHighlight) {
  if (m_hThemeWindow == nullptr) {
    CDovoVisualManagerXP::OnDrawMenuSystemButton(pDC, rect, uiSystemCommand, nStyle, bHighlight);
    return;
  }
  const int part = SystemButtonPart(uiSystemCommand);
  // A command without a part of its own draws nothing, and the background stays visible.
  if (part != 0) DrawThemePart(m_hThemeWindow, pDC, part, SystemButtonState(nStyle, bHighlight), rect);
}

COLORREF CDovoWinXPVisualManager::OnFillCommandsListBackground(CDC* pDC, CRect rect, BOOL bIsSelected) {
  if (m_hThemeWindow == nullptr) return CDovoVisualManagerXP::OnFillCommandsListBackground(pDC, rect, bIsSelected);
  // The menu colour goes down first, and a selected row is then covered by the selection brush and
  // a frame. Each return value is the text colour that goes with the last fill.
  pDC->FillRect(rect, CBrush::FromHandle(::GetSysColorBrush(COLOR_MENU)));
  if (!bIsSelected) return dovoGlobalData.m_colorMenuText;
  pDC->FillRect(rect, &dovoGlobalData.m_brushSelection);
  DrawOnePixelFrame(pDC, rect, dovoGlobalData.m_colorMenuText);
  return dovoGlobalData.m_colorSelectionText;
}
