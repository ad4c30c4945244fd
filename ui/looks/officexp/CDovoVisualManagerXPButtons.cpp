/*
 * Draws the interior, border and text colour of toolbar and menu buttons. The same button class
 * serves toolbars and popup menus, so the helpers first sort out whether a button is a menu item,
 * a bar button with its menu open, or neither, and the drawing methods choose brush and colour
 * from that and from the style bits. Interior and border extend the rectangle of an open button
 * through the same call, so that fill and frame match. In both, later tests override earlier
 * choices, so their order matters.
 */
#include "ui/bars/CDovoOutlookButton.h"
#include "ui/bars/CDovoToolBar.h"
#include "ui/bars/CDovoToolbarEditBoxButton.h"
#include "ui/bars/CDovoToolbarMenuButton.h"
#include "ui/foundation/CDovoDrawManager.h"
#include "ui/foundation/CDovoGlobalData.h"
#include "ui/foundation/CDovoToolBarImages.h"
#include "ui/looks/officexp/CDovoVisualManagerXP.h"
#include "ui/menus/CDovoPopupMenu.h"
#include "ui/menus/CDovoPopupMenuBar.h"

namespace {

constexpr COLORREF kNoColour = static_cast<COLORREF>(-1);
// A pressed button this small keeps the plain frame colour.
constexpr int kSmallButton = 5;

// The button's class alone does not settle this; its parent window must also be a popup menu bar.
// A null button gives FALSE, since the first cast fails before the parent is read.
BOOL IsMenuItem(const CDovoToolbarButton* pButton) {
  return dynamic_cast<const CDovoToolbarMenuButton*>(pButton) != nullptr &&
         dynamic_cast<const CDovoPopupMenuBar*>(pButton->m_pWndParent) != nullptr;
}

// A toolbar or menu-bar button whose menu is open below (or beside) it.
CDovoToolbarMenuButton* DroppedBarButton(CDovoToolbarButton* pButton) {
  auto* menuButton = dynamic_cast<CDovoToolbarMenuButton*>(pButton);
  if (menuButton == nullptr || IsMenuItem(pButton) || !menuButton->IsDroppedDown()) return nullptr;
  return menuButton;
}

BOOL HasStyle(const CDovoToolbarButton* pButton, UINT bits) { return (pButton->m_nStyle & bits) != 0; }

// Customizing leaves the buttons the user can move unshaded.
BOOL IsShadeSuppressed(const CDovoToolbarButton* pButton) {
  // Locked buttons keep their shading while customizing, and so do all buttons in the Alt
  // customize mode.
  return CDovoToolBar::IsCustomizeMode() && !CDovoToolBar::IsAltCustomizeMode() && !pButton->m_bLocked;
}

// The open menu of the button, when it is on screen or about to be.
CDovoPopupMenu* ShownMenu(CDovoToolbarMenuButton* pButton) {
  CDovoPopupMenu* menu = pButton->m_pPopupMenu;
  // The window handle is checked first because IsWindowVisible needs a real window; a menu object
  // can exist before its window does.
  if (menu == nullptr || menu->GetSafeHwnd() == nullptr) return nullptr;
  return menu->IsWindowVisible() || menu->m_bBeingShown ? menu : nullptr;
}

BOOL CastsButtonShadow(const CDovoPopupMenu& menu) {
  // Every condition must hold, including more than 8 bits per pixel and a menu that is not laid
  // out right to left.
  return CDovoPopupMenu::m_bMenuShadows && !menu.m_bNoButtonShadow && (menu.GetExStyle() & WS_EX_LAYOUTRTL) == 0 &&
         !CDovoToolBar::IsCustomizeMode() && dovoGlobalData.m_bitsPerPixel > 8 && !dovoGlobalData.IsHighContrast();
}

}  // namespace

void CDovoVisualManagerXP::OnFillButtonInterior(CDC* pDC, CDovoToolbarButton* pButton, CRect rect,
                                                CDovoButtonState state) {
  if (state == ButtonsIsRegular || pButton == nullptr || IsShadeSuppressed(pButton)) return;
  const BOOL menuItem = IsMenuItem(pButton);
  // With m_bShadeCheckedButtons off only menu items are shaded, whatever state the other buttons
  // are in.
  if (!menuItem && !m_bShadeCheckedButtons) return;
  // The brush is settled in steps, the last match winning: pressed or highlight, then open menu,
  // then checked, then disabled menu button. A checked button with its menu open thus gets a
  // checked brush, not the bar's.
  CBrush* brush = HasStyle(pButton, TBBS_PRESSED) && !menuItem ? &m_brHighlightDn : &m_brHighlight;
  if (auto* dropped = DroppedBarButton(pButton)) {
    // Under its open menu the button looks like part of the bar.
    ExtendDroppedButtonRect(dropped, rect);
    brush = &m_brBarBkgnd;
  }
  const BOOL checked = HasStyle(pButton, TBBS_CHECKED);
  if (checked) brush = state == ButtonsIsHighlighted ? &m_brHighlightDn : &m_brHighlightChecked;
  if (dynamic_cast<CDovoToolbarMenuButton*>(pButton) != nullptr && HasStyle(pButton, TBBS_DISABLED)) {
    brush = &m_brMenuLight;
  }
  // A checked button is filled to its edge; others leave one pixel for the border, so (0,0,23,22)
  // is filled as (1,1,22,21).
  if (!checked) rect.DeflateRect(1, 1);
  OnFillHighlightedArea(pDC, rect, brush, pButton);
}

