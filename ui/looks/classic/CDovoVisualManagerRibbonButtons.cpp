/*
 * Paints ribbon buttons in two steps: a fill, which returns the text colour to use or kNoColor
 * when it chooses none, and then a border on top. Edit fields leave this path early, because their
 * fill draws the frame too. Main panel buttons forward to the ordinary pair, and palette buttons
 * run both steps in one call. Drawing on glass goes through CDovoDrawManager or skips the plain
 * GDI lines, so the glass test comes up in several helpers.
 */
#include "ui/foundation/CDovoDrawManager.h"
#include "ui/foundation/CDovoToolBarImages.h"
#include "ui/looks/classic/ClassicFrame.h"
#include "ui/looks/core/CDovoVisualManager.h"
#include "ui/ribbon/CDovoRecentFileButton.h"
#include "ui/ribbon/CDovoRibbonEdit.h"
#include "ui/ribbon/CDovoRibbonPaletteIcon.h"

namespace {

constexpr COLORREF kNoColor = static_cast<COLORREF>(-1);

BOOL IsOnGlass() { return CDovoToolBarImages::IsDrawingOnGlass(); }

// The edit field and the frame around it and the edit's drop-down part.
void FillRibbonEdit(CDC* pDC, const CDovoRibbonEdit& edit) {
  const CRect rectEdit = edit.GetCommandRect();
  // Starts at the left of the command part but takes the other three sides from the whole element,
  // so the frame takes in the drop-down part and leaves out whatever lies left of the field.
  const CRect rectFrame(rectEdit.left, edit.GetRect().top, edit.GetRect().right, edit.GetRect().bottom);
  if (IsOnGlass()) {
    CDovoDrawManager(*pDC).DrawRect(rectFrame, dovoGlobalData.m_colorWindow, dovoGlobalData.m_colorBarShadow);
    return;
  }
  if (edit.IsDroppedDown() || edit.IsHighlighted()) {
    pDC->FillRect(rectEdit, &dovoGlobalData.m_brushWindow);
  } else {
    CDovoDrawManager(*pDC).HighlightRect(rectEdit, -1, kNoColor, 0, dovoGlobalData.m_colorSelection);
  }
  DrawClassicFrame(pDC, rectFrame, dovoGlobalData.m_colorBarShadow, dovoGlobalData.m_colorBarShadow);
}

BOOL HasRibbonBorder(const CDovoRibbonButton& button) {
  // This test comes first because it overrides the next line: a checked menu item that is not
  // highlighted gets no border, even when it is focused or dropped down.
  if (button.IsMenuMode() && button.IsChecked() && !button.IsHighlighted()) return FALSE;
  return button.IsHighlighted() || button.IsChecked() || button.IsDroppedDown() || button.IsFocused();
}

// The line between the command and menu parts of a split button.
void DrawSplitLine(CDC* pDC, const CDovoRibbonButton& button) {
  const CRect menu = button.GetMenuRect();
  const CPoint from = menu.TopLeft();
  // With the menu part below, the line runs along its top edge; otherwise it runs down its left
  // edge. A menu part of (0, 40, 50, 60) at the bottom gives (0, 40) to (50, 40), and one at the
  // side with the same numbers gives (0, 40) to (0, 60).
  const CPoint to = button.IsMenuOnBottom() ? CPoint(menu.right, menu.top) : CPoint(menu.left, menu.bottom);
  if (IsOnGlass()) {
    CDovoDrawManager(*pDC).DrawLine(from.x, from.y, to.x, to.y, dovoGlobalData.m_colorBarShadow);
    return;
  }
  CPen* oldPen = pDC->SelectObject(&dovoGlobalData.m_penBarShadow);
  const CPoint oldPosition = pDC->MoveTo(from);
  pDC->LineTo(to);
  pDC->MoveTo(oldPosition);
  pDC->SelectObject(oldPen);
}

BOOL IsPlainMode() {
  return dovoGlobalData.m_bitsPerPixel <= 8 || dovoGlobalData.m_highContrastBlack ||
         dovoGlobalData.m_highContrastWhite || dovoGlobalData.m_isWin9x;
}

// All three channels must exceed 192, so RGB(192, 255, 255) does not count as light.
BOOL IsLightColor(COLORREF color) { return GetRValue(color) > 192 && GetGValue(color) > 192 && GetBValue(color) > 192; }

}  // namespace

