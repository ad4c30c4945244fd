/*
 * Draws the channel, thumb, tics and selection pointers of a slider. IsTrackThemeUsable decides
 * whether the channel and thumb come from the trackbar theme or are drawn by hand; tics and
 * pointers don't use the theme. OnDrawSliderChannel paints the selection range after the channel,
 * so that it lies on top. The slider pointer may be null in the channel and tic methods, and the
 * thumb and pointer methods ignore it.
 */
#include <vssym32.h>

#include <algorithm>

#include "ui/controls/CDovoSliderCtrl.h"
#include "ui/foundation/CDovoDrawManager.h"
#include "ui/looks/classic/ClassicFrame.h"
#include "ui/looks/core/CDovoVisualManager.h"

namespace {

const COLORREF kNoColor = static_cast<COLORREF>(-1);

BOOL IsWindowDisabled(CWnd* pWnd) {
  // A null slider, or one without a window, counts as enabled.
  return pWnd != nullptr && pWnd->GetSafeHwnd() != nullptr && !pWnd->IsWindowEnabled();
}

// The trackbar theme part of a thumb with tics on the given sides.
int ThumbPart(BOOL bVertical, BOOL bLeftTop, BOOL bRightBottom) {
  if (bLeftTop && bRightBottom) {
    return bVertical ? TKP_THUMBVERT : TKP_THUMB;
  }
  if (bLeftTop) {
    return bVertical ? TKP_THUMBLEFT : TKP_THUMBTOP;
  }
  // Also reached when neither side is given, so such a thumb is drawn as if its tics were at the
  // right or bottom.
  return bVertical ? TKP_THUMBRIGHT : TKP_THUMBBOTTOM;
}

// Disabled wins over pressed, and pressed over highlighted.
int ThumbState(BOOL bHighlighted, BOOL bPressed, BOOL bDisabled) {
  if (bDisabled) {
    return TUS_DISABLED;
  }
  if (bPressed) {
    return TUS_PRESSED;
  }
  return bHighlighted ? TUS_HOT : TUS_NORMAL;
}

// The slider's selection range, inside the channel's lines.
void DrawSliderSelection(CDC* pDC, CDovoSliderCtrl* pSlider, BOOL bVertical, const CRect& channel, BOOL bDrawOnGlass) {
  // The window handle is tested before GetStyle, which needs a live window. A null slider has no
  // range to show.
  if (pSlider == nullptr || pSlider->GetSafeHwnd() == nullptr || (pSlider->GetStyle() & TBS_ENABLESELRANGE) == 0) {
    return;
  }
  CRect selection;
  pSlider->GetSelectionRect(selection);
  if (selection.IsRectEmpty()) return;
  // Trims the range across the channel's direction, so that the channel's long lines stay visible
  // beside it.
  if (bVertical) {
    selection.DeflateRect(1, 0);
  } else {
    selection.DeflateRect(0, 1);
  }
  // Holds the range between the channel's left and right lines: in a channel from 10 to 110, a
  // range from 5 to 120 becomes 11 to 109.
  selection.left = std::max(selection.left, channel.left + 1);
  selection.right = std::min(selection.right, channel.right - 1);
  if (bDrawOnGlass) {
    CDovoDrawManager(*pDC).DrawRect(selection, dovoGlobalData.m_colorSelection, kNoColor);
  } else {
    pDC->FillRect(selection, &dovoGlobalData.m_brushSelection);
  }
}

}  // namespace

// Colour depths of 8 bits or fewer and both high contrast schemes do without the theme even when
// it is loaded, so the hand-drawn branches must work for them.
BOOL CDovoVisualManager::IsTrackThemeUsable() const {
  return m_hThemeTrack != nullptr && dovoGlobalData.m_bitsPerPixel > 8 && !dovoGlobalData.m_highContrastBlack &&
         !dovoGlobalData.m_highContrastWhite;
}

void CDovoVisualManager::OnDrawSliderChannel(CDC* pDC, CDovoSliderCtrl* pSlider, BOOL bVertical, CRect rect,
                                             BOOL bDrawOnGlass) {
  // The platform's channel can be too thin to show both of its lines.
  if (bVertical && rect.Width() < 3) {
    // A width of 2 becomes 3, leaving a pixel between the lines. The selection is later held
    // inside this widened rectangle, not the caller's.
    rect.right++;
  } else if (!bVertical && rect.Height() < 3) {
    rect.bottom++;
  }
  if (IsTrackThemeUsable()) {
    DrawThemePart(m_hThemeTrack, pDC, bVertical ? TKP_TRACKVERT : TKP_TRACK, TRS_NORMAL, rect);
  } else if (bDrawOnGlass) {
    CDovoDrawManager(*pDC).DrawRect(rect, kNoColor, dovoGlobalData.m_colorBarShadow);
  } else {
    DrawClassicFrame(pDC, rect, dovoGlobalData.m_colorBarShadow, dovoGlobalData.m_colorBarHighlight);
  }
  DrawSliderSelection(pDC, pSlider, bVertical, rect, bDrawOnGlass);
}