void CDovoVisualManagerXP::OnDrawButtonBorder(CDC* pDC, CDovoToolbarButton* pButton, CRect rect,
                                              CDovoButtonState state) {
  if (state == ButtonsIsRegular || pButton == nullptr) return;
  COLORREF colour = m_clrHighlightBorder;
  CDovoToolbarMenuButton* dropped = DroppedBarButton(pButton);
  // A dropped button whose menu is not yet on screen or being shown keeps the highlight colour and
  // its own rectangle.
  if (CDovoPopupMenu* menu = dropped != nullptr ? ShownMenu(dropped) : nullptr) {
    colour = m_clrMenuBorder;
    ExtendDroppedButtonRect(dropped, rect);
    if (m_bDroppedButtonShadow && CastsButtonShadow(*menu)) {
      CDovoDrawManager(*pDC).DrawShadow(rect, m_nMenuShadowDepth, 100, 75, nullptr, nullptr, m_clrPopupShadow);
    }
  }
  const BOOL menuItem = IsMenuItem(pButton);
  const BOOL checked = HasStyle(pButton, TBBS_CHECKED);
  const BOOL altColour = m_clrHighlightBorderAlt != kNoColour;
  // Because dropped must be null here, the size test sees the rectangle as passed in, never an
  // extended one. A 5 by 20 button fails it, a 6 by 6 one passes.
  if (state == ButtonsIsPressed && !menuItem && dropped == nullptr && !checked && rect.Width() > kSmallButton &&
      rect.Height() > kSmallButton && altColour) {
    colour = m_clrHighlightBorderAlt;
  }
  if (menuItem && checked) {
    // The alternate colour is used only when it has been set; kNoColour stands for unset, and the
    // highlight border colour then remains.
    if (HasStyle(pButton, TBBS_MARKED) && altColour) colour = m_clrHighlightBorderAlt;
    ++rect.bottom;
  }
  DrawOnePixelFrame(pDC, rect, colour);
}

void CDovoVisualManagerXP::OnDrawMenuButtonBorder(CDC* pDC, CDovoToolbarMenuButton* /*pButton*/, CRect rect,
                                                  CDovoButtonState /*state*/, BOOL bHorz) {
  CPen* previousPen = pDC->SelectObject(&m_penHighlightBorder);
  // LineTo moves the current position, so both it and the pen are restored for the caller.
  const CPoint previousPosition = pDC->GetCurrentPosition();
  pDC->MoveTo(rect.TopLeft());
  if (bHorz) {
    pDC->LineTo(rect.left, rect.bottom);
  } else {
    pDC->LineTo(rect.right, rect.top);
  }
  pDC->MoveTo(previousPosition);
  pDC->SelectObject(previousPen);
}

void CDovoVisualManagerXP::OnDrawEditBoxBorder(CDC* pDC, CRect rect, BOOL bDisabled, BOOL bIsHighlighted,
                                               CDovoToolbarEditBoxButton* pButton) {
  // Only flat mode is drawn here, and there a box without highlight gets no frame at all.
  if (!CDovoToolbarEditBoxButton::IsFlatMode()) {
    CDovoVisualManager::OnDrawEditBoxBorder(pDC, rect, bDisabled, bIsHighlighted, pButton);
    return;
  }
  if (bIsHighlighted) DrawOnePixelFrame(pDC, rect, m_clrHighlightBorder);
}

COLORREF CDovoVisualManagerXP::GetToolbarButtonTextColor(CDovoToolbarButton* pButton, CDovoButtonState state) {
  if (dovoGlobalData.IsHighContrast()) return CDovoVisualManager::GetToolbarButtonTextColor(pButton, state);
  if (dynamic_cast<CDovoOutlookButton*>(pButton) != nullptr) {
    return pButton->IsShownDisabled() ? dovoGlobalData.m_colorGrayText : dovoGlobalData.m_colorBarText;
  }
  // HasStyle is true if any of the given bits is set, so checked or pressed is enough. A button
  // that is merely highlighted takes the base class colour.
  if (state == ButtonsIsHighlighted && HasStyle(pButton, TBBS_CHECKED | TBBS_PRESSED)) {
    return dovoGlobalData.m_colorSelectionText;
  }
  return CDovoVisualManager::GetToolbarButtonTextColor(pButton, state);
}

BOOL CDovoVisualManagerXP::IsWhiteTextOnGlass(CDovoToolbarButton* pButton, BOOL bHighlighted) {
  if (bHighlighted) return FALSE;
  // A missing button counts as plain and gets white text; a checked, indeterminate or pressed one
  // does not.
  return pButton == nullptr || !HasStyle(pButton, TBBS_CHECKED | TBBS_INDETERMINATE | TBBS_PRESSED);
}
