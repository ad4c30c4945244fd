/*
 * Paints ribbon buttons, edits, recent-file rows and colour palette boxes, with the fill and the
 * border of a button in separate methods. OnFillRibbonButton sends edits to FillRibbonEditXP and
 * hot split buttons to FillSplitRibbonButton, and fills the rest itself. OnDrawRibbonButtonBorder
 * then works out the same state again from IsHot and PartsOf, so these helpers keep fill and frame
 * on the same pixels. The buttons are only read, and the glass flag chooses between
 * CDovoDrawManager and GDI for edits, button frames and split lines.
 */
#include "ui/foundation/CDovoDrawManager.h"
#include "ui/foundation/CDovoGlobalData.h"
#include "ui/foundation/CDovoToolBarImages.h"
#include "ui/looks/classic/ClassicFrame.h"
#include "ui/looks/officexp/CDovoVisualManagerXP.h"
#include "ui/ribbon/CDovoRecentFileButton.h"
#include "ui/ribbon/CDovoRibbonButton.h"
#include "ui/ribbon/CDovoRibbonEdit.h"

namespace {

constexpr COLORREF kNoColor = static_cast<COLORREF>(-1);
constexpr COLORREF kPaletteEdge = RGB(197, 197, 197);

BOOL IsOnGlass() { return CDovoToolBarImages::IsDrawingOnGlass(); }

// Focus counts even for a disabled element, while the mouse highlight and an open menu count only
// for an enabled one.
BOOL IsHot(const CDovoBaseRibbonElement& e) {
  return ((e.IsHighlighted() || e.IsDroppedDown()) && !e.IsDisabled()) || e.IsFocused();
}

// A gallery item keeps its gallery look inside a menu.
BOOL HasMenuLook(const CDovoBaseRibbonElement& e) { return e.IsMenuMode() && !e.IsCheckedLookInMenu(); }

BOOL IsPushedDown(const CDovoBaseRibbonElement& e) { return e.IsPressed() || e.IsDroppedDown(); }

void Frame(CDC* pDC, const CRect& rect, COLORREF colour) { DrawClassicFrame(pDC, rect, colour, colour); }

// The button's rectangle and its two parts, a pixel smaller for a compact button.
struct ButtonParts {
  CRect whole;
  CRect menu;
  CRect command;
};

// Each part keeps the edge it shares with the other, so the two still meet. A compact button
// spanning 0 to 40, split at 30, gives a command part of 1 to 30, a menu part of 30 to 39 and a
// whole of 1 to 39. An empty part stays empty, since deflating only moves its edges past each
// other.
ButtonParts PartsOf(const CDovoRibbonButton& button) {
  ButtonParts parts{button.GetRect(), button.GetMenuRect(), button.GetCommandRect()};
  if (button.m_bCompactMode) {
    parts.whole.DeflateRect(1, 1);
    parts.menu.DeflateRect(0, 1, 1, 1);
    parts.command.DeflateRect(1, 1, 0, 1);
  }
  return parts;
}

}  // namespace

COLORREF CDovoVisualManagerXP::OnFillRibbonButton(CDC* pDC, CDovoRibbonButton* pButton) {
  if (pButton == nullptr) return kNoColor;
  // An edit is also a ribbon button by type, so it has to be picked out before the general button
  // states are looked at.
  if (const auto* edit = dynamic_cast<const CDovoRibbonEdit*>(pButton)) {
    FillRibbonEditXP(pDC, *edit);
    return kNoColor;
  }
  const BOOL hot = IsHot(*pButton);
  // An idle button is not painted at all; the only thing settled here is the text colour for one
  // on a status bar.
  if (!pButton->IsChecked() && !hot) {
    return pButton->GetParentStatusBar() != nullptr ? GetRibbonStatusBarTextColor(pButton->GetParentStatusBar())
                                                    : kNoColor;
  }
  if (pButton->IsChecked() && HasMenuLook(*pButton) && !hot) return kNoColor;
  const ButtonParts parts = PartsOf(*pButton);
  // This returns before the checked state is looked at, so a hot split button is filled by halves
  // whether it is checked or not.
  if (hot && !parts.menu.IsRectEmpty()) {
    FillSplitRibbonButton(pDC, *pButton, parts.command, parts.menu);
    return kNoColor;
  }
  // In a menu look, pressing or opening an item does not change its fill; it keeps the plain
  // highlight.
  const BOOL pushed = IsPushedDown(*pButton) && !HasMenuLook(*pButton);
  CBrush* brush = pushed ? &m_brHighlightDn : &m_brHighlight;
  CRect area = parts.whole;
  if (pButton->IsChecked() && !HasMenuLook(*pButton)) {
    brush = hot ? &m_brHighlightDn : &m_brHighlightChecked;
    // A checked split button that is not hot shows the check on its command part only. A hot
    // button that gets this far has no menu part, so the whole area is right for it.
    if (!hot && !parts.command.IsRectEmpty()) area = parts.command;
  }
  OnFillHighlightedArea(pDC, area, brush, nullptr);
  return kNoColor;
}