COLORREF CDovoVisualManager::OnFillRibbonButton(CDC* pDC, CDovoRibbonButton* pButton) {
  if (pButton == nullptr) return kNoColor;
  if (const auto* edit = dynamic_cast<const CDovoRibbonEdit*>(pButton)) {
    FillRibbonEdit(pDC, *edit);
    return kNoColor;
  }
  // Outside menus, and for menu items with the checked look, only a checked button without
  // highlight is filled. A highlighted one keeps its background and shows its state through the
  // border alone.
  if (!pButton->IsMenuMode() || pButton->IsCheckedLookInMenu()) {
    if (pButton->IsChecked() && !pButton->IsHighlighted()) {
      if (IsOnGlass()) {
        CDovoDrawManager(*pDC).DrawRect(pButton->GetRect(), dovoGlobalData.m_colorWindow, kNoColor);
      } else {
        CDovoToolBarImages::FillDitheredRect(pDC, pButton->GetRect());
      }
    }
    return kNoColor;
  }
  // Plain menu items are filled only while highlighted. This is the one path that returns a real
  // text colour, since the selection brush needs text to match.
  if (!pButton->IsHighlighted()) return kNoColor;
  pDC->FillRect(pButton->GetRect(), &dovoGlobalData.m_brushSelection);
  return dovoGlobalData.m_colorSelectionText;
}

void CDovoVisualManager::OnDrawRibbonButtonBorder(CDC* pDC, CDovoRibbonButton* pButton) {
  // Edits are skipped because FillRibbonEdit() has already drawn their frame.
  if (pButton == nullptr || dynamic_cast<CDovoRibbonEdit*>(pButton) != nullptr || !HasRibbonBorder(*pButton)) return;
  const COLORREF shadow = dovoGlobalData.m_colorBarShadow;
  const COLORREF highlight = dovoGlobalData.m_colorBarHighlight;
  if (IsOnGlass()) {
    CDovoDrawManager(*pDC).DrawRect(pButton->GetRect(), kNoColor, shadow);
  } else if (pButton->IsPressed() || pButton->IsChecked() || pButton->IsDroppedDown()) {
    // Shadow at the top left and highlight at the bottom right make the button look sunken; the
    // other branch swaps them to make it look raised.
    DrawClassicFrame(pDC, pButton->GetRect(), shadow, highlight);
  } else {
    DrawClassicFrame(pDC, pButton->GetRect(), highlight, shadow);
  }
  // An empty menu rectangle means there is no menu part to split off.
  if (!pButton->GetMenuRect().IsRectEmpty()) DrawSplitLine(pDC, *pButton);
}

COLORREF CDovoVisualManager::OnFillRibbonMainPanelButton(CDC* pDC, CDovoRibbonButton* pButton) {
  return OnFillRibbonButton(pDC, pButton);
}

void CDovoVisualManager::OnDrawRibbonMainPanelButtonBorder(CDC* pDC, CDovoRibbonButton* pButton) {
  OnDrawRibbonButtonBorder(pDC, pButton);
}

COLORREF CDovoVisualManager::OnFillRibbonRecentFileButton(CDC* pDC, CDovoRecentFileButton* pButton, BOOL& bIsDarkText) {
  // Set before the null check, so the caller gets a defined value on each path.
  bIsDarkText = TRUE;
  if (pButton == nullptr) return kNoColor;
  COLORREF text = kNoColor;
  // The command area or the focus selects the whole button and its text colour. The menu area
  // alone fills only the menu part and leaves the text at kNoColor, as the command text still
  // stands on the old background.
  if (pButton->IsCommandAreaHighlighted() || pButton->IsFocused()) {
    pDC->FillRect(pButton->GetRect(), &dovoGlobalData.m_brushSelection);
    text = dovoGlobalData.m_colorSelectionText;
  } else if (pButton->IsMenuAreaHighlighted()) {
    pDC->FillRect(pButton->GetMenuRect(), &dovoGlobalData.m_brushSelection);
  } else {
    return kNoColor;
  }
  // Reached after either fill, so highlighting just the menu area also clears bIsDarkText when the
  // selection text is light.
  if (IsLightColor(dovoGlobalData.m_colorSelectionText)) bIsDarkText = FALSE;
  return text;
}

