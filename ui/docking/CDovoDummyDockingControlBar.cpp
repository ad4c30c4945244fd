/*
 * Makes a hidden pane window that leaves the pixels beneath it alone: WM_PAINT only validates, and
 * WM_ERASEBKGND is answered without erasing.
 */
#include "ui/docking/CDovoDummyDockingControlBar.h"
#include "ui/docking/DovoTabbedStyle.h"

BEGIN_MESSAGE_MAP(CDovoDummyDockingControlBar, CDovoDockingControlBar)
ON_WM_PAINT()
ON_WM_ERASEBKGND()
END_MESSAGE_MAP()

BOOL CDovoDummyDockingControlBar::CreatePlaceholder(CWnd* parent) {
  constexpr UINT kPlaceholderId = static_cast<UINT>(-2);
  constexpr DWORD kLibraryStyle = DOVO_CBRS_FLOAT | DOVO_CBRS_AUTOHIDE | DOVO_CBRS_RESIZE | DOVO_CBRS_CLOSE;
  // WS_CHILD without WS_VISIBLE means the window starts hidden, with an empty rectangle.
  return CreateEx(0, L"", parent, CRect(), FALSE, kPlaceholderId, WS_CHILD, kDovoTabbedStyleTabs, kLibraryStyle);
}

void CDovoDummyDockingControlBar::OnPaint() {
  // Validates the update region and draws nothing.
  CPaintDC dc(this);
}

BOOL CDovoDummyDockingControlBar::OnEraseBkgnd(CDC* /*pDC*/) { return FALSE; }