void CDovoVisualManagerXP::FillRibbonEditXP(CDC* pDC, const CDovoRibbonEdit& edit) {
  const BOOL hot = IsHot(edit);
  const CRect rect = edit.GetRect();
  if (IsOnGlass()) {
    CDovoDrawManager(*pDC).DrawRect(rect, hot ? dovoGlobalData.m_colorWindow : dovoGlobalData.m_colorBarFace,
                                    dovoGlobalData.m_colorBarShadow);
    return;
  }
  CRect command = edit.GetCommandRect();
  if (edit.m_bCompactMode) command.right++;
  if (hot) {
    pDC->FillRect(command, &dovoGlobalData.m_brushWindow);
  } else {
    pDC->FillRect(command, &dovoGlobalData.m_brushBarFace);
    // HighlightRect works on the pixels already there, so the face has to be filled first.
    CDovoDrawManager(*pDC).HighlightRect(command);
  }
  // The frame goes round the whole edit, not just the command part, and comes last so that the
  // fill cannot cover it.
  Frame(pDC, rect, dovoGlobalData.m_colorBarShadow);
}

// The part under the mouse gets the full fill, the other a lighter one.
void CDovoVisualManagerXP::FillSplitRibbonButton(CDC* pDC, const CDovoRibbonButton& button, const CRect& command,
                                                 const CRect& menu) {
  // The pressed brush can only reach the half under the mouse. When the button is hot through
  // focus or an open menu and the mouse is over neither half, both get the lighter fill.
  const BOOL pushed = IsPushedDown(button) && !HasMenuLook(button);
  const struct {
    CRect rect;
    BOOL underMouse;
  } halves[] = {{command, button.IsCommandAreaHighlighted()}, {menu, button.IsMenuAreaHighlighted()}};
  for (const auto& half : halves) {
    if (half.underMouse) {
      OnFillHighlightedArea(pDC, half.rect, pushed ? &m_brHighlightDn : &m_brHighlight, nullptr);
    } else {
      OnFillHighlightedArea(pDC, half.rect, &m_brHighlight, nullptr);
      CDovoDrawManager(*pDC).HighlightRect(half.rect);
    }
  }
}

void CDovoVisualManagerXP::OnDrawRibbonButtonBorder(CDC* pDC, CDovoRibbonButton* pButton) {
  if (pButton == nullptr || dynamic_cast<CDovoRibbonEdit*>(pButton) != nullptr) return;
  // A collapsed panel's button is framed only where it stands on its own.
  if (pButton->IsDefaultPanelButton() && !pButton->IsQATMode() && !pButton->m_bApplicationMenuCopy) return;
  const BOOL hot = IsHot(*pButton);
  const BOOL checked = pButton->IsChecked();
  // This tests plain menu mode, not HasMenuLook, so a checked gallery item in a menu is filled but
  // gets its frame only once it is hot.
  if (checked && pButton->IsMenuMode() && !hot) return;
  // A disabled button is therefore framed only when it is focused or checked.
  if (!(hot || checked) || (pButton->IsDisabled() && !pButton->IsFocused() && !checked)) return;
  const ButtonParts parts = PartsOf(*pButton);
  if (IsOnGlass()) {
    CDovoDrawManager(*pDC).DrawRect(parts.whole, kNoColor, m_clrHighlightBorder);
  } else {
    // The alternative border is for a pushed button outside a menu, and only when that colour has
    // been set.
    const BOOL alt = IsPushedDown(*pButton) && !pButton->IsMenuMode() && m_clrHighlightBorderAlt != kNoColor;
    Frame(pDC, parts.whole, alt ? m_clrHighlightBorderAlt : m_clrHighlightBorder);
  }
  if (!pButton->GetMenuRect().IsRectEmpty()) DrawRibbonSplitLine(pDC, *pButton);
}

void CDovoVisualManagerXP::DrawRibbonSplitLine(CDC* pDC, const CDovoRibbonButton& button) {
  CRect menu = button.GetMenuRect();
  // This is the same deflation as in PartsOf, so the line falls on the seam between the two filled
  // halves.
  if (button.m_bCompactMode) menu.DeflateRect(0, 1, 1, 1);
  const BOOL below = button.IsMenuOnBottom();
  if (IsOnGlass()) {
    CDovoDrawManager drawing(*pDC);
    if (below) {
      drawing.DrawLine(menu.left, menu.top, menu.right, menu.top, m_clrHighlightBorder);
    } else {
      drawing.DrawLine(menu.left, menu.top, menu.left, menu.bottom - 1, m_clrHighlightBorder);
    }
    return;
  }
  CPen* previous = pDC->SelectObject(&m_penHighlightBorder);
  const CPoint position = pDC->MoveTo(menu.left, menu.top);
  // With the menu part below, the seam is its top edge; otherwise it is its left edge. LineTo
  // leaves out its end point, so with menu.bottom at 30 the last pixel drawn is at 29, still
  // inside the part.
  pDC->LineTo(below ? menu.right : menu.left, below ? menu.top : menu.bottom);
  pDC->MoveTo(position);
  pDC->SelectObject(previous);
}

