/*
 * Paints the tab of an auto-hide toolbar from back to front: background, border, icon, then text.
 * One content rectangle carries the layout, shrinking by border, margin and the look's outer
 * extra, and then losing at its start whatever the icon took, so the text gets the rest.
 * Horizontal and vertical strips share the code by choosing which axis counts as the length.
 */
#include "ui/docking/CDovoAutoHideButton.h"
#include "ui/docking/CDovoDockingControlBar.h"
#include "ui/foundation/CDovoGlobalData.h"
#include "ui/foundation/CDovoGlobalUtils.h"
#include "ui/looks/core/CDovoVisualManager.h"

namespace {

// Gap between icon and text as drawn when they always stand side by side.
constexpr int kDrawnTextGapHorizontal = 5;
constexpr int kDrawnTextGapVertical = 7;

// A border on every side but the one against the frame edge.
CRect BorderWidths(DWORD alignment) {
  // In left, top, right, bottom order this is the border for a top strip, with no line at the top;
  // the other edges turn it.
  CRect widths(CDovoAutoHideButton::kBorderSize, 0, CDovoAutoHideButton::kBorderSize, CDovoAutoHideButton::kBorderSize);
  switch (alignment) {
    case CBRS_ALIGN_LEFT:
      CDovoGlobalUtils::FlipRect(widths, -90);
      break;
    case CBRS_ALIGN_RIGHT:
      CDovoGlobalUtils::FlipRect(widths, 90);
      break;
    case CBRS_ALIGN_BOTTOM:
      CDovoGlobalUtils::FlipRect(widths, 180);
      break;
    default:
      break;
  }
  return widths;
}

// The side of the content that faces the frame edge moves inward.
void InsetOuterEdge(CRect& content, DWORD alignment, int amount) {
  switch (alignment) {
    case CBRS_ALIGN_LEFT:
      content.left += amount;
      break;
    case CBRS_ALIGN_RIGHT:
      content.right -= amount;
      break;
    case CBRS_ALIGN_BOTTOM:
      content.bottom -= amount;
      break;
    default:
      content.top += amount;
      break;
  }
}

}  // namespace

void CDovoAutoHideButton::OnDraw(CDC* pDC) {
  const BOOL full = IsFullStyle();
  const BOOL horizontal = IsHorizontal();
  const int textGap = !full ? kTextMargin : horizontal ? kDrawnTextGapHorizontal : kDrawnTextGapVertical;
  // Recomputed at each drawing because the pane's text, the group's active toolbar and the row's
  // thickness can change after Create.
  m_rect = CRect(CPoint(0, 0), GetSize(FALSE));
  const CRect borders = BorderWidths(m_alignment);
  OnFillBackground(pDC, m_rect);
  OnDrawBorder(pDC, m_rect, borders);
  if (m_pAutoHideWindow == nullptr) return;

  CRect content = m_rect;
  if (!full) content.DeflateRect(borders.left, borders.top, borders.right, borders.bottom);
  content.DeflateRect(kMarginSize, kMarginSize);
  const int extra = ExtraSize();
  if (extra > 0) InsetOuterEdge(content, m_alignment, extra);

  HICON icon = m_pAutoHideWindow->GetBarIcon(FALSE);
  // A reference into content, so advancing it past the icon also moves the start of the text
  // rectangle.
  LONG& start = horizontal ? content.left : content.top;
  if (icon == nullptr && !full) {
    start += kMarginSize;
  } else {
    const CSize iconSize = dovoGlobalData.m_smallIconSize;
    CPoint corner = horizontal ? CPoint(content.left, content.top + (content.Height() - iconSize.cy) / 2)
                               : CPoint(content.left + (content.Width() - iconSize.cx) / 2, content.top);
    // Tab-shaped buttons keep the icon clear of their slanted start.
    const int offset = full && !m_showText ? 1 + (horizontal ? content.Height() : content.Width()) / 2 : 0;
    (horizontal ? corner.x : corner.y) += offset;
    if (icon != nullptr) {
      ::DrawIconEx(pDC->GetSafeHdc(), corner.x, corner.y, icon, iconSize.cx, iconSize.cy, 0, nullptr, DI_NORMAL);
    } else {
      CDovoVisualManager::GetInstance()->OnDrawDefaultRibbonImage(pDC, CRect(corner, iconSize), FALSE, FALSE, FALSE);
    }
    // On a horizontal tab-shaped button with content 20 high and a 16-pixel icon, the offset is 1
    // + 10 = 11, and the text area starts 16 + 11 + 5 = 32 pixels further on.
    start += (horizontal ? iconSize.cx : iconSize.cy) + offset + textGap;
  }

  CString text;
  m_pAutoHideWindow->GetWindowText(text);
  if (text.IsEmpty() || (m_showText && !IsActiveInGroup())) return;
  CDovoVisualManager* look = CDovoVisualManager::GetInstance();
  if (look->IsCaptionTextUpperCase()) text.MakeUpper();
  const int oldMode = pDC->SetBkMode(TRANSPARENT);
  const COLORREF oldColour = pDC->SetTextColor(look->GetAutoHideButtonTextColor(this));
  CFont* oldFont = pDC->SelectObject(horizontal ? &dovoGlobalData.m_fontMain : &dovoGlobalData.m_fontVertDown);
  if (horizontal) {
    pDC->DrawText(text, content, DT_SINGLELINE | DT_VCENTER | DT_CENTER);
  } else {
    // The turned text runs down from its origin and stands to its left.
    TEXTMETRIC metrics = {};
    pDC->GetTextMetrics(&metrics);
    // With a content width of 20 and a font height of 13, x is (7 + 1) / 2 = 4 pixels left of the
    // right edge; the text takes the 13 to its left and leaves 3.
    const int x = content.right - ((content.Width() - metrics.tmHeight) + 1) / 2;
    CRect origin(x, content.top, content.right, content.bottom);
    // The rectangle covers only the strip right of the origin, so clipping to it would cut off the
    // text.
    pDC->DrawText(text, origin, DT_SINGLELINE | DT_NOCLIP);
  }
  pDC->SelectObject(oldFont);
  pDC->SetTextColor(oldColour);
  pDC->SetBkMode(oldMode);
}
