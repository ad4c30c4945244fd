/*
 * Finds the element that a Tab or arrow key moves the focus to. FindNextFocusElement picks one of
 * three searches by key: Tab follows the order of the list, while the arrows go by the elements'
 * rectangles. Tab, Left and Right wrap round at an end unless a scroll is possible; Up and Down do
 * neither. A null result with a nonzero nScroll asks the caller to scroll, and with zero it leaves
 * the focus where it is.
 */
#include "ui/ribbon/RibbonFocusStep.h"

#include <algorithm>

#include "ui/ribbon/CDovoBaseRibbonElement.h"
#include "ui/ribbon/CDovoRibbonTab.h"

namespace {

// How far a probe moves between two looks.
constexpr int kProbeStep = 5;

using Elements = std::vector<CDovoBaseRibbonElement*>;

BOOL CanTakeFocus(const CDovoBaseRibbonElement& element) {
  return element.IsTabStop() && !element.GetRect().IsRectEmpty();
}

BOOL IsTab(const CDovoBaseRibbonElement* element) { return dynamic_cast<const CDovoRibbonTab*>(element) != nullptr; }

// An end of the area: scroll when an arrow is shown, else -2 stays 0 and the caller wraps.
int ScrollAtEnd(BOOL bForward, BOOL bCanScrollLeft, BOOL bCanScrollRight) {
  // Forward with the right arrow shown gives 1; with just the left one shown, -2 jumps back to the
  // first element; with neither, 0.
  if (bForward) return bCanScrollRight ? 1 : (bCanScrollLeft ? -2 : 0);
  return bCanScrollLeft ? -1 : (bCanScrollRight ? 2 : 0);
}

CDovoBaseRibbonElement* StepByTab(const Elements& list, size_t index, BOOL bCanScrollLeft, BOOL bCanScrollRight,
                                  int& nScroll) {
  // The high bit tells whether Shift is down at this moment.
  const BOOL forward = (::GetAsyncKeyState(VK_SHIFT) & 0x8000) == 0;
  CDovoBaseRibbonElement* current = list[index];
  // Tab leaves the row of tabs rather than walking along it.
  const BOOL fromTab = IsTab(current);
  const auto count = static_cast<int>(list.size());
  int i = static_cast<int>(index);
  for (int walked = 0; walked < count; ++walked) {
    i += forward ? 1 : -1;
    if (i < 0 || i >= count) {
      nScroll = ScrollAtEnd(forward, bCanScrollLeft, bCanScrollRight);
      if (nScroll != 0) return nullptr;
      // Nothing to scroll, so the walk goes on from the other end: in a list of 5, forward from
      // index 4 leads to 0.
      i = forward ? 0 : count - 1;
    }
    CDovoBaseRibbonElement* element = list[static_cast<size_t>(i)];
    // Back at the start after a full round, so no other element can take the focus.
    if (element == current) return nullptr;
    if ((fromTab && IsTab(element)) || !CanTakeFocus(*element)) continue;
    return element;
  }
  return nullptr;
}

CDovoBaseRibbonElement* StepSideways(const Elements& list, const CRect& area, const CDovoBaseRibbonElement& current,
                                     BOOL bRight, BOOL bCanScrollLeft, BOOL bCanScrollRight, int& nScroll) {
  const CRect rect = current.GetRect();
  CRect probe(0, rect.top, kProbeStep, rect.bottom);
  // A small or stretching element looks only at the middle of its height.
  if (current.IsCompactMode() || current.CanStretchVertically()) probe.DeflateRect(0, rect.Height() / 3);
  // The probe starts one pixel clear of the element: for one from 100 to 150 it begins at 151
  // going right, or covers 94 to 98 going left.
  int x = bRight ? rect.right + 1 : rect.left - kProbeStep - 1;
  BOOL wrapped = FALSE;
  for (;;) {
    if (bRight ? x >= area.right : x + kProbeStep <= area.left) {
      nScroll = ScrollAtEnd(bRight, bCanScrollLeft, bCanScrollRight);
      // A second run off the end stops the loop even if the probe never met the current element
      // again.
      if (nScroll != 0 || wrapped) return nullptr;
      wrapped = TRUE;
      x = bRight ? area.left : area.right - kProbeStep;
    }
    // After wrapping, touching the current element means the whole row has been searched; without
    // this the element could be found as its own neighbour.
    if (wrapped && x + kProbeStep > rect.left && x < rect.right) return nullptr;
    probe.MoveToX(x);
    // When the probe touches several elements at once, the first in list order wins.
    for (CDovoBaseRibbonElement* element : list) {
      CRect overlap;
      if (element->IsTabStop() && overlap.IntersectRect(element->GetRect(), probe)) return element;
    }
    x += bRight ? kProbeStep : -kProbeStep;
  }
}

// Only the first element containing the point counts: if that one is no tab stop, a later one
// under the same point is not tried.
CDovoBaseRibbonElement* TabStopAt(const Elements& list, CPoint point) {
  const auto found = std::find_if(list.begin(), list.end(), [point](const CDovoBaseRibbonElement* element) {
    return element->GetRect().PtInRect(point);
  });
  return found != list.end() && (*found)->IsTabStop() ? *found : nullptr;
}

CDovoBaseRibbonElement* StepVertically(const Elements& list, const CRect& area, const CDovoBaseRibbonElement& current,
                                       BOOL bDown) {
  const CRect rect = current.GetRect();
  const CPoint centre = rect.CenterPoint();
  // Each round looks along two columns at the same distance from the centre: for a centre of 200,
  // first 200, then 195 and 205. An element straight ahead thus wins over a nearer one to the
  // side.
  for (int shift = 0;; shift += kProbeStep) {
    const int left = centre.x - shift;
    const int right = centre.x + shift;
    // The search gives up when both columns have left the area, not when one has.
    if (left < area.left && right >= area.right) return nullptr;
    for (int y = bDown ? rect.bottom + 1 : rect.top - 1; bDown ? y < area.bottom : y >= area.top;
         y += bDown ? kProbeStep : -kProbeStep) {
      CDovoBaseRibbonElement* found = TabStopAt(list, CPoint(left, y));
      if (found == nullptr) found = TabStopAt(list, CPoint(right, y));
      if (found != nullptr && found != &current) return found;
    }
  }
}

}  // namespace

CDovoBaseRibbonElement* FindNextFocusElement(UINT nKey, const Elements& arElements, const CRect& rectArea,
                                             CDovoBaseRibbonElement* pCurrent, BOOL bCanScrollLeft,
                                             BOOL bCanScrollRight, int& nScroll) {
  // Cleared first, so the paths that never scroll also leave a defined value.
  nScroll = 0;
  const auto found = std::find(arElements.begin(), arElements.end(), pCurrent);
  if (pCurrent == nullptr || found == arElements.end()) return nullptr;
  switch (nKey) {
    case VK_TAB:
      return StepByTab(arElements, static_cast<size_t>(found - arElements.begin()), bCanScrollLeft, bCanScrollRight,
                       nScroll);
    case VK_LEFT:
    case VK_RIGHT:
      return StepSideways(arElements, rectArea, *pCurrent, nKey == VK_RIGHT, bCanScrollLeft, bCanScrollRight, nScroll);
    case VK_UP:
    case VK_DOWN:
      return StepVertically(arElements, rectArea, *pCurrent, nKey == VK_DOWN);
    default:
      return nullptr;
  }
}
