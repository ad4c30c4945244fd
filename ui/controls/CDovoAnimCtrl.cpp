/*
 * Paints the current frame of an image list centred over a background and moves on with each tick
 * of the frame timer. Normal painting goes through a memory DC and WM_PRINTCLIENT straight to the
 * given one, but both share DoPaint.
 */
#include "ui/controls/CDovoAnimCtrl.h"

#include "ui/foundation/CDovoGlobalData.h"
#include "ui/foundation/CDovoMemDC.h"
#include "ui/menus/CDovoPopupMenu.h"

BEGIN_MESSAGE_MAP(CDovoAnimCtrl, CStatic)
ON_WM_ERASEBKGND()
ON_WM_PAINT()
ON_MESSAGE(WM_PRINTCLIENT, OnPrintClient)
ON_WM_TIMER()
END_MESSAGE_MAP()

int CDovoAnimCtrl::GetFrameCount() const {
  return m_pImages != nullptr && m_pImages->GetSafeHandle() != nullptr ? m_pImages->GetImageCount() : 0;
}

void CDovoAnimCtrl::DoPaint(CDC* pDC) {
  CRect client;
  GetClientRect(client);
  if (m_clrBack == static_cast<COLORREF>(-1)) {
    dovoGlobalData.DrawParentBackground(this, pDC);
  } else {
    CBrush brush(m_clrBack);
    pDC->FillRect(client, &brush);
  }
  if (m_pImages == nullptr || m_pImages->GetSafeHandle() == nullptr) return;
  // A frame larger than the control is cut equally on both sides.
  const CPoint origin((client.Width() - m_sizeFrame.cx) / 2, (client.Height() - m_sizeFrame.cy) / 2);
  // The origin may be negative: a frame 120 wide in a control 100 wide starts at -10 and loses 10
  // pixels on each side.
  m_pImages->Draw(pDC, m_nCurrFrame, origin, ILD_NORMAL);
}

// TRUE reports the background as erased; DoPaint fills it in the memory DC, which avoids flicker.
BOOL CDovoAnimCtrl::OnEraseBkgnd(CDC* /*pDC*/) { return TRUE; }

void CDovoAnimCtrl::OnPaint() {
  CPaintDC dc(this);
  CDovoMemDC memDC(dc, this);
  DoPaint(&memDC.GetDrawDC());
}

LRESULT CDovoAnimCtrl::OnPrintClient(WPARAM wParam, LPARAM lParam) {
  if ((lParam & PRF_CLIENT) != 0) DoPaint(CDC::FromHandle(reinterpret_cast<HDC>(wParam)));
  return 0;
}

void CDovoAnimCtrl::OnTimer(UINT_PTR nIDEvent) {
  if (nIDEvent == kFrameTimer) StepFrame();
  CStatic::OnTimer(nIDEvent);
}

void CDovoAnimCtrl::StepFrame() {
  // Without images the count is 0, so the index falls back to 0 on every tick.
  if (++m_nCurrFrame >= GetFrameCount()) m_nCurrFrame = 0;
  InvalidateRect(nullptr, FALSE);
  // The frame has to be painted now: a paint left pending would come after the shadows are redrawn
  // below and cover them.
  UpdateWindow();
  // The new frame was drawn over any menu shadow that falls on the control.
  if (CDovoPopupMenu::GetActiveMenu() == nullptr) return;
  CRect rectWindow;
  GetWindowRect(rectWindow);
  CDovoPopupMenu::UpdateAllShadows(&rectWindow);
}