void CDovoVisualManagerXP::OnDrawRibbonMenuCheckFrame(CDC* pDC, CDovoRibbonButton* /*pButton*/, CRect rect) {
  OnFillHighlightedArea(pDC, rect, &m_brHighlight, nullptr);
  Frame(pDC, rect, m_clrHighlightBorder);
}

COLORREF CDovoVisualManagerXP::OnFillRibbonRecentFileButton(CDC* pDC, CDovoRecentFileButton* pButton,
                                                            BOOL& bIsDarkBackground) {
  // Set before the null test, so the caller gets a defined value on every return.
  bIsDarkBackground = TRUE;
  if (pButton == nullptr) return kNoColor;
  // The command area or focus marks the whole row, the menu area only its own part. The border
  // method below tests in the same order, so that frame and fill match.
  if (pButton->IsCommandAreaHighlighted() || pButton->IsFocused()) {
    OnFillHighlightedArea(pDC, pButton->GetRect(), &m_brHighlight, nullptr);
  } else if (pButton->IsMenuAreaHighlighted()) {
    OnFillHighlightedArea(pDC, pButton->GetMenuRect(), &m_brHighlight, nullptr);
  }
  return kNoColor;
}

void CDovoVisualManagerXP::OnDrawRibbonRecentFileButtonBorder(CDC* pDC, CDovoRecentFileButton* pButton) {
  if (pButton == nullptr) return;
  if (pButton->IsCommandAreaHighlighted() || pButton->IsFocused()) {
    Frame(pDC, pButton->GetRect(), m_clrHighlightBorder);
  } else if (pButton->IsMenuAreaHighlighted()) {
    Frame(pDC, pButton->GetMenuRect(), m_clrHighlightBorder);
  }
}

void CDovoVisualManagerXP::OnDrawRibbonColorPaletteBox(CDC* pDC, CDovoRibbonColorButton* /*pColorButton*/,
                                                       CDovoRibbonPaletteIcon* /*pIcon*/, COLORREF clrFill, CRect rect,
                                                       BOOL bDrawTopEdge, BOOL bDrawBottomEdge, BOOL bIsHighlighted,
                                                       BOOL bIsChecked) {
  const BOOL marked = bIsHighlighted || bIsChecked;
  // Only narrower: stacked boxes meet without a stripe between their colours.
  CRect colour = rect;
  colour.DeflateRect(1, 0);
  if (marked) {
    OnFillHighlightedArea(pDC, rect, &m_brHighlight, nullptr);
    // A marked box leaves a rim of highlight round its colour. For a box of 0 to 20 both ways, the
    // plain colour covers 1 to 19 across and the full height; marked, it covers 2 to 18 both ways.
    colour.DeflateRect(1, 2);
  }
  // A box without a colour skips the swatch but still gets its edges and its mark.
  if (clrFill != kNoColor) {
    CBrush brush(clrFill);
    pDC->FillRect(colour, &brush);
  }
  DrawPaletteBoxEdges(pDC, rect, bDrawTopEdge, bDrawBottomEdge);
  if (!marked) return;
  const BOOL alt = bIsChecked && m_clrHighlightBorderAlt != kNoColor;
  // Drawn after the grey edges, because it runs over the same pixels and has to win.
  Frame(pDC, rect, alt ? m_clrHighlightBorderAlt : m_clrHighlightBorder);
}

// Boxes in one column share their inner edges, so only the asked ones are drawn.
void CDovoVisualManagerXP::DrawPaletteBoxEdges(CDC* pDC, const CRect& rect, BOOL top, BOOL bottom) {
  if (top && bottom) {
    Frame(pDC, rect, kPaletteEdge);
    return;
  }
  CBrush edge(kPaletteEdge);
  // The side lines are drawn whichever ends were asked for. FillRect leaves out the right and
  // bottom edges, so each of these strips is exactly one pixel thick.
  pDC->FillRect(CRect(rect.left, rect.top, rect.left + 1, rect.bottom), &edge);
  pDC->FillRect(CRect(rect.right - 1, rect.top, rect.right, rect.bottom), &edge);
  if (top) pDC->FillRect(CRect(rect.left, rect.top, rect.right, rect.top + 1), &edge);
  if (bottom) pDC->FillRect(CRect(rect.left, rect.bottom - 1, rect.right, rect.bottom), &edge);
}