void CDovoVisualManager::OnDrawRibbonRecentFileButtonBorder(CDC* pDC, CDovoRecentFileButton* pButton) {
  if (pButton == nullptr) return;
  const COLORREF shadow = dovoGlobalData.m_colorBarShadow;
  const COLORREF highlight = dovoGlobalData.m_colorBarHighlight;
  // Tests the states in the same order as OnFillRibbonRecentFileButton(), so the frame surrounds
  // exactly the part that was filled.
  if (pButton->IsCommandAreaHighlighted() || pButton->IsFocused()) {
    DrawClassicFrame(pDC, pButton->GetRect(), highlight, shadow);
  } else if (pButton->IsMenuAreaHighlighted()) {
    DrawClassicFrame(pDC, pButton->GetMenuRect(), highlight, shadow);
  }
}

void CDovoVisualManager::OnDrawRibbonMenuCheckFrame(CDC* pDC, CDovoRibbonButton* /*pButton*/, CRect rect) {
  pDC->FillRect(rect, &dovoGlobalData.m_brushFace);
  DrawClassicFrame(pDC, rect, dovoGlobalData.m_colorShadow, dovoGlobalData.m_colorBtnHighlight);
}

void CDovoVisualManager::OnDrawRibbonPaletteButton(CDC* pDC, CDovoRibbonPaletteIcon* pButton) {
  // The fill must come first, as it would otherwise cover the border.
  OnFillRibbonButton(pDC, pButton);
  OnDrawRibbonButtonBorder(pDC, pButton);
}

void CDovoVisualManager::OnDrawDefaultRibbonImage(CDC* pDC, CRect rectImage, BOOL bIsDisabled, BOOL /*bIsPressed*/,
                                                  BOOL /*bIsHighlighted*/) {
  const CPoint centre = rectImage.CenterPoint();
  // The right and bottom edges are exclusive, hence 6 against 5: a centre of (8, 8) gives (3, 3,
  // 14, 14), an 11 by 11 box with the centre pixel in the middle.
  const CRect circle(centre.x - 5, centre.y - 5, centre.x + 6, centre.y + 6);
  if (!IsPlainMode()) {
    const COLORREF fill = bIsDisabled ? dovoGlobalData.m_colorGrayText : RGB(160, 208, 128);
    const COLORREF line = bIsDisabled ? dovoGlobalData.m_colorShadow : RGB(71, 117, 44);
    CDovoDrawManager(*pDC).DrawEllipse(circle, fill, line);
    return;
  }
  CBrush brush(bIsDisabled ? dovoGlobalData.m_colorGrayText : RGB(0, 127, 0));
  CBrush* oldBrush = pDC->SelectObject(&brush);
  // The null pen leaves the plain circle without an outline. Pen and brush are put back below
  // before the local brush is destroyed.
  CGdiObject* oldPen = pDC->SelectStockObject(NULL_PEN);
  pDC->Ellipse(circle);
  pDC->SelectObject(oldPen);
  pDC->SelectObject(oldBrush);
}

COLORREF CDovoVisualManager::GetRibbonEditBackgroundColor(CDovoRibbonEdit* /*pEdit*/, BOOL bIsHighlighted,
                                                          BOOL /*bIsPaneHighlighted*/, BOOL bIsDisabled) {
  // Only a field that is both highlighted and enabled gets the window colour.
  return !bIsHighlighted || bIsDisabled ? dovoGlobalData.m_colorBarFace : dovoGlobalData.m_colorWindow;
}

COLORREF CDovoVisualManager::GetRibbonEditTextColor(CDovoRibbonEdit* /*pEdit*/, BOOL /*bIsHighlighted*/,
                                                    BOOL bIsDisabled) {
  // kNoColor means that no text colour is chosen here for an enabled edit.
  return bIsDisabled ? dovoGlobalData.m_colorGrayText : kNoColor;
}
