/*
 * Runs the toolbar inside a drop-down popup, from borrowing another toolbar's buttons to sending
 * the chosen command. TakeButtonsOf must come first, as it supplies buttons, images, sizes and
 * routing. Mouse moves then carry the pressed look from button to button, and the release picks
 * the highlighted one. OnSendCommand makes that command the drop-down button's default, posts it
 * to the owner and closes the frame. In customize mode the mouse handlers leave the work to the
 * base class.
 */
#include "ui/bars/CDovoDropDownToolBar.h"

#include <cstdlib>

#include "ui/bars/CDovoDropDownFrame.h"
#include "ui/bars/CDovoDropDownToolbarButton.h"
#include "ui/looks/core/CDovoVisualManager.h"
#include "ui/menus/DovoTrackMouseLeave.h"

BEGIN_MESSAGE_MAP(CDovoDropDownToolBar, CDovoToolBar)
ON_WM_MOUSEMOVE()
ON_WM_LBUTTONUP()
END_MESSAGE_MAP()

CDovoDropDownToolBar::CDovoDropDownToolBar() { m_locked = TRUE; }

BOOL CDovoDropDownToolBar::LoadBitmap(UINT normalId, UINT coldId, UINT menuId, BOOL /*locked*/, UINT disabledId,
                                      UINT menuDisabledId) {
  return CDovoToolBar::LoadBitmap(normalId, coldId, menuId, TRUE, disabledId, menuDisabledId);
}

BOOL CDovoDropDownToolBar::LoadToolBar(UINT resourceId, UINT coldId, UINT menuId, BOOL /*locked*/, UINT disabledId,
                                       UINT menuDisabledId, UINT normalId) {
  return CDovoToolBar::LoadToolBar(resourceId, coldId, menuId, TRUE, disabledId, menuDisabledId, normalId);
}

void CDovoDropDownToolBar::OnUpdateCmdUI(CFrameWnd* /*pTarget*/, BOOL /*bDisableIfNoHndler*/) {
  for (int index = 0; index < GetCount(); ++index) UpdateButton(index);
}

// The source is asked only while its window exists; after that the bar falls back on its own
// owner, which TakeButtonsOf set to the source's owner.
CWnd* CDovoDropDownToolBar::GetCommandTarget() const {
  if (m_pSourceToolBar != nullptr && m_pSourceToolBar->GetSafeHwnd() != nullptr) {
    return m_pSourceToolBar->GetCommandTarget();
  }
  return GetOwner();
}

void CDovoDropDownToolBar::TakeButtonsOf(const CDovoToolBar& source) {
  m_pSourceToolBar = &source;
  m_locked = TRUE;
  // A locked source has its own image strips, any other uses the shared ones. The const_cast is
  // there because the strips are needed as non-const for copying.
  ImageStrips& strips = source.IsLocked() ? const_cast<CDovoToolBar&>(source).m_lockedImages : SharedImages();
  const std::pair<CDovoToolBarImages*, CDovoToolBarImages*> shared[] = {
      {&strips.normal, &m_lockedImages.normal},       {&strips.cold, &m_lockedImages.cold},
      {&strips.disabled, &m_lockedImages.disabled},   {&strips.large, &m_lockedImages.large},
      {&strips.largeCold, &m_lockedImages.largeCold}, {&strips.largeDisabled, &m_lockedImages.largeDisabled},
      {&strips.menu, &m_lockedImages.menu},           {&strips.menuDisabled, &m_lockedImages.menuDisabled},
  };
  for (const auto& [from, to] : shared) from->CopyTemp(*to);
  // The source's sizes without the padding the look adds to every button.
  CSize buttonSize = source.GetButtonSize();
  // For example, a button size of 26 by 24 with a padding of 4 by 4 is kept as 22 by 20; the image
  // size is passed on unchanged.
  if (source.AllowLookButtonPadding()) buttonSize -= CDovoVisualManager::GetInstance()->GetButtonExtraBorder();
  SetLockedSizes(buttonSize, source.GetImageSize());
  SetOwner(source.GetOwner());
  m_bRouteToFrameIfOwnerNotFrame = source.m_bRouteToFrameIfOwnerNotFrame;
  m_Buttons.RemoveAll();
  // Copies the pointers, not the buttons. A style changed here changes the source's button too,
  // and the frame's OnDestroy empties this list so that the bar does not take the buttons down
  // with it.
  m_Buttons.AddTail(&source.m_Buttons);
}

