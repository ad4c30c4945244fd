/*
 * Ties a hidden pane to its tab on an auto-hide toolbar and works out how big that tab is. Create
 * links pane, toolbar and button, after which GetSize builds on GetTextSize, the pane's icon and
 * the thickness of the row. The active state of the toolbar decides whether text takes up length,
 * so showing a pane can change the size of its button. Filling and bordering go to the current
 * look, and sliding or docking again goes to the pane.
 */
#include "ui/docking/CDovoAutoHideButton.h"

#include <algorithm>
#include <cmath>

#include "ui/docking/CDovoAutoHideToolBar.h"
#include "ui/docking/CDovoDockBarRow.h"
#include "ui/docking/CDovoDockingControlBar.h"
#include "ui/foundation/CDovoGlobalData.h"
#include "ui/looks/core/CDovoVisualManager.h"

IMPLEMENT_DYNCREATE(CDovoAutoHideButton, CObject)

BOOL CDovoAutoHideButton::IsFullStyle() {
  return CDovoVisualManager::GetInstance()->HasOverlappedAutoHideButtons() || m_showText;
}

BOOL CDovoAutoHideButton::IsActiveInGroup() const {
  return m_pAutoHideToolBar != nullptr && m_pAutoHideToolBar->IsActiveInGroup();
}

int CDovoAutoHideButton::ExtraSize() {
  const int extra = CDovoVisualManager::GetInstance()->GetAutoHideButtonTextOffset();
  if (dovoGlobalData.m_dpiScale == 1.0) return extra;
  // lround rounds halves away from zero: 3 pixels at a scale of 1.5 give 4.5 and so 5.
  return static_cast<int>(std::lround(extra * dovoGlobalData.m_dpiScale));
}

BOOL CDovoAutoHideButton::Create(CDovoAutoHideToolBar* pParentBar, CDovoDockingControlBar* pAutoHideWnd,
                                 DWORD dwAlignment) {
  m_pAutoHideToolBar = pParentBar;
  m_pAutoHideWindow = pAutoHideWnd;
  // Only the edge flag is kept, because the drawing code compares the alignment for equality.
  m_alignment = dwAlignment & CBRS_ALIGN_ANY;
  pAutoHideWnd->SetAutoHideParents(pParentBar, this);
  // GetSize reads the pane, toolbar and alignment, so this has to follow their assignment.
  m_rect = CRect(CPoint(0, 0), GetSize(FALSE));
  m_bVisible = TRUE;
  return TRUE;
}

void CDovoAutoHideButton::OnFillBackground(CDC* pDC, CRect rect) {
  CDovoVisualManager::GetInstance()->OnFillAutoHideButtonBackground(pDC, rect, this);
}

void CDovoAutoHideButton::OnDrawBorder(CDC* pDC, CRect rectBounds, CRect rectBorderSize) {
  CDovoVisualManager::GetInstance()->OnDrawAutoHideButtonBorder(pDC, rectBounds, rectBorderSize, this);
}

CSize CDovoAutoHideButton::GetTextSize() const {
  if (m_pAutoHideWindow == nullptr || m_pAutoHideToolBar == nullptr) return CSize(0, 0);
  CString text;
  m_pAutoHideWindow->GetWindowText(text);
  CSize size(0, 0);
  if (!text.IsEmpty()) {
    if (CDovoVisualManager::GetInstance()->IsCaptionTextUpperCase()) text.MakeUpper();
    CWindowDC dc(m_pAutoHideToolBar);
    CFont* old = dc.SelectObject(IsHorizontal() ? &dovoGlobalData.m_fontMain : &dovoGlobalData.m_fontVertDown);
    // Measured along the font's baseline; a vertical button turns it.
    size = dc.GetTextExtent(text);
    dc.SelectObject(old);
    size += CSize(kMarginSize, kMarginSize);
    if (!IsHorizontal()) std::swap(size.cx, size.cy);
  }
  // Only the length is dropped; the thickness stays, so hiding the text does not make the button
  // thinner.
  if (m_showText && !IsActiveInGroup()) {
    if (IsHorizontal()) {
      size.cx = 0;
    } else {
      size.cy = 0;
    }
  }
  return size;
}

// With a 16 by 16 icon and a text size of 42 by 15, a full-style horizontal button is 4 + 16 + 42
// + 26 = 88 long, where the 26 is the 10-pixel gap plus the icon; without text it is 4 + 16 + 3 =
// 23. Its height is 4 + 16 plus the extra.
CSize CDovoAutoHideButton::GetSize(BOOL bNatural) const {
  const int base = kMarginSize + 2 * kBorderSize;
  if (m_pAutoHideWindow == nullptr) return CSize(base, base);
  const BOOL full = IsFullStyle();
  const BOOL hasIcon = m_pAutoHideWindow->GetBarIcon(FALSE) != nullptr;
  const CSize icon = hasIcon || full ? dovoGlobalData.m_smallIconSize : CSize(0, 0);
  const CSize text = GetTextSize();
  const BOOL horizontal = IsHorizontal();
  int spacing = 0;
  if ((hasIcon || full) && (horizontal ? text.cx : text.cy) > 0) {
    spacing = (full ? kTextMarginFull : kTextMargin) + (horizontal ? icon.cx : icon.cy);
  } else {
    spacing = kMarginSize + (hasIcon ? 1 : 0);
  }
  const int extra = ExtraSize();
  CSize size = horizontal
                   ? CSize(base + (full ? icon.cx : 0) + text.cx + spacing, base + std::max(text.cy, icon.cy) + extra)
                   : CSize(base + std::max(text.cx, icon.cx) + extra, base + (full ? icon.cy : 0) + text.cy + spacing);
  const CDovoDockBarRow* row = m_pAutoHideToolBar != nullptr ? m_pAutoHideToolBar->m_dockRow : nullptr;
  if (!bNatural && row != nullptr) {
    // Every toolbar of a strip keeps the strip's one thickness.
    const int thickness = row->GetMaxBarThickness(TRUE) - row->m_nExtraSpace;
    if (horizontal) {
      size.cy = std::max<int>(size.cy, thickness);
    } else {
      size.cx = std::max<int>(size.cx, thickness);
    }
  }
  return size;
}

void CDovoAutoHideButton::UnSetAutoHideMode(CDovoDockingControlBar* pFirstBarInGroup) {
  // The pane's way back deletes this button.
  if (CDovoDockingControlBar* pane = m_pAutoHideWindow) pane->RestoreFromAutoHide(pFirstBarInGroup);
}

void CDovoAutoHideButton::ShowAttachedWindow(BOOL bShow) {
  if (m_pAutoHideWindow == nullptr || m_pAutoHideToolBar == nullptr) return;
  // Both sides are reduced to bool since any nonzero BOOL means true; a pane already in the wanted
  // state is not slid again.
  if ((m_pAutoHideWindow->IsWindowVisible() != FALSE) != (bShow != FALSE)) m_pAutoHideWindow->Slide(bShow, TRUE);
  // The active toolbar is the one whose pane showed last: a pane that goes
  // back in keeps its toolbar active, or a lone button would lose its text.
  if (bShow) m_pAutoHideToolBar->SetActiveInGroup(TRUE);
}
