/*
 * Builds a popup cut to the shape of two arrows and centres it on a drop point. Create sets the
 * shape once for a given header height, and ShowAt only moves and shows the window.
 */
#include "ui/grid/CDovoHeaderItemDropWnd.h"

#include "ui/foundation/CDovoGlobalData.h"

BEGIN_MESSAGE_MAP(CDovoHeaderItemDropWnd, CWnd)
ON_WM_ERASEBKGND()
END_MESSAGE_MAP()

BOOL CDovoHeaderItemDropWnd::Create(int headerHeight) {
  const int height = headerHeight + kArrowsHeight;
  const CString windowClass = dovoGlobalData.RegisterWindowClass(L"DovoHeaderItemDrag");
  if (!CreateEx(WS_EX_TOOLWINDOW | WS_EX_TOPMOST, windowClass, L"", WS_POPUP | WS_DISABLED, CRect(0, 0, kWidth, height),
                nullptr, 0)) {
    return FALSE;
  }
  // With a header height of 20 the window is 38 high: the upper arrow ends at y 9 and the lower
  // one begins at y 28.
  POINT down[] = {{3, 0}, {3, 4}, {0, 4}, {5, 9}, {5, 8}, {9, 4}, {6, 4}, {6, 0}};
  POINT up[] = {{3, height},     {3, height - 4}, {-1, height - 4}, {5, height - 10},
                {5, height - 9}, {9, height - 4}, {6, height - 4},  {6, height}};
  CRgn top;
  CRgn bottom;
  CRgn arrows;
  top.CreatePolygonRgn(down, 8, ALTERNATE);
  bottom.CreatePolygonRgn(up, 8, ALTERNATE);
  // CombineRgn needs an existing region to write its result into.
  arrows.CreateRectRgn(0, 0, 0, 0);
  arrows.CombineRgn(&top, &bottom, RGN_OR);
  // The window owns the region from here on.
  SetWindowRgn(static_cast<HRGN>(arrows.Detach()), FALSE);
  return TRUE;
}

void CDovoHeaderItemDropWnd::ShowAt(int x, int y) {
  CRect rect;
  GetWindowRect(rect);
  SetWindowPos(&CWnd::wndTopMost, x - rect.Width() / 2, y - rect.Height() / 2, 0, 0,
               SWP_NOSIZE | SWP_SHOWWINDOW | SWP_NOACTIVATE);
}

BOOL CDovoHeaderItemDropWnd::OnEraseBkgnd(CDC* pDC) {
  CRect rect;
  GetClientRect(rect);
  // The window region clips this fill to the arrows.
  pDC->FillSolidRect(rect, RGB(255, 0, 0));
  return TRUE;
}

void CDovoHeaderItemDropWnd::PostNcDestroy() { delete this; }
