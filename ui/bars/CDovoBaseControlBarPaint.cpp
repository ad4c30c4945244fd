/*
 * Paints a bar on the screen and into a given DC, and updates its items at idle time. Both
 * painting paths end in the virtual DoPaint, so a derived bar changes its look in one place.
 */
#include <afxpriv.h>

#include "ui/bars/CDovoBaseControlBar.h"
#include "ui/docking/CDovoDockBar.h"
#include "ui/foundation/CDovoGlobalData.h"
#include "ui/looks/core/CDovoVisualManager.h"

void CDovoBaseControlBar::DoPaint(CDC* pDC) {
  CRect client;
  GetClientRect(client);
  CRect clip;
  pDC->GetClipBox(clip);
  CDovoVisualManager::GetInstance()->OnFillBarBackground(pDC, this, client, clip, FALSE);
}

CFont* CDovoBaseControlBar::SelectDefaultFont(CDC* pDC) {
  // A font the application deleted since it was set is forgotten.
  if (m_windowFont != nullptr && ::GetObjectType(m_windowFont) != OBJ_FONT) m_windowFont = nullptr;
  // FromHandle may give a temporary object, so the font should be selected afresh for each
  // painting and not kept.
  if (m_windowFont != nullptr) return pDC->SelectObject(CFont::FromHandle(m_windowFont));
  if (m_bIsDlgControl) return static_cast<CFont*>(pDC->SelectStockObject(DEFAULT_GUI_FONT));
  return pDC->SelectObject(&dovoGlobalData.m_fontMain);
}

void CDovoBaseControlBar::OnPaint() {
  // Built even for a hidden bar, because its BeginPaint validates the update region; otherwise
  // WM_PAINT would keep coming.
  CPaintDC dc(this);
  if (IsWindowVisible()) DoPaint(&dc);
}

// The whole client area is painted by DoPaint, in one step.
BOOL CDovoBaseControlBar::OnEraseBkgnd(CDC* /*pDC*/) { return TRUE; }

LRESULT CDovoBaseControlBar::OnPrintClient(WPARAM wParam, LPARAM lParam) {
  auto* pDC = CDC::FromHandle(reinterpret_cast<HDC>(wParam));
  if ((lParam & PRF_ERASEBKGND) != 0) SendMessage(WM_ERASEBKGND, wParam);
  if ((lParam & PRF_CLIENT) != 0) DoPaint(pDC);
  return Default();
}

LRESULT CDovoBaseControlBar::OnIdleUpdateCmdUI(WPARAM wParam, LPARAM /*lParam*/) {
  if (!IsWindowVisible()) return 0;
  CDovoDockBar* pDockBar = GetParentDockBar();
  if (pDockBar != nullptr && !pDockBar->IsWindowVisible()) return 0;
  // The owner is asked first, and the parent frame steps in when the owner is null or no frame.
  CFrameWnd* pTarget = dynamic_cast<CFrameWnd*>(GetOwner());
  if (pTarget == nullptr) pTarget = GetParentFrame();
  if (pTarget != nullptr) OnUpdateCmdUI(pTarget, static_cast<BOOL>(wParam));
  return 0;
}
