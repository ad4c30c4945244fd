/*
 * Paints both halves of an up-down control through the current look, while Default leaves stepping
 * and the buddy to the system. The mouse handlers turn the pointer position into four pressed and
 * hot flags, which GetDrawState packs into the state that OnDraw hands to the look. OnPaint
 * reaches OnDraw through a buffer, OnPrintClient directly on the caller's DC.
 */
#include "ui/controls/CDovoSpinButtonCtrl.h"

#include "ui/controls/CDovoDrawOnGlass.h"
#include "ui/foundation/CDovoDrawManager.h"
#include "ui/foundation/CDovoGlobalData.h"
#include "ui/foundation/CDovoMemDC.h"
#include "ui/foundation/CDovoToolBarImages.h"
#include "ui/looks/core/CDovoVisualManager.h"
#include "ui/menus/DovoTrackMouseLeave.h"

BEGIN_MESSAGE_MAP(CDovoSpinButtonCtrl, CDovoLookFlagsCtrl<CSpinButtonCtrl>)
ON_WM_PAINT()
ON_MESSAGE(WM_PRINTCLIENT, OnPrintClient)
ON_WM_ERASEBKGND()
ON_WM_LBUTTONDOWN()
ON_WM_LBUTTONUP()
ON_WM_CANCELMODE()
ON_WM_MOUSEMOVE()
ON_MESSAGE(WM_MOUSELEAVE, OnMouseLeave)
END_MESSAGE_MAP()

BOOL CDovoSpinButtonCtrl::IsInFirstHalf(CPoint point) const {
  CRect rect;
  GetClientRect(rect);
  // A captured mouse can report points outside the client area; those belong to neither half.
  if (!rect.PtInRect(point)) return FALSE;
  // The middle pixel goes to the right or lower half: in a client 40 wide, x = 20 is already in
  // the first half, while in one 20 high, y = 10 is in the second.
  if ((GetStyle() & UDS_HORZ) != 0) return point.x >= (rect.left + rect.right) / 2;
  return point.y < (rect.top + rect.bottom) / 2;
}

BOOL CDovoSpinButtonCtrl::IsInSecondHalf(CPoint point) const {
  CRect rect;
  GetClientRect(rect);
  // Defined as the rest of the client area, so a point inside is in exactly one half and both
  // flags cannot be set by the same point.
  return rect.PtInRect(point) && !IsInFirstHalf(point);
}

// The bits combine freely: an up half that is pressed and hot gives 1 + 4 = 5, and disabling the
// control adds 16.
int CDovoSpinButtonCtrl::GetDrawState() const {
  int state = 0;
  if (m_bIsButtonPressedUp) state |= kUpPressed;
  if (m_bIsButtonPressedDown) state |= kDownPressed;
  if (m_bIsButtonHighlightedUp) state |= kUpHot;
  if (m_bIsButtonHighlightedDown) state |= kDownHot;
  if (!IsWindowEnabled()) state |= kDisabled;
  return state;
}

// Only a spin sitting at the side of its buddy shares the buddy's frame; its
// halves then start inside that frame.
void CDovoSpinButtonCtrl::DrawBorder(CDC* pDC, CRect& rect, BOOL bOnGlass) {
  if (GetBuddy() == nullptr) return;
  if (!m_bOnGlass && !CDovoToolBarImages::IsDrawingOnGlass() && !m_bVisualManagerStyle) return;
  if ((GetStyle() & (UDS_ALIGNRIGHT | UDS_ALIGNLEFT)) == 0) return;
  const CRect border = rect;
  // Shrinks the caller's rectangle, so OnDraw fills and draws the halves inside the frame: (0, 0,
  // 20, 30) becomes (1, 1, 19, 29). The early returns above leave it whole.
  rect.DeflateRect(1, 1);
  if (!border.IsRectEmpty()) CDovoVisualManager::GetInstance()->OnDrawControlBorder(pDC, border, this, bOnGlass);
}

