/*
 * Creates, places, tracks and fires the caption buttons of a dialog whose caption is owner-drawn.
 * UpdateCaptionButtons fills the button list and lays it out, and UpdateCaptionButtonsState copies
 * the system menu's enabled states into it. Mouse moves then set m_nHotSysButton, a press copies
 * that into m_nHitSysButton, and a release posts the system command if both still match. Both
 * fields hold hit codes rather than pointers, with 0 for none, so a button is looked up again on
 * each use.
 */
#include <afxdlgs.h>

#include <algorithm>

#include "ui/controls/CDovoDlgImpl.h"
#include "ui/foundation/DovoRegisteredMessages.h"
#include "ui/frames/CDovoFrameCaptionButton.h"
#include "ui/looks/core/CDovoVisualManager.h"
#include "ui/menus/CDovoPopupMenu.h"

namespace {

BOOL HasSystemMenu(CWnd& owner) {
  if ((owner.GetStyle() & WS_SYSMENU) == 0) return FALSE;
  CMenu* pMenu = owner.GetSystemMenu(FALSE);
  return pMenu != nullptr && ::IsMenu(pMenu->GetSafeHmenu());
}

// Close first: it is the rightmost on screen.
void CreateCaptionButtons(CDovoDlgImpl& impl) {
  const DWORD style = impl.m_owner.GetStyle();
  impl.m_lstCaptionSysButtons.AddTail(new CDovoFrameCaptionButton(CDovoFrameCaptionButton::kHitClose));
  if ((style & WS_MAXIMIZEBOX) != 0) {
    impl.m_lstCaptionSysButtons.AddTail(new CDovoFrameCaptionButton(CDovoFrameCaptionButton::kHitMaximize));
  }
  if ((style & WS_MINIMIZEBOX) != 0) {
    impl.m_lstCaptionSysButtons.AddTail(new CDovoFrameCaptionButton(CDovoFrameCaptionButton::kHitMinimize));
  }
  // A property sheet answers help through its own Help button.
  if ((style & DS_CONTEXTHELP) != 0 && !impl.m_owner.IsKindOf(RUNTIME_CLASS(CPropertySheet))) {
    impl.m_lstCaptionSysButtons.AddTail(new CDovoFrameCaptionButton(CDovoFrameCaptionButton::kHitHelp));
  }
}

// Works leftwards from the caption's right edge in list order, so the head of the list ends up
// rightmost. With a right edge of 800 and a width of 30, the first button spans 770 to 800 and the
// second 740 to 770.
void LayOutCaptionButtons(CDovoDlgImpl& impl, CDovoVisualManager& look, const CRect& caption) {
  CSize size = look.GetNcBtnSize(FALSE);
  // Leaves at least two pixels of caption height free. In a caption 24 high, a button of 30 is cut
  // to 22 and starts one pixel down.
  size.cy = std::min<int>(size.cy, caption.Height() - 2);
  const int top = caption.top + std::max<int>(0, (caption.Height() - size.cy) / 2);
  int x = caption.right - size.cx;
  for (POSITION position = impl.m_lstCaptionSysButtons.GetHeadPosition(); position != nullptr;) {
    auto* button = static_cast<CDovoFrameCaptionButton*>(impl.m_lstCaptionSysButtons.GetNext(position));
    button->m_rect.SetRect(x, top, x + size.cx, top + size.cy);
    x -= size.cx;
  }
}

void DeleteCaptionButtons(CDovoDlgImpl& impl) {
  while (!impl.m_lstCaptionSysButtons.IsEmpty()) delete impl.m_lstCaptionSysButtons.RemoveHead();
}

void OnCaptionButtonsChanged(CWnd& owner) {
  owner.SendMessage(DOVO_WM_ONAFTERUPDATECAPTION);
  owner.RedrawWindow(nullptr, nullptr, RDW_FRAME | RDW_INVALIDATE | RDW_UPDATENOW | RDW_NOCHILDREN);
}

// The system command whose state a button shows; 0 for the help button.
UINT StateCommand(UINT hit) {
  switch (hit) {
    case CDovoFrameCaptionButton::kHitClose:
      return SC_CLOSE;
    case CDovoFrameCaptionButton::kHitMaximize:
      return SC_MAXIMIZE;
    case CDovoFrameCaptionButton::kHitMinimize:
      return SC_MINIMIZE;
    default:
      return 0;
  }
}

CDovoFrameCaptionButton* FindCaptionButton(const CDovoDlgImpl& impl, UINT hit) {
  // Zero means no button in the hot and pressed fields, so it must never match a list entry.
  if (hit == 0) return nullptr;
  for (POSITION position = impl.m_lstCaptionSysButtons.GetHeadPosition(); position != nullptr;) {
    auto* button = static_cast<CDovoFrameCaptionButton*>(impl.m_lstCaptionSysButtons.GetNext(position));
    if (button->m_nHit == hit) return button;
  }
  return nullptr;
}

// The look paints only the button's part of the frame.
void RedrawCaptionButton(CDovoDlgImpl& impl, const CDovoFrameCaptionButton& button) {
  // The rectangle has to be set before WM_NCPAINT is sent and emptied afterwards, or later frame
  // paints would still be limited to this button.
  impl.m_rectRedraw = button.GetRect();
  impl.m_owner.SendMessage(WM_NCPAINT, 0);
  impl.m_rectRedraw.SetRectEmpty();
  impl.m_owner.UpdateWindow();
}

void TrackCaptionButtons(CDovoDlgImpl& impl, CPoint screenPoint) {
  if (CDovoPopupMenu::GetActiveMenu() != nullptr) return;
  const UINT oldHot = impl.m_nHotSysButton;
  CDovoFrameCaptionButton* hot = FindCaptionButton(impl, impl.HitTest(screenPoint));
  // A disabled button never becomes hot, and so can't be pressed either, since a press starts from
  // the hot button.
  if (hot != nullptr && !hot->m_bEnabled) hot = nullptr;
  impl.m_nHotSysButton = hot != nullptr ? hot->m_nHit : 0;
  if (hot != nullptr) hot->m_bFocused = TRUE;

  if (impl.m_nHotSysButton != oldHot) {
    if (hot != nullptr) RedrawCaptionButton(impl, *hot);
    if (CDovoFrameCaptionButton* old = FindCaptionButton(impl, oldHot)) {
      old->m_bFocused = FALSE;
      RedrawCaptionButton(impl, *old);
    }
  }
  // Holding the capture while over a button lets the owner see the pointer leave it.
  if (impl.m_nHitSysButton == 0) {
    // During a press the capture stays put, even when the pointer leaves the button, so that the
    // release still arrives here. Moving straight from one button to another also keeps it.
    if (oldHot != 0 && impl.m_nHotSysButton == 0) {
      ::ReleaseCapture();
    } else if (oldHot == 0 && impl.m_nHotSysButton != 0) {
      impl.m_owner.SetCapture();
    }
  }
}

// Lets go of the pressed or the hot button: no capture, its flag cleared.
void ReleaseCaptionButton(CDovoDlgImpl& impl, UINT& hit, BOOL CDovoFrameCaptionButton::*state) {
  if (hit == 0) return;
  CDovoFrameCaptionButton* button = FindCaptionButton(impl, hit);
  // Cleared before ReleaseCapture, which sends WM_CAPTURECHANGED at once: a nested call would then
  // find zero and return.
  hit = 0;
  ::ReleaseCapture();
  if (button == nullptr) return;
  button->*state = FALSE;
  RedrawCaptionButton(impl, *button);
}

void StopCaptionButtonsTracking(CDovoDlgImpl& impl) {
  ReleaseCaptionButton(impl, impl.m_nHitSysButton, &CDovoFrameCaptionButton::m_bPushed);
  ReleaseCaptionButton(impl, impl.m_nHotSysButton, &CDovoFrameCaptionButton::m_bFocused);
}

}  // namespace