void CDovoVisualManager::OnDrawSliderThumb(CDC* pDC, CDovoSliderCtrl* /*pSlider*/, CRect rect, BOOL bHighlighted,
                                           BOOL bPressed, BOOL bDisabled, BOOL bVertical, BOOL bLeftTop,
                                           BOOL bRightBottom, BOOL /*bDrawOnGlass*/) {
  if (IsTrackThemeUsable()) {
    DrawThemePart(m_hThemeTrack, pDC, ThumbPart(bVertical, bLeftTop, bRightBottom),
                  ThumbState(bHighlighted, bPressed, bDisabled), rect);
    return;
  }
  const CDovoGlobalData& data = dovoGlobalData;
  const COLORREF clrLine = bDisabled ? data.m_colorBarShadow : data.m_colorBarDarkShadow;
  // Highlighted and pressed share one fill; disabled overrides both.
  const COLORREF clrFill = (bDisabled || !(bHighlighted || bPressed)) ? data.m_colorBarFace : data.m_colorBarHighlight;
  // The same on glass: the draw manager keeps alpha. A thumb twice as long as it is thick, around the middle of its
  // cell.
  if (bVertical) {
    // A cell 30 wide and 10 high shrinks to 2 to 28 by 1 to 9. Its middle is 15 and its height 8,
    // so the thumb spans 7 to 23: 16 long and 8 thick.
    rect.DeflateRect(2, 1);
    const int center = (rect.left + rect.right) / 2;
    const int half = rect.Height();
    rect.left = center - half;
    rect.right = center + half;
  } else {
    // The same with the axes exchanged. The length comes from the thickness alone, so a cell that
    // is too short doesn't shorten the thumb.
    rect.DeflateRect(1, 2);
    const int center = (rect.top + rect.bottom) / 2;
    const int half = rect.Width();
    rect.top = center - half;
    rect.bottom = center + half;
  }
  CDovoDrawManager(*pDC).DrawRect(rect, clrFill, clrLine);
}

void CDovoVisualManager::OnDrawSliderTic(CDC* pDC, CDovoSliderCtrl* pSlider, CRect rect, BOOL /*bVertical*/,
                                         BOOL /*bLeftTop*/, BOOL bDrawOnGlass) {
  const CDovoGlobalData& data = dovoGlobalData;
  const BOOL bDisabled = IsWindowDisabled(pSlider);
  COLORREF clrLine = bDisabled ? data.m_colorGrayText : m_clrBarShadowCopy;
  if (bDrawOnGlass) {
    clrLine = bDisabled ? data.m_colorShadow : data.m_colorDarkShadow;
  }
  CDovoDrawManager(*pDC).DrawRect(rect, kNoColor, clrLine);
}

void CDovoVisualManager::OnDrawSliderPointer(CDC* pDC, CDovoSliderCtrl* /*pSlider*/, CRect rect, BOOL bFirst,
                                             BOOL /*bVertical*/, BOOL bLeftTop, BOOL bDrawOnGlass) {
  if (bDrawOnGlass) {
    // On glass the pointer is a plain filled rectangle, and bFirst and bLeftTop have no effect.
    CDovoDrawManager(*pDC).DrawRect(rect, m_clrBarTextCopy, kNoColor);
    return;
  }
  // A right triangle whose right angle points at the selection's edge.
  POINT points[3];
  // The first pointer has its right angle on the right side, the other one on the left; bLeftTop
  // puts it at the top instead of the bottom.
  if (bLeftTop) {
    points[0] = {rect.left, rect.top};
    points[1] = {rect.right, rect.top};
    points[2] = bFirst ? POINT{rect.right, rect.bottom} : POINT{rect.left, rect.bottom};
  } else if (bFirst) {
    // With no pen, Polygon paints only the interior and loses the pixels an outline would add. The
    // points moved out by one in these two lower cases enlarge the triangle.
    points[0] = {rect.right, rect.top - 1};
    points[1] = {rect.right, rect.bottom};
    points[2] = {rect.left - 1, rect.bottom};
  } else {
    points[0] = {rect.left, rect.top - 1};
    points[1] = {rect.right + 1, rect.bottom};
    points[2] = {rect.left, rect.bottom};
  }
  CBrush brush(m_clrBarTextCopy);
  CBrush* pOldBrush = pDC->SelectObject(&brush);
  CGdiObject* pOldPen = pDC->SelectStockObject(NULL_PEN);
  pDC->Polygon(points, 3);
  // Both old objects go back before the local brush is destroyed, since GDI can't delete a brush
  // that is still selected.
  pDC->SelectObject(pOldPen);
  pDC->SelectObject(pOldBrush);
}
