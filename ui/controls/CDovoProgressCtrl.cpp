/*
 * Paints the system progress bar through the current look and steps the marquee. Every paint path
 * ends in DoPaint, which copies the control's state into a temporary ribbon progress bar and lets
 * the look draw that. PBM_SETMARQUEE starts or stops a timer whose ticks advance m_nMarqueePos and
 * redraw at once, while the system control still gets the message.
 */
#include "ui/controls/CDovoProgressCtrl.h"

#include "ui/controls/CDovoDrawOnGlass.h"
#include "ui/foundation/CDovoGlobalData.h"
#include "ui/foundation/CDovoMemDC.h"
#include "ui/foundation/DovoRegisteredMessages.h"
#include "ui/looks/core/CDovoVisualManager.h"
#include "ui/ribbon/CDovoRibbonProgressBar.h"

BEGIN_MESSAGE_MAP(CDovoProgressCtrl, CProgressCtrl)
ON_WM_ERASEBKGND()
ON_WM_NCCALCSIZE()
ON_WM_NCPAINT()
ON_WM_PAINT()
ON_MESSAGE(WM_PRINTCLIENT, OnPrintClient)
ON_MESSAGE(PBM_SETMARQUEE, OnSetMarquee)
ON_WM_TIMER()
ON_REGISTERED_MESSAGE(DOVO_WM_ONSETCONTROLAERO, OnSetControlAero)
ON_REGISTERED_MESSAGE(DOVO_WM_ONSETCONTROLVMMODE, OnSetControlVMMode)
END_MESSAGE_MAP()

void CDovoProgressCtrl::DoPaint(CDC* pDC) {
  CDovoVisualManager* look = CDovoVisualManager::GetInstance();
  // The background is filled on every paint because OnEraseBkgnd paints nothing; the parent's is
  // used when the look declines.
  if (!look->OnFillParentBarBackground(this, pDC)) dovoGlobalData.DrawParentBackground(this, pDC);

  CRect rect;
  GetClientRect(rect);
  const DWORD style = GetStyle();
  const BOOL marquee = (style & PBS_MARQUEE) != 0;
  // A marquee keeps this fixed range, which matches the 0 to 100 of m_nMarqueePos; the control's
  // own range and position count only for an ordinary bar.
  int nMin = 0, nMax = 100;
  int nPos = m_nMarqueePos;
  if (!marquee) {
    GetRange(nMin, nMax);
    nPos = GetPos();
  }

  CDovoDrawOnGlass glass(m_bOnGlass);
  CDovoRibbonProgressBar bar(0, 100, 22, (style & PBS_VERTICAL) != 0);
  bar.SetRange(nMin, nMax);
  bar.SetPos(nPos, FALSE);
  // The control's marquee is the look's pattern at the position, over the done part.
  CRect rectChunk;
  // The done part is computed from the range and position, so both must be set on the bar before
  // this call.
  bar.CalcProgressRect(rect, rectChunk);
  bar.SetInfiniteMode(marquee);
  look->OnDrawRibbonProgressBar(pDC, &bar, rect, rectChunk, marquee);
}

BOOL CDovoProgressCtrl::OnEraseBkgnd(CDC*) { return TRUE; }

// The look draws the whole window, so the system's border takes no room.
void CDovoProgressCtrl::OnNcCalcSize(BOOL, NCCALCSIZE_PARAMS*) {}

void CDovoProgressCtrl::OnNcPaint() {}

void CDovoProgressCtrl::OnPaint() {
  CPaintDC dc(this);
  CDovoMemDC memDC(dc, this);
  DoPaint(&memDC.GetDrawDC());
}

LRESULT CDovoProgressCtrl::OnPrintClient(WPARAM wParam, LPARAM lParam) {
  if ((lParam & PRF_CLIENT) == 0) return 0;
  CRect rect;
  GetClientRect(rect);
  CDovoMemDC memDC(*CDC::FromHandle(reinterpret_cast<HDC>(wParam)), rect);
  DoPaint(&memDC.GetDrawDC());
  return 0;
}

LRESULT CDovoProgressCtrl::OnSetMarquee(WPARAM wParam, LPARAM lParam) {
  if (wParam != 0) {
    // A zero interval selects the default of 30 ms. Stopping does not reset m_nMarqueePos, so a
    // restarted marquee goes on from where it stood.
    SetTimer(kMarqueeTimer, lParam != 0 ? static_cast<UINT>(lParam) : kDefaultMarqueeInterval, nullptr);
  } else {
    KillTimer(kMarqueeTimer);
  }
  return Default();
}

void CDovoProgressCtrl::OnTimer(UINT_PTR nIDEvent) {
  // The system control may run timers of its own, so it sees each tick first.
  Default();
  if (nIDEvent != kMarqueeTimer) return;
  // The position takes 101 values, so at 30 ms a full pass lasts about 3 seconds.
  if (++m_nMarqueePos > 100) m_nMarqueePos = 0;
  RedrawWindow(nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW);
}

LRESULT CDovoProgressCtrl::OnSetControlAero(WPARAM wParam, LPARAM) {
  m_bOnGlass = static_cast<BOOL>(wParam);
  return 0;
}

// A dialog sends this just after making a system bar its own; the system
// control measured that bar's border, so it is measured again here.
LRESULT CDovoProgressCtrl::OnSetControlVMMode(WPARAM wParam, LPARAM) {
  m_bVisualManagerStyle = static_cast<BOOL>(wParam);
  // SWP_FRAMECHANGED makes the system send WM_NCCALCSIZE again, and OnNcCalcSize then leaves the
  // client area covering the whole window.
  SetWindowPos(nullptr, 0, 0, 0, 0, SWP_FRAMECHANGED | SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
  return 0;
}