void CDovoSpinButtonCtrl::OnDraw(CDC* pDC) {
  CRect rect;
  GetClientRect(rect);
  const BOOL onGlass = CDovoToolBarImages::IsDrawingOnGlass() || m_bOnGlass;
  DrawBorder(pDC, rect, onGlass);
  if (onGlass) {
    CDovoDrawManager(*pDC).DrawRect(rect, dovoGlobalData.m_colorWindow, static_cast<COLORREF>(-1));
  } else {
    pDC->FillRect(rect, &dovoGlobalData.m_brushWindow);
  }
  const int state = GetDrawState();
  CDovoDrawOnGlass glass(onGlass);
  CDovoVisualManager::GetInstance()->OnDrawSpinButtons(pDC, rect, state, (GetStyle() & UDS_HORZ) != 0, this);
}

// Only resets the flags; the repaint is left to the caller or to the next change.
void CDovoSpinButtonCtrl::ClearPressedAndHot() {
  m_bIsButtonPressedUp = FALSE;
  m_bIsButtonPressedDown = FALSE;
  m_bIsButtonHighlightedUp = FALSE;
  m_bIsButtonHighlightedDown = FALSE;
}

void CDovoSpinButtonCtrl::RedrawNow() { RedrawWindow(nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW); }

void CDovoSpinButtonCtrl::OnPaint() {
  CPaintDC dc(this);
  CDovoMemDC memDC(dc, this);
  OnDraw(&memDC.GetDrawDC());
}

LRESULT CDovoSpinButtonCtrl::OnPrintClient(WPARAM wParam, LPARAM lParam) {
  if ((lParam & PRF_CLIENT) != 0) OnDraw(CDC::FromHandle(reinterpret_cast<HDC>(wParam)));
  return 0;
}

BOOL CDovoSpinButtonCtrl::OnEraseBkgnd(CDC* /*pDC*/) { return TRUE; }

void CDovoSpinButtonCtrl::OnLButtonDown(UINT /*nFlags*/, CPoint point) {
  // Set before Default, so painting done while the system handles the click already shows the
  // pressed half.
  m_bIsButtonPressedUp = IsInFirstHalf(point);
  m_bIsButtonPressedDown = IsInSecondHalf(point);
  Default();
}

void CDovoSpinButtonCtrl::OnLButtonUp(UINT /*nFlags*/, CPoint /*point*/) {
  // The hot flags go too. If the pointer is still over a half, the next mouse move finds the flag
  // changed, sets it and repaints.
  ClearPressedAndHot();
  Default();
}

void CDovoSpinButtonCtrl::OnCancelMode() {
  Default();
  ClearPressedAndHot();
}

void CDovoSpinButtonCtrl::OnMouseMove(UINT nFlags, CPoint point) {
  const BOOL wasUpHot = m_bIsButtonHighlightedUp;
  const BOOL wasDownHot = m_bIsButtonHighlightedDown;
  m_bIsButtonHighlightedUp = IsInFirstHalf(point);
  m_bIsButtonHighlightedDown = IsInSecondHalf(point);
  // While the button is held the pressed look follows the pointer from half to half, and goes out
  // when the pointer is outside the control.
  if ((nFlags & MK_LBUTTON) != 0) {
    m_bIsButtonPressedUp = m_bIsButtonHighlightedUp;
    m_bIsButtonPressedDown = m_bIsButtonHighlightedDown;
  }
  Default();
  if (wasUpHot != m_bIsButtonHighlightedUp || wasDownHot != m_bIsButtonHighlightedDown) RedrawNow();
  if (!m_bTracked) {
    // A leave request is used up by one WM_MOUSELEAVE, so it is made once per entry; OnMouseLeave
    // resets the flag.
    m_bTracked = TRUE;
    TRACKMOUSEEVENT track = {sizeof(TRACKMOUSEEVENT), TME_LEAVE, GetSafeHwnd(), HOVER_DEFAULT};
    TrackMouseLeave(&track);
  }
}

// A button still held keeps its pressed look until it is released.
LRESULT CDovoSpinButtonCtrl::OnMouseLeave(WPARAM /*wParam*/, LPARAM /*lParam*/) {
  m_bTracked = FALSE;
  if (m_bIsButtonPressedUp || m_bIsButtonPressedDown || m_bIsButtonHighlightedUp || m_bIsButtonHighlightedDown) {
    m_bIsButtonHighlightedUp = FALSE;
    m_bIsButtonHighlightedDown = FALSE;
    RedrawNow();
  }
  return 0;
}
