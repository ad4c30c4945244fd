/*
 * Draws the parts of a tab window that surround the tab labels: close and pin buttons, the resize
 * bar, the pointer line and the frame. The two button methods only pick a glyph number and pass it
 * to OnDrawTabButton, so highlight and pressed states are handled in one place. The pointer and
 * the frame first ask whether the tabs are on top, because a strip at the bottom mirrors their
 * vertical positions.
 */
#include "ui/foundation/CDovoDrawManager.h"
#include "ui/foundation/CDovoGlobalData.h"
#include "ui/frames/CDovoTabWnd.h"
#include "ui/looks/classic/ClassicFrame.h"
#include "ui/looks/classic/ClassicTabs.h"
#include "ui/looks/core/CDovoVisualManager.h"

namespace {

constexpr int kCloseGlyph = 5;
constexpr int kPinGlyph = 15;
constexpr int kPinnedGlyph = 16;

// Puts back both the pen and the current position, so a caller's own MoveTo and LineTo sequence is
// not disturbed. LineTo leaves out its end point: a line from x 0 to x 10 paints pixels 0 to 9.
void PenLine(CDC* pDC, CPen* pPen, int x1, int y1, int x2, int y2) {
  CPen* previous = pDC->SelectObject(pPen);
  const CPoint position = pDC->MoveTo(x1, y1);
  pDC->LineTo(x2, y2);
  pDC->MoveTo(position);
  pDC->SelectObject(previous);
}

}  // namespace

void CDovoVisualManager::OnDrawTabCloseButton(CDC* pDC, CRect rect, CDovoTabWnd* pTabWnd, BOOL bIsHighlighted,
                                              BOOL bIsPressed, BOOL bIsDisabled) {
  OnDrawTabButton(pDC, rect, pTabWnd, kCloseGlyph, bIsHighlighted, bIsPressed, bIsDisabled);
}

void CDovoVisualManager::OnDrawTabPinButton(CDC* pDC, CRect rect, CDovoTabWnd* pTabWnd, BOOL bIsPinned,
                                            BOOL bIsHighlighted, BOOL bIsPressed, BOOL bIsDisabled) {
  OnDrawTabButton(pDC, rect, pTabWnd, bIsPinned ? kPinnedGlyph : kPinGlyph, bIsHighlighted, bIsPressed, bIsDisabled);
}

void CDovoVisualManager::OnDrawTabResizeBar(CDC* pDC, CDovoTabWnd* /*pTabWnd*/, BOOL bIsVert, CRect rect,
                                            CBrush* pbrFace, CPen* pPen) {
  pDC->FillRect(rect, pbrFace);
  if (bIsVert) {
    PenLine(pDC, pPen, rect.left, rect.top, rect.left, rect.bottom);
  } else {
    PenLine(pDC, pPen, rect.left, rect.top, rect.right, rect.top);
  }
}

void CDovoVisualManager::OnDrawTabsPointer(CDC* pDC, CDovoTabWnd* pTabWnd, CRect rectTabsArea, int nPointerHeight,
                                           CRect rectActive) {
  const BOOL top = classic_tabs::IsTop(*pTabWnd);
  const int y = top ? rectTabsArea.bottom - nPointerHeight / 2 : rectTabsArea.top + nPointerHeight / 2;
  const COLORREF colour = GetTabAreaLineColor(pTabWnd);
  CDovoDrawManager draw(*pDC);
  // With no active tab rectangle there is nothing to point at, so the line runs unbroken across
  // the area.
  if (rectActive.IsRectEmpty()) {
    draw.DrawLine(rectTabsArea.left, y, rectTabsArea.right, y, colour);
    return;
  }
  const int c = rectActive.CenterPoint().x;
  const int fifth = nPointerHeight / 5;
  // For a height of 10, fifth is 2 and f is 4: the base line breaks from c - 4 to c + 3, and with
  // tabs on top the tip lies at y - 5.
  const int f = (nPointerHeight - fifth) / 2;
  const int x1 = c - f;
  const int x2 = c + nPointerHeight - f - fifth - 1;
  const int tip = top ? y - f - 1 : y + f + 1;
  draw.DrawLine(rectTabsArea.left, y, x1, y, colour);
  if ((pTabWnd->GetExStyle() & WS_EX_LAYOUTRTL) != 0) {
    draw.DrawLineAntialiased(x2, tip, c, y, colour);
    draw.DrawLineAntialiased(c, y, x1, tip, colour);
  } else {
    draw.DrawLineAntialiased(x1, y, c, tip, colour);
    draw.DrawLineAntialiased(c, tip, x2, y, colour);
  }
  draw.DrawLine(x2, y, rectTabsArea.right, y, colour);
}

void CDovoVisualManager::OnDrawTabFrame(CDC* pDC, CDovoTabWnd* pTabWnd, CRect rectFrame, COLORREF clrFrame,
                                        CPen* pPen) {
  DrawClassicFrame(pDC, rectFrame, clrFrame, clrFrame);
  if (pTabWnd->IsStyle4()) return;
  const int y = classic_tabs::IsTop(*pTabWnd) ? rectFrame.top : rectFrame.bottom - 1;
  int right = rectFrame.right - 1;
  if (!pTabWnd->IsFullFrameLine()) right -= pTabWnd->GetButtonsAreaWidth();
  // Repaints the frame edge on the tabs' side in pPen, so it must follow DrawClassicFrame. Unless
  // the full line is asked for, it stops short by the width of the buttons area.
  PenLine(pDC, pPen, rectFrame.left, y, right, y);
}

BOOL CDovoVisualManager::IsTabColorBar(CDovoTabWnd* pTabWnd, int iTab) {
  return pTabWnd->IsStyle8() && pTabWnd->GetTabBkColor(iTab) != classic_tabs::kNoColour;
}
