#include "ui/docking/CDovoAutoHideDockBar.h"
#include "ui/docking/CDovoDockManager.h"

namespace {

// One corner where the strip A meets a strip B of the other orientation:
// when the edges named meet, one strip's end moves out of the other's way.
struct Corner {
  DWORD sideA;
  DWORD sideB;
  // The edges that touch at the corner.
  LONG CRect::*edgeOfA;
  LONG CRect::*edgeOfB;
  // Which strip's offset changes, which end, and by whose thickness.
  bool offsetOfB;
  bool startOffset;
};

constexpr Corner kCorners[] = {
    {CBRS_ALIGN_LEFT, CBRS_ALIGN_TOP, &CRect::top, &CRect::bottom, true, true},
    {CBRS_ALIGN_LEFT, CBRS_ALIGN_TOP, &CRect::right, &CRect::left, false, true},
    {CBRS_ALIGN_TOP, CBRS_ALIGN_RIGHT, &CRect::right, &CRect::left, true, true},
    {CBRS_ALIGN_TOP, CBRS_ALIGN_RIGHT, &CRect::bottom, &CRect::top, false, false},
    {CBRS_ALIGN_RIGHT, CBRS_ALIGN_BOTTOM, &CRect::bottom, &CRect::top, true, false},
    {CBRS_ALIGN_RIGHT, CBRS_ALIGN_BOTTOM, &CRect::left, &CRect::right, false, false},
    {CBRS_ALIGN_LEFT, CBRS_ALIGN_BOTTOM, &CRect::bottom, &CRect::top, true, true},
    {CBRS_ALIGN_LEFT, CBRS_ALIGN_BOTTOM, &CRect::right, &CRect::left, false, false},
};

// The strip's thickness: a horizontal strip's height, a vertical one's width.
int Thickness(const CDovoAutoHideDockBar& bar, const CRect& rect) {
  return bar.IsHorizontal() ? rect.Height() : rect.Width();
}

void SetOffset(CDovoAutoHideDockBar& bar, bool start, int offset) {
  if (start) {
    bar.SetOffsetStart(offset);
  } else {
    bar.SetOffsetEnd(offset);
  }
}

}  // namespace

void CDovoDockManager::CalcAutoHideDockBarOffsets(CDovoAutoHideDockBar* pBar) {
  CRect rectA;
  pBar->GetWindowRect(rectA);
  for (POSITION position = m_lstControlBars.GetHeadPosition(); position != nullptr;) {
    auto* other = dynamic_cast<CDovoAutoHideDockBar*>(m_lstControlBars.GetNext(position));
    if (other == nullptr || other == pBar || other->IsHorizontal() == pBar->IsHorizontal()) continue;
    CRect rectB;
    other->GetWindowRect(rectB);
    if (rectB.IsRectEmpty()) continue;
    for (const Corner& corner : kCorners) {
      if (pBar->GetCurrentAlignment() != corner.sideA || other->GetCurrentAlignment() != corner.sideB) continue;
      if (rectA.*corner.edgeOfA != rectB.*corner.edgeOfB) continue;
      if (corner.offsetOfB) {
        SetOffset(*other, corner.startOffset, Thickness(*pBar, rectA));
      } else {
        SetOffset(*pBar, corner.startOffset, Thickness(*other, rectB));
      }
    }
  }
}