void CDovoDropDownToolBar::OnMouseMove(UINT nFlags, CPoint point) {
  if (IsCustomizeMode()) {
    CDovoToolBar::OnMouseMove(nFlags, point);
    return;
  }
  // For whole numbers a difference below 1 means the same point, so a repeated move message
  // without real movement does nothing.
  if (std::abs(point.x - m_ptLastMouse.x) < 1 && std::abs(point.y - m_ptLastMouse.y) < 1) return;
  m_ptLastMouse = point;
  const int old = m_iHighlighted;
  m_iHighlighted = HitTest(point);
  const CDovoToolbarButton* hot = GetButton(m_iHighlighted);
  // Separators and disabled buttons count as no button, so they are not shown pressed and cannot
  // be chosen on release.
  if (hot != nullptr && (hot->IsSeparator() || (hot->m_nStyle & TBBS_DISABLED) != 0)) m_iHighlighted = -1;
  // A leave request works once and then has to be made again; the flag saves asking on each move
  // while one is pending.
  if (!m_bTrackingMouseLeave) {
    TRACKMOUSEEVENT track = {sizeof(track), TME_LEAVE, m_hWnd, HOVER_DEFAULT};
    m_bTrackingMouseLeave = ::TrackMouseLeave(&track);
  }
  if (m_iHighlighted == old) return;
  // The button held down follows the mouse.
  if (CDovoToolbarButton* previous = GetButton(old)) previous->m_nStyle &= ~TBBS_PRESSED;
  if (CDovoToolbarButton* current = GetButton(m_iHighlighted)) current->m_nStyle |= TBBS_PRESSED;
  InvalidateButton(old);
  InvalidateButton(m_iHighlighted);
  // Paints both buttons at once instead of waiting for the next paint message.
  UpdateWindow();
  OnHotButtonChanged(old);
}

void CDovoDropDownToolBar::OnLButtonUp(UINT nFlags, CPoint point) {
  if (!IsCustomizeMode()) {
    CRect rectClient;
    GetClientRect(rectClient);
    // A release outside the toolbar closes the popup without sending a command.
    if (!rectClient.PtInRect(point)) {
      CloseFrame();
      return;
    }
    // The button under the mouse at the release counts as the pressed one, wherever the press
    // began.
    m_pressedIndex = m_iHighlighted;
    if (CDovoToolbarButton* pressed = GetButton(m_pressedIndex)) pressed->m_nStyle &= ~TBBS_PRESSED;
  }
  CDovoToolBar::OnLButtonUp(nFlags, point);
}

BOOL CDovoDropDownToolBar::OnReleaseButton(const CDovoToolbarButton* pButton) {
  OnSendCommand(pButton);
  // The command, if any, went out above.
  return TRUE;
}

BOOL CDovoDropDownToolBar::OnSendCommand(const CDovoToolbarButton* pButton) {
  // A disabled button, or one whose ID is 0 or -1, returns here before CloseFrame, so this method
  // leaves the popup open.
  if (pButton == nullptr || (pButton->m_nStyle & TBBS_DISABLED) != 0) return FALSE;
  const UINT command = pButton->m_nID;
  if (command == 0 || command == static_cast<UINT>(-1)) return FALSE;
  auto* frame = dynamic_cast<CDovoDropDownFrame*>(GetParent());
  if (frame != nullptr && frame->m_pParentBtn != nullptr) frame->m_pParentBtn->SetDefaultCommand(command);
  if (CWnd* owner = GetOwner(); owner != nullptr && owner->GetSafeHwnd() != nullptr) {
    // Posted rather than sent, so the owner acts on it after this handler has returned, and queued
    // ahead of the close message below.
    owner->PostMessage(WM_COMMAND, command);
  }
  CloseFrame();
  return TRUE;
}

void CDovoDropDownToolBar::CloseFrame() {
  // Destroying the frame here would delete this bar under the handler that called.
  if (CWnd* frame = GetParent(); frame != nullptr && frame->GetSafeHwnd() != nullptr) frame->PostMessage(WM_CLOSE);
}