void CDovoDlgImpl::UpdateCaptionButtons() {
  if (m_owner.GetSafeHwnd() == nullptr || !IsOwnerDrawCaption()) return;
  // Buttons are created only while the list is empty, so a later call just lays out the existing
  // ones again.
  if (m_lstCaptionSysButtons.IsEmpty() && HasSystemMenu(m_owner)) CreateCaptionButtons(*this);
  const CRect caption = GetCaptionRect();
  CDovoVisualManager* look = CDovoVisualManager::GetInstance();
  if (!look->OnLayoutCaptionButtons(&m_owner, m_lstCaptionSysButtons, caption)) {
    LayOutCaptionButtons(*this, *look, caption);
  }
  OnCaptionButtonsChanged(m_owner);
}

void CDovoDlgImpl::UpdateCaptionButtonsState() {
  if (m_owner.GetSafeHwnd() == nullptr) return;
  if ((m_owner.GetStyle() & WS_SYSMENU) != 0) {
    CMenu* pSystemMenu = m_owner.GetSystemMenu(FALSE);
    if (pSystemMenu == nullptr || !::IsMenu(pSystemMenu->GetSafeHmenu())) return;
    for (POSITION position = m_lstCaptionSysButtons.GetHeadPosition(); position != nullptr;) {
      auto* button = static_cast<CDovoFrameCaptionButton*>(m_lstCaptionSysButtons.GetNext(position));
      if (const UINT command = StateCommand(button->m_nHit)) {
        // GetMenuState returns all bits set for a command missing from the menu, so its button is
        // disabled as well.
        button->m_bEnabled = (pSystemMenu->GetMenuState(command, MF_BYCOMMAND) & MF_GRAYED) == 0;
      }
    }
  } else {
    DeleteCaptionButtons(*this);
  }
  OnCaptionButtonsChanged(m_owner);
}

