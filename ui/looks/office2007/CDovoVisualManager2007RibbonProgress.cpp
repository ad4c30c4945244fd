#include <algorithm>
#include <cstdint>

#include "ui/looks/office2007/CDovoVisualManager2007.h"
#include "ui/ribbon/CDovoRibbonProgressBar.h"

namespace {

// The frame of an infinite bar's pattern; in 64 bits, since a range near
// the int limits would overflow the product.
int InfiniteFrame(const CDovoRibbonProgressBar& progress, int frames) {
  const std::int64_t span = static_cast<std::int64_t>(progress.GetRangeMax()) - progress.GetRangeMin() + 1;
  const std::int64_t done = static_cast<std::int64_t>(progress.GetPos()) - progress.GetRangeMin();
  const std::int64_t frame = frames * done / span;
  return static_cast<int>(std::max<std::int64_t>(0, std::min<std::int64_t>(frame, frames - 1)));
}

CRect Deflated(const CRect& rect, const CRect& by) {
  CRect inner = rect;
  inner.DeflateRect(by.left, by.top, by.right, by.bottom);
  return inner;
}

}  // namespace

void CDovoVisualManager2007::OnDrawRibbonProgressBar(CDC* pDC, CDovoRibbonProgressBar* pProgress, CRect rectProgress,
                                                     CRect rectChunk, BOOL bInfiniteMode) {
  if (!CanDrawImage() || pProgress == nullptr) {
    CDovoVisualManager2003::OnDrawRibbonProgressBar(pDC, pProgress, rectProgress, rectChunk, bInfiniteMode);
    return;
  }
  const BOOL vertical = pProgress->IsVertical() && !pProgress->IsQATMode();
  CDovoControlRenderer& back = vertical ? m_ctrlRibbonProgressBackV : m_ctrlRibbonProgressBack;
  back.Draw(pDC, rectProgress, 0);
  const CRect inner = Deflated(rectProgress, back.GetParams().m_rectCorners);
  if (bInfiniteMode) {
    // An empty or reversed range has no pattern to show.
    if (pProgress->GetRangeMax() <= pProgress->GetRangeMin()) return;
    CDovoControlRenderer& pattern = vertical ? m_ctrlRibbonProgressInfinityV : m_ctrlRibbonProgressInfinity;
    pattern.Draw(pDC, inner, InfiniteFrame(*pProgress, pattern.GetFrameCount()));
    return;
  }
  CRect filled;
  filled.IntersectRect(rectChunk, inner);
  if (filled.IsRectEmpty() && pProgress->GetPos() == pProgress->GetRangeMin()) return;
  // Clipped in logical units, so a bar painted through a moved origin clips where it is drawn.
  const int saved = pDC->SaveDC();
  pDC->IntersectClipRect(inner);
  DrawProgressFill(pDC, vertical, inner, filled);
  pDC->RestoreDC(saved);
}

// The fill is one full-length piece ending at the progress edge, so the clip
// shows only what is done; the moving edge follows it until the bar is full.
void CDovoVisualManager2007::DrawProgressFill(CDC* pDC, BOOL vertical, const CRect& inner, CRect filled) {
  if (filled.IsRectEmpty()) {
    filled = inner;
    if (vertical) {
      filled.bottom = filled.top;
    } else {
      filled.right = filled.left;
    }
  } else if (vertical) {
    filled.bottom = inner.bottom + (filled.top - inner.top);
    m_ctrlRibbonProgressNormalV.Draw(pDC, filled, 0);
  } else {
    filled.left = filled.right + inner.left - inner.right;
    m_ctrlRibbonProgressNormal.Draw(pDC, filled, 0);
  }
  if (vertical && filled.top != inner.top) {
    const int height = m_ctrlRibbonProgressNormalExtV.GetParams().m_rectImage.Height();
    m_ctrlRibbonProgressNormalExtV.Draw(pDC, CRect(filled.left, filled.top - height, filled.right, filled.top), 0);
  } else if (!vertical && filled.right != inner.right) {
    const int width = m_ctrlRibbonProgressNormalExt.GetParams().m_rectImage.Width();
    m_ctrlRibbonProgressNormalExt.Draw(pDC, CRect(filled.right, filled.top, filled.right + width, filled.bottom), 0);
  }
}
