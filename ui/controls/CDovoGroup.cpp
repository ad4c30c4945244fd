/*
 * Draws a group box through the current look when look-drawing mode or glass is on, and otherwise
 * leaves it to the system. Two registered messages set the flags that decide this. OnPaint and
 * OnPrintClient both lead to OnDraw, and DrawFrame prepares font and colours before handing over
 * to the visual manager.
 */
#include "ui/controls/CDovoGroup.h"

#include <memory>

#include "ui/controls/DovoControlDrawing.h"
#include "ui/foundation/CDovoMemDC.h"
#include "ui/foundation/DovoRegisteredMessages.h"
#include "ui/looks/core/CDovoVisualManager.h"

IMPLEMENT_DYNAMIC(CDovoGroup, CButton)

BEGIN_MESSAGE_MAP(CDovoGroup, CButton)
ON_WM_ERASEBKGND()
ON_WM_PAINT()
ON_MESSAGE(WM_PRINTCLIENT, OnPrintClient)
ON_MESSAGE(WM_UPDATEUISTATE, OnUpdateUIState)
ON_MESSAGE(WM_SETTEXT, OnSetText)
ON_MESSAGE(WM_ENABLE, OnEnableMessage)
ON_MESSAGE(WM_SETFONT, OnSetFont)
ON_REGISTERED_MESSAGE(DOVO_WM_ONSETCONTROLAERO, OnSetControlAero)
ON_REGISTERED_MESSAGE(DOVO_WM_ONSETCONTROLVMMODE, OnSetControlVMMode)
END_MESSAGE_MAP()

void CDovoGroup::OnDraw(CDC* pDC) {
  // On glass the caption is composed off-screen over the parent's background.
  std::unique_ptr<CDovoMemDC> memDC;
  // The buffer must still exist when DrawFrame runs, so its pointer is declared outside this
  // block.
  if (m_bOnGlass) {
    memDC = std::make_unique<CDovoMemDC>(*pDC, this);
    dovoGlobalData.DrawParentBackground(this, &memDC->GetDrawDC());
  }
  DrawFrame(memDC != nullptr ? &memDC->GetDrawDC() : pDC);
}

void CDovoGroup::DrawFrame(CDC* pDC) {
  CRect rect;
  GetClientRect(rect);
  CString text;
  GetWindowText(text);
  // The previous font is put back at the end, because the DC may belong to the sender of
  // WM_PRINTCLIENT.
  HGDIOBJ previousFont = DovoSelectControlFont(pDC, m_hFont);
  pDC->SetBkMode(TRANSPARENT);
  pDC->SetTextColor(m_clrText != static_cast<COLORREF>(-1) ? m_clrText : dovoGlobalData.m_colorBarText);
  CDovoVisualManager::GetInstance()->OnDrawGroup(pDC, this, rect, text);
  ::SelectObject(pDC->GetSafeHdc(), previousFont);
}

BOOL CDovoGroup::OnEraseBkgnd(CDC* pDC) {
  if (dovoGlobalData.m_isWin9x) return CButton::OnEraseBkgnd(pDC);
  // TRUE reports the background as erased although nothing was painted.
  return TRUE;
}

void CDovoGroup::OnPaint() {
  // Default has to run before a CPaintDC exists: BeginPaint validates the update region, and the
  // system would then find nothing to draw.
  if (!IsDrawnByLook()) {
    Default();
    return;
  }
  CPaintDC dc(this);
  OnDraw(&dc);
}

LRESULT CDovoGroup::OnPrintClient(WPARAM wParam, LPARAM lParam) {
  if ((lParam & PRF_CLIENT) == 0) return 0;
  if (!(m_bVisualManagerStyle || m_bOnGlass)) return Default();
  OnDraw(CDC::FromHandle(reinterpret_cast<HDC>(wParam)));
  return 0;
}

// Keyboard-cue changes would make the system repaint the box over the look's drawing.
LRESULT CDovoGroup::OnUpdateUIState(WPARAM /*wParam*/, LPARAM /*lParam*/) { return 0; }

LRESULT CDovoGroup::OnSetText(WPARAM /*wParam*/, LPARAM /*lParam*/) {
  // The system stores the new caption first, so the redraw shows it.
  const LRESULT result = Default();
  DovoRedrawInParent(this, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW);
  return result;
}

LRESULT CDovoGroup::OnEnableMessage(WPARAM /*wParam*/, LPARAM /*lParam*/) {
  Default();
  DovoRedrawInParent(this, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW);
  return 0;
}

LRESULT CDovoGroup::OnSetFont(WPARAM wParam, LPARAM /*lParam*/) {
  // DrawFrame selects this font itself. The handle is only borrowed, so whoever sent it must keep
  // the font alive.
  m_hFont = reinterpret_cast<HFONT>(wParam);
  return Default();
}

LRESULT CDovoGroup::OnSetControlAero(WPARAM wParam, LPARAM /*lParam*/) {
  // Only the flag changes here; nothing is redrawn by this handler.
  m_bOnGlass = static_cast<BOOL>(wParam);
  return 0;
}

LRESULT CDovoGroup::OnSetControlVMMode(WPARAM wParam, LPARAM /*lParam*/) {
  m_bVisualManagerStyle = static_cast<BOOL>(wParam);
  return 0;
}
