#pragma once
#include <afxwin.h>

#include <vector>

class CDovoBaseRibbonElement;

// Where a key moves the keyboard focus from pCurrent among the elements shown
// in rectArea; null when it stays. Tab walks the list (backwards with Shift),
// the arrows go to the nearest element in their direction. Running off a
// scrollable end asks for a scroll in nScroll instead: -1 or 1 one step left
// or right, -2 or 2 a jump to the first or last element.
CDovoBaseRibbonElement* FindNextFocusElement(UINT nKey, const std::vector<CDovoBaseRibbonElement*>& arElements,
                                             const CRect& rectArea, CDovoBaseRibbonElement* pCurrent,
                                             BOOL bCanScrollLeft, BOOL bCanScrollRight, int& nScroll);
