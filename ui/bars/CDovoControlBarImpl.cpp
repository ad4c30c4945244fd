#include "ui/bars/CDovoControlBarImpl.h"

#include <algorithm>

#include "ui/bars/CDovoControlBar.h"
#include "ui/foundation/CDovoGlobalData.h"
#include "ui/looks/core/CDovoVisualManager.h"

namespace {

constexpr int kGripperSize = 7;
// A WM_NCPAINT region of 1 stands for the whole window.
constexpr WPARAM kWholeWindow = 1;

BOOL IsRightToLeft(const CWnd& window) { return (window.GetExStyle() & WS_EX_LAYOUTRTL) != 0; }

BOOL HasDockedGripper(DWORD style) { return (style & CBRS_GRIPPER) != 0 && (style & CBRS_FLOATING) == 0; }

}  // namespace

void CDovoControlBarImpl::CalcNcSize(RECT& rect) const {
  CRect insets(0, 0, 0, 0);
  const BOOL horizontal = m_pBar->IsHorizontal();
  m_pBar->CalcInsideRect(insets, horizontal);
  // The inside rectangle of a mirrored bar keeps the gripper's room on its
  // right, but the rectangle of a bar in a mirrored parent is in mirrored
  // coordinates, whose left is where the reader starts: the room goes there.
  if (horizontal && IsRightToLeft(*m_pBar) && HasDockedGripper(m_pBar->GetBarStyle())) {
    insets.OffsetRect(kGripperSize, 0);
  }
  rect.left += insets.left;
  rect.top += insets.top;
  rect.right += insets.right;
  rect.bottom += insets.bottom;
}

void CDovoControlBarImpl::ClipToUpdateRegion(CDC& dc, WPARAM updateRegion) const {
  if (updateRegion == kWholeWindow || updateRegion == 0) return;
  const auto region = reinterpret_cast<HRGN>(updateRegion);
  CRect window;
  m_pBar->GetWindowRect(window);
  CRgn clip;
  if (!IsRightToLeft(*m_pBar)) {
    if (!clip.CreateRectRgn(0, 0, 0, 0) || clip.CopyRgn(CRgn::FromHandle(region)) == ERROR) return;
    clip.OffsetRgn(-window.left, -window.top);
  } else {
    // A mirrored window counts x from its right edge.
    CRect box;
    if (::GetRgnBox(region, &box) == ERROR) return;
    box.OffsetRect(window.right - box.right - box.left, -window.top);
    if (!clip.CreateRectRgnIndirect(&box)) return;
  }
  dc.SelectClipRgn(&clip, RGN_AND);
}

void CDovoControlBarImpl::DrawNcArea() {
  CWindowDC dc(m_pBar);
  CRect client;
  m_pBar->GetClientRect(client);
  CRect window;
  m_pBar->GetWindowRect(window);
  m_pBar->ScreenToClient(window);
  // In a mirrored bar both the client coordinates and the window DC run from
  // the right: the window's right edge came out on the left.
  window.NormalizeRect();
  client.OffsetRect(-window.left, -window.top);
  dc.ExcludeClipRect(client);
  const MSG* message = CWnd::GetCurrentMessage();
  if (message != nullptr && message->message == WM_NCPAINT) ClipToUpdateRegion(dc, message->wParam);

  window.OffsetRect(-window.left, -window.top);
  if (m_pBar->m_bTransparentBorders) {
    DrawParentBackground(&dc);
  } else {
    CDovoVisualManager* look = CDovoVisualManager::GetInstance();
    look->OnDrawBarBorder(&dc, m_pBar, window);
    dc.IntersectClipRect(window);
    look->OnFillBarBackground(&dc, m_pBar, window, CRect(0, 0, 0, 0), TRUE);
  }

  const DWORD style = m_pBar->GetBarStyle();
  if (HasDockedGripper(style)) {
    CRect gripper;
    GetGripperRect(gripper, FALSE);
    if (gripper.Width() > 0 && gripper.Height() > 0) {
      CDovoVisualManager::GetInstance()->OnDrawBarGripper(&dc, gripper,
                                                          (style & (CBRS_ALIGN_TOP | CBRS_ALIGN_BOTTOM)) != 0, m_pBar);
    }
  }
  dc.SelectClipRgn(nullptr);
}

void CDovoControlBarImpl::GetGripperRect(CRect& rect, BOOL clientCoordinates) const {
  rect.SetRectEmpty();
  if (m_pBar->GetParentDockBar() == nullptr) return;
  m_pBar->GetWindowRect(rect);
  CRect client;
  m_pBar->GetClientRect(client);
  m_pBar->ClientToScreen(client);
  // A mirrored bar maps its client's left edge to the screen's right.
  client.NormalizeRect();
  if (!m_pBar->IsHorizontal()) {
    rect.bottom = std::min(rect.bottom, client.top - 1);
  } else if (IsRightToLeft(*m_pBar)) {
    // The mirror image of the strip left of the client area.
    rect.left = std::max(rect.left, client.right + 1);
  } else {
    rect.right = std::min(rect.right, client.left - 1);
  }
  if (clientCoordinates) {
    m_pBar->ScreenToClient(rect);
    rect.NormalizeRect();
  } else {
    // A mirrored window DC counts from the right edge, where the strip is.
    rect.OffsetRect(-rect.left, -rect.top);
  }
}

void CDovoControlBarImpl::DrawParentBackground(CDC* dc) const { dovoGlobalData.DrawParentBackground(m_pBar, dc); }
