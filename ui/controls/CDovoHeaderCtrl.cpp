/*
 * Keeps the state behind a header's drawing: a sort mark per column, the item under the mouse, the
 * pressed button and the font. The mouse handlers lead to SetHighlightedItem, which repaints at
 * once but only on a change. OnPaint and OnPrintClient both hand their DC to OnDraw.
 */
#include "ui/controls/CDovoHeaderCtrl.h"

#include "ui/foundation/DovoRegisteredMessages.h"
#include "ui/menus/DovoTrackMouseLeave.h"

IMPLEMENT_DYNAMIC(CDovoHeaderCtrl, CHeaderCtrl)

BEGIN_MESSAGE_MAP(CDovoHeaderCtrl, CHeaderCtrl)
ON_WM_ERASEBKGND()
ON_WM_PAINT()
ON_WM_LBUTTONDOWN()
ON_WM_LBUTTONUP()
ON_WM_MOUSEMOVE()
ON_WM_CANCELMODE()
ON_WM_CREATE()
ON_WM_MOUSELEAVE()
ON_MESSAGE(WM_SETFONT, OnSetFont)
ON_REGISTERED_MESSAGE(DOVO_WM_ONSETCONTROLVMMODE, OnSetControlVMMode)
ON_MESSAGE(WM_PRINTCLIENT, OnPrintClient)
END_MESSAGE_MAP()

void CDovoHeaderCtrl::SetSortColumn(int iColumn, BOOL bIsAscending, BOOL bAdd) {
  if (iColumn < 0) {
    m_mapColumnsStatus.clear();
    return;
  }
  // With several sort columns allowed and column 2 ascending, adding column 5 descending leaves
  // {2: 1, 5: -1}; without bAdd only {5: -1} remains.
  if (!bAdd || !m_bMultipleSort) m_mapColumnsStatus.clear();
  m_mapColumnsStatus[iColumn] = bIsAscending ? 1 : -1;
  if (GetSafeHwnd() != nullptr) RedrawNow();
}

int CDovoHeaderCtrl::GetColumnState(int iColumn) const {
  const auto found = m_mapColumnsStatus.find(iColumn);
  return found == m_mapColumnsStatus.end() ? 0 : found->second;
}

void CDovoHeaderCtrl::PreSubclassWindow() {
  // A header attached to an existing window gets no WM_CREATE, so the check is made here as well
  // as in OnCreate.
  DetermineDialogControl();
  CHeaderCtrl::PreSubclassWindow();
}

void CDovoHeaderCtrl::DetermineDialogControl() {
  m_bIsDlgControl = FALSE;
  // The whole parent chain counts: a header in a list control that sits in a dialog is a dialog
  // control too.
  for (CWnd* ancestor = GetParent(); ancestor != nullptr && !m_bIsDlgControl; ancestor = ancestor->GetParent()) {
    m_bIsDlgControl = ancestor->IsKindOf(RUNTIME_CLASS(CDialog));
  }
}

void CDovoHeaderCtrl::RedrawNow() { RedrawWindow(nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW); }

int CDovoHeaderCtrl::ItemAt(CPoint point) {
  HDHITTESTINFO hit = {};
  hit.pt = point;
  HitTest(&hit);
  // Over a divider the hit test reports a different flag, so the result is -1 and no item becomes
  // hot.
  return (hit.flags & HHT_ONHEADER) != 0 ? hit.iItem : -1;
}

void CDovoHeaderCtrl::SetHighlightedItem(int iItem) {
  if (iItem == m_nHighlightedItem) return;
  m_nHighlightedItem = iItem;
  RedrawNow();
}

BOOL CDovoHeaderCtrl::OnEraseBkgnd(CDC* /*pDC*/) { return TRUE; }

void CDovoHeaderCtrl::OnPaint() {
  CPaintDC dc(this);
  OnDraw(&dc);
}

void CDovoHeaderCtrl::OnLButtonDown(UINT nFlags, CPoint point) {
  // Set before the base call, so that a repaint it causes already finds the pressed state.
  m_bIsMousePressed = TRUE;
  CHeaderCtrl::OnLButtonDown(nFlags, point);
}

void CDovoHeaderCtrl::OnLButtonUp(UINT nFlags, CPoint point) {
  m_bIsMousePressed = FALSE;
  CHeaderCtrl::OnLButtonUp(nFlags, point);
}

// A drag keeps the item it started on hot until the button is released.
void CDovoHeaderCtrl::OnMouseMove(UINT nFlags, CPoint point) {
  if ((nFlags & MK_LBUTTON) == 0) {
    const int iItem = ItemAt(point);
    // A TME_LEAVE request ends once WM_MOUSELEAVE has been sent. OnMouseLeave therefore clears
    // m_bTracked, and the next move asks again.
    if (!m_bTracked) {
      TRACKMOUSEEVENT track = {sizeof(TRACKMOUSEEVENT), TME_LEAVE, GetSafeHwnd(), HOVER_DEFAULT};
      TrackMouseLeave(&track);
      m_bTracked = TRUE;
    }
    SetHighlightedItem(iItem);
  }
  CHeaderCtrl::OnMouseMove(nFlags, point);
}

void CDovoHeaderCtrl::OnCancelMode() {
  CHeaderCtrl::OnCancelMode();
  SetHighlightedItem(-1);
}

int CDovoHeaderCtrl::OnCreate(LPCREATESTRUCT lpCreateStruct) {
  if (CHeaderCtrl::OnCreate(lpCreateStruct) == -1) return -1;
  DetermineDialogControl();
  return 0;
}

void CDovoHeaderCtrl::OnMouseLeave() {
  m_bTracked = FALSE;
  SetHighlightedItem(-1);
}

LRESULT CDovoHeaderCtrl::OnSetFont(WPARAM wParam, LPARAM lParam) {
  m_hFont = reinterpret_cast<HFONT>(wParam);
  // The low word is the redraw flag of WM_SETFONT. The font is stored first, so the immediate
  // repaint can use it.
  if (LOWORD(lParam) != 0) {
    Invalidate();
    UpdateWindow();
  }
  return Default();
}

LRESULT CDovoHeaderCtrl::OnSetControlVMMode(WPARAM wParam, LPARAM /*lParam*/) {
  m_bVisualManagerStyle = static_cast<BOOL>(wParam);
  return 0;
}

LRESULT CDovoHeaderCtrl::OnPrintClient(WPARAM wParam, LPARAM lParam) {
  // During such a nested print the message goes to the default handler, since calling OnDraw would
  // restart the drawing from inside itself.
  if (m_bIsPrintingClient) {
    Default();
  } else if ((lParam & PRF_CLIENT) != 0) {
    OnDraw(CDC::FromHandle(reinterpret_cast<HDC>(wParam)));
  }
  return 0;
}
