#include "ui/menus/CDovoShadowWnd.h"

#include <cstdlib>

#include "ui/foundation/CDovoDrawManager.h"
#include "ui/foundation/CDovoGlobalData.h"
#include "ui/looks/core/CDovoVisualManager.h"

namespace {

// The soft shadow: fully clear at its outer edge, 35% at its darkest.
const int kMinTransparency = 0;
const int kMaxTransparency = 35;
const double kSmoothness = 1.0;
const double kDarkness = 0.25;

}  // namespace

BEGIN_MESSAGE_MAP(CDovoShadowWnd, CWnd)
ON_WM_SIZE()
END_MESSAGE_MAP()

CDovoShadowWnd::CDovoShadowWnd(CWnd* owner, int depth, int depth2, CSize cornerSize)
    : m_pOwner(owner),
      m_nOffset(std::abs(depth)),
      m_nShadowSize(depth2 != 0 ? std::abs(depth2) : std::abs(depth)),
      m_cornerSize(cornerSize) {}

BOOL CDovoShadowWnd::Create() {
  if (dovoGlobalData.m_pfnSetLayeredWindowAttributes == nullptr || dovoGlobalData.m_bitsPerPixel <= 8) return FALSE;
  if (m_pOwner == nullptr || m_pOwner->GetSafeHwnd() == nullptr) return FALSE;
  const CString className =
      AfxRegisterWndClass(CS_SAVEBITS, ::LoadCursor(nullptr, IDC_ARROW), reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1));
  m_bRightToLeft = (m_pOwner->GetExStyle() & WS_EX_LAYOUTRTL) != 0;
  CWnd* ownerParent = m_pOwner->GetParent();
  if (!CreateEx(WS_EX_LAYERED | WS_EX_TOOLWINDOW, className, _T(""), WS_POPUP, 0, 0, 0, 0,
                ownerParent != nullptr ? ownerParent->GetSafeHwnd() : nullptr, nullptr)) {
    return FALSE;
  }
  m_transparency = 255;
  m_renderer.Create(m_nShadowSize, CDovoVisualManager::GetInstance()->GetMenuShadowColor(), kMinTransparency,
                    kMaxTransparency, FALSE, kSmoothness, kDarkness);
  return TRUE;
}

void CDovoShadowWnd::Repaint() {
  if (GetSafeHwnd() == nullptr) return;
  CRect window;
  GetWindowRect(window);
  const CSize size = window.Size();
  if (size.cx <= 0 || size.cy <= 0) return;
  CDC memDC;
  if (!memDC.CreateCompatibleDC(nullptr)) return;
  void* bits = nullptr;
  HBITMAP bitmap = CDovoDrawManager::CreateBitmap32(size, &bits);
  if (bitmap == nullptr) return;
  HGDIOBJ old = ::SelectObject(memDC.GetSafeHdc(), bitmap);
  const CRect rect(CPoint(0, 0), size);
  if (m_cornerSize != CSize(0, 0)) {
    // Nothing of the shadow shows through the owner's rounded corners.
    CRgn outside;
    CRgn owner;
    outside.CreateRectRgnIndirect(rect);
    CRect ownerRect = rect;
    ownerRect.OffsetRect(m_bRightToLeft ? m_nOffset : -m_nOffset, -m_nOffset);
    owner.CreateRoundRectRgn(ownerRect.left, ownerRect.top, ownerRect.right, ownerRect.bottom, m_cornerSize.cx,
                             m_cornerSize.cy);
    outside.CombineRgn(&outside, &owner, RGN_DIFF);
    memDC.SelectClipRgn(&outside);
  }
  m_renderer.Draw(&memDC, rect, 0, m_transparency);
  memDC.SelectClipRgn(nullptr);

  POINT source = {0, 0};
  SIZE layerSize = size;
  BLENDFUNCTION blend = {AC_SRC_OVER, 0, 255, AC_SRC_ALPHA};
  dovoGlobalData.UpdateLayeredWindow(GetSafeHwnd(), nullptr, nullptr, &layerSize, memDC.GetSafeHdc(), &source, 0,
                                     &blend, ULW_ALPHA);
  ::SelectObject(memDC.GetSafeHdc(), old);
  ::DeleteObject(bitmap);
}

void CDovoShadowWnd::SetTransparency(BYTE transparency) {
  if (transparency == m_transparency) return;
  m_transparency = transparency;
  Repaint();
}

void CDovoShadowWnd::UpdatePosition() {
  if (GetSafeHwnd() == nullptr || m_pOwner == nullptr || m_pOwner->GetSafeHwnd() == nullptr) return;
  CRect target;
  m_pOwner->GetWindowRect(target);
  target.OffsetRect(m_bRightToLeft ? -m_nOffset : m_nOffset, m_nOffset);
  SetRedraw(FALSE);
  if (IsWindowVisible()) {
    SetWindowPos(nullptr, target.left, target.top, target.Width(), target.Height(), SWP_NOZORDER | SWP_NOACTIVATE);
  } else {
    SetWindowPos(&wndTopMost, target.left, target.top, target.Width(), target.Height(),
                 SWP_NOACTIVATE | SWP_SHOWWINDOW);
    m_pOwner->SetWindowPos(&wndTopMost, 0, 0, 0, 0, SWP_NOSIZE | SWP_NOMOVE | SWP_NOACTIVATE | SWP_SHOWWINDOW);
  }
  SetRedraw(TRUE);
  RedrawWindow(nullptr, nullptr, RDW_UPDATENOW | RDW_ERASE | RDW_INVALIDATE);
}

void CDovoShadowWnd::OnSize(UINT nType, int cx, int cy) {
  CWnd::OnSize(nType, cx, cy);
  if (cx != 0 && cy != 0) Repaint();
}
