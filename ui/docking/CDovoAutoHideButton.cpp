#include "ui/docking/CDovoAutoHideButton.h"

#include <algorithm>

#include "ui/docking/CDovoAutoHideToolBar.h"
#include "ui/docking/CDovoDockBarRow.h"
#include "ui/docking/CDovoDockingControlBar.h"
#include "ui/foundation/CDovoGlobalData.h"
#include "ui/looks/core/CDovoVisualManager.h"

namespace {

// Icon and text side by side whatever the pane has: the look overlaps its
// buttons, or only the active button of a group shows its text.
BOOL IsFullStyle() {
  return CDovoVisualManager::GetInstance()->HasOverlappedAutoHideButtons() || CDovoAutoHideButton::m_showText;
}

}  // namespace

BOOL CDovoAutoHideButton::Create(CDovoAutoHideToolBar* pParentBar, CDovoDockingControlBar* pAutoHideWnd,
                                 DWORD dwAlignment) {
  m_pAutoHideToolBar = pParentBar;
  m_pAutoHideWindow = pAutoHideWnd;
  m_alignment = dwAlignment & CBRS_ALIGN_ANY;
  pAutoHideWnd->SetAutoHideParents(pParentBar, this);
  return TRUE;
}

CSize CDovoAutoHideButton::GetTextSize() const {
  if (m_pAutoHideWindow == nullptr || m_pAutoHideToolBar == nullptr) return CSize(0, 0);
  CString text;
  m_pAutoHideWindow->GetWindowText(text);
  if (text.IsEmpty()) return CSize(0, 0);
  CWindowDC dc(m_pAutoHideToolBar);
  CFont* old = dc.SelectObject(IsHorizontal() ? &dovoGlobalData.m_fontMain : &dovoGlobalData.m_fontVertDown);
  // Measured along the font's baseline; a vertical button turns it.
  CSize size = dc.GetTextExtent(text);
  dc.SelectObject(old);
  size += CSize(kMarginSize, kMarginSize);
  if (!IsHorizontal()) std::swap(size.cx, size.cy);
  return size;
}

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
  CSize size = horizontal ? CSize(base + (full ? icon.cx : 0) + text.cx + spacing, base + std::max(text.cy, icon.cy))
                          : CSize(base + std::max(text.cx, icon.cx), base + (full ? icon.cy : 0) + text.cy + spacing);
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