void CDovoDlgImpl::OnNcMouseMove(UINT /*nHitTest*/, CPoint screenPoint) {
  if (IsOwnerDrawCaption()) TrackCaptionButtons(*this, screenPoint);
}

void CDovoDlgImpl::OnMouseMove(CPoint point) {
  if (!IsOwnerDrawCaption()) return;
  // While the capture is held, moves arrive as client messages even over the caption, and the hit
  // test needs screen coordinates.
  m_owner.ClientToScreen(&point);
  TrackCaptionButtons(*this, point);
}

void CDovoDlgImpl::OnLButtonDown(CPoint /*point*/) {
  CDovoFrameCaptionButton* hot = FindCaptionButton(*this, m_nHotSysButton);
  if (hot == nullptr) return;
  m_nHitSysButton = m_nHotSysButton;
  hot->m_bPushed = TRUE;
  RedrawCaptionButton(*this, *hot);
}

void CDovoDlgImpl::OnLButtonUp(CPoint /*point*/) {
  if (!IsOwnerDrawCaption()) return;
  const UINT pressed = m_nHitSysButton;
  switch (pressed) {
    case CDovoFrameCaptionButton::kHitClose:
    case CDovoFrameCaptionButton::kHitMaximize:
    case CDovoFrameCaptionButton::kHitMinimize:
    case CDovoFrameCaptionButton::kHitHelp:
      break;
    default:
      return;
  }
  // Read before tracking stops, which zeroes both fields. Releasing away from the pressed button
  // leaves the two unequal, and no command is sent.
  const UINT hot = m_nHotSysButton;
  StopCaptionButtonsTracking(*this);
  if (hot == pressed) {
    const UINT command = CDovoFrameCaptionButton(pressed).GetSysCommand(m_owner.GetStyle());
    // Posted rather than sent, so the command runs after this handler has returned.
    m_owner.PostMessage(WM_SYSCOMMAND, command);
  }
}
