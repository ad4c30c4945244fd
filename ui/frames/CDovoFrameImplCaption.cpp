/*
 * Lays out, hit-tests and tracks the caption buttons of a frame whose caption the look draws.
 * Mouse moves set the hot button, a press records it as pressed, and a release over the same
 * button posts the matching system command. The hot and pressed codes in the frame object carry
 * this state between messages, with 0 for none. Layout and hit testing share coordinates that
 * start at the frame's top-left corner, not at its client area.
 */
#include <algorithm>

#include "ui/foundation/CDovoGlobalData.h"
#include "ui/foundation/CDovoGlobalUtils.h"
#include "ui/foundation/DovoRegisteredMessages.h"
#include "ui/frames/CDovoFrameImpl.h"
#include "ui/frames/FrameCaptionBorders.h"
#include "ui/looks/core/CDovoVisualManager.h"
#include "ui/menus/CDovoPopupMenu.h"
#include "ui/ribbon/CDovoRibbonBar.h"

namespace {

BOOL HasSystemMenu(CFrameWnd& frame) {
  // The style is tested first, so a frame without WS_SYSMENU is never asked for its menu.
  if ((frame.GetStyle() & WS_SYSMENU) == 0) return FALSE;
  CMenu* menu = frame.GetSystemMenu(FALSE);
  return menu != nullptr && ::IsMenu(menu->GetSafeHmenu());
}

// Close first: it is the rightmost on screen.
void CreateCaptionButtons(CDovoFrameCaptionButtonList& buttons, DWORD style) {
  buttons.AddTail(new CDovoFrameCaptionButton(CDovoFrameCaptionButton::kHitClose));
  if ((style & WS_MAXIMIZEBOX) != 0)
    buttons.AddTail(new CDovoFrameCaptionButton(CDovoFrameCaptionButton::kHitMaximize));
  if ((style & WS_MINIMIZEBOX) != 0)
    buttons.AddTail(new CDovoFrameCaptionButton(CDovoFrameCaptionButton::kHitMinimize));
}

// The look's size, or the system's when the look gives none.
CSize CaptionButtonSize(const CDovoVisualManager& look) {
  CSize size = look.GetNcBtnSize(FALSE);
  // A size of 0 by 0 means that the look leaves the choice to the system.
  if (size != CSize(0, 0)) return size;
  NONCLIENTMETRICS metrics = {};
  if (!dovoGlobalData.GetNonClientMetrics(metrics)) {
    return CSize(::GetSystemMetrics(SM_CXSIZE), ::GetSystemMetrics(SM_CYSIZE));
  }
  return CSize(metrics.iCaptionWidth, metrics.iCaptionHeight);
}

void PlaceCaptionButtons(CDovoFrameCaptionButtonList& buttons, CSize size, const CRect& caption) {
  // At least one pixel stays free above and below the button. With a caption from y 4 to 34, right
  // edge 400 and buttons of 32 by 20, the height stays 20, the top is 4 + (30 - 20) / 2 = 9, and
  // the buttons start at x 368, 336 and 304.
  const int height = std::min<int>(size.cy, caption.Height() - 2);
  const int top = caption.top + std::max(0, (caption.Height() - height) / 2);
  int x = caption.right - size.cx;
  for (POSITION position = buttons.GetHeadPosition(); position != nullptr;) {
    auto* button = static_cast<CDovoFrameCaptionButton*>(buttons.GetNext(position));
    button->m_rect.SetRect(x, top, x + size.cx, top + height);
    x -= size.cx;
  }
}

// The look paints only the button's part of the frame.
void RepaintCaptionButton(CDovoFrameImpl& impl, const CDovoFrameCaptionButton& button) {
  // The rectangle must be set only during this synchronous paint: left set, it would limit the
  // next paint of the whole frame to one button.
  impl.m_rectRedraw = button.GetRect();
  impl.m_pFrame->SendMessage(WM_NCPAINT, 0);
  impl.m_rectRedraw.SetRectEmpty();
  impl.m_pFrame->UpdateWindow();
}

// Moves the highlight to the button under the pointer, if any. The new code is stored before
// either button is repainted, and nothing is painted while the pointer stays on the same button.
void TrackCaptionButtons(CDovoFrameImpl& impl, CPoint screenPoint) {
  // While a popup menu is open, the highlight and the capture stay as they are.
  if (CDovoPopupMenu::GetActiveMenu() != nullptr) return;
  const UINT oldHot = impl.m_nHotSysButton;
  CDovoFrameCaptionButton* hot = impl.m_lstCaptionSysButtons.Find(impl.CaptionHitTest(screenPoint));
  // A disabled button counts as no button, so it can be neither highlighted nor pressed.
  if (hot != nullptr && !hot->m_bEnabled) hot = nullptr;
  impl.m_nHotSysButton = hot != nullptr ? hot->m_nHit : 0;
  if (impl.m_nHotSysButton == oldHot) return;

  if (hot != nullptr) {
    hot->m_bFocused = TRUE;
    RepaintCaptionButton(impl, *hot);
  }
  if (CDovoFrameCaptionButton* old = impl.m_lstCaptionSysButtons.Find(oldHot)) {
    old->m_bFocused = FALSE;
    RepaintCaptionButton(impl, *old);
  }
  // Holding the capture while over a button lets the frame see the pointer
  // leave it, and the release land on it.
  if (impl.m_nPressedSysButton != 0) return;
  if (impl.m_nHotSysButton == 0) {
    ::ReleaseCapture();
  } else if (oldHot == 0) {
    impl.m_pFrame->SetCapture();
  }
}

void StopCaptionButtonsTracking(CDovoFrameImpl& impl) {
  // Both buttons are looked up before their codes are cleared, as the codes are the only way to
  // find them. They may be the same button, which is then reset twice without effect.
  CDovoFrameCaptionButton* pressed = impl.m_lstCaptionSysButtons.Find(impl.m_nPressedSysButton);
  CDovoFrameCaptionButton* hot = impl.m_lstCaptionSysButtons.Find(impl.m_nHotSysButton);
  impl.m_nPressedSysButton = 0;
  impl.m_nHotSysButton = 0;
  ::ReleaseCapture();
  for (CDovoFrameCaptionButton* button : {pressed, hot}) {
    if (button == nullptr) continue;
    button->m_bPushed = FALSE;
    button->m_bFocused = FALSE;
    RepaintCaptionButton(impl, *button);
  }
}

BOOL IsWindowButton(UINT hit) {
  return hit == CDovoFrameCaptionButton::kHitClose || hit == CDovoFrameCaptionButton::kHitMaximize ||
         hit == CDovoFrameCaptionButton::kHitMinimize;
}

}  // namespace

BOOL CDovoFrameImpl::UsesOwnerDrawnCaption() const {
  // An active in-place item or a menu of the frame's own gives the caption back to the system,
  // even if the look could draw it.
  return CDovoVisualManager::GetInstance()->IsOwnerDrawCaption() && !m_bIsOleInPlaceActive && !m_bHasWindowsMenu;
}

CRect CDovoFrameImpl::CalcCaptionRect() const {
  if (m_pFrame == nullptr || m_pFrame->GetSafeHwnd() == nullptr) return CRect();
  const DWORD style = m_pFrame->GetStyle();
  // A frame that had a caption at creation still gets a rectangle after its caption style is
  // removed.
  if ((style & WS_CAPTION) == 0 && !m_bHasCaption) return CRect();

  const BOOL minimized = (style & WS_MINIMIZE) != 0;
  const CSize border = CaptionBorder(*this, TRUE);
  const int captionHeight = ::GetSystemMetrics(SM_CYCAPTION);
  CRect window;
  m_pFrame->GetWindowRect(window);
  m_pFrame->ScreenToClient(window);
  // ScreenToClient made the window's corner negative; this shift brings it back to the origin.
  // With a border of 8, a caption height of 23 and the client area 8 right of and 31 below the
  // corner, (-8, -31) becomes (0, 0). In a window 800 wide the caption is then (8, 8, 792, 31).
  window.OffsetRect(border.cx, border.cy + (minimized ? 0 : captionHeight));

  CRect caption(window.left + border.cx, window.top + border.cy, window.right - border.cx,
                window.top + border.cy + captionHeight);
  if (minimized) {
    const int inset = ::GetSystemMetrics(SM_CXDLGFRAME);
    caption.DeflateRect(inset, 0);
    // Centers the caption in the minimized window: with a window height of 39 and a caption height
    // of 23, it starts 8 below the window's top.
    caption.OffsetRect(0, (window.Height() - caption.Height()) / 2 - (caption.top - window.top));
  }
  return caption;
}

UINT CDovoFrameImpl::CaptionHitTest(CPoint screenPoint) const {
  if (m_pFrame == nullptr || m_pFrame->GetSafeHwnd() == nullptr) return 0;
  // The system answers for the buttons on the glass the ribbon draws on.
  const CDovoRibbonBar* ribbon = GetShownRibbonWithCategories();
  if (ribbon != nullptr && ribbon->IsTransparentCaption() &&
      CDovoVisualManager::GetInstance()->IsDwmCompositionEnabled()) {
    return static_cast<UINT>(dovoGlobalData.DwmDefWindowProc(m_pFrame->GetSafeHwnd(), WM_NCHITTEST, 0,
                                                             MAKELPARAM(screenPoint.x, screenPoint.y)));
  }
  if (!UsesOwnerDrawnCaption()) return 0;
  const DWORD style = m_pFrame->GetStyle();
  const BOOL minimized = (style & WS_MINIMIZE) != 0;
  const BOOL maximized = (style & WS_MAXIMIZE) != 0;
  const CSize border = CaptionBorder(*this, FALSE);

  CPoint point = screenPoint;
  m_pFrame->ScreenToClient(&point);
  // Turns the client point into the coordinates of the button and caption rectangles. For a
  // maximized frame the border is taken off again, so x stays the client x and y gains only the
  // caption height.
  point.Offset(border.cx, border.cy + (minimized ? 0 : ::GetSystemMetrics(SM_CYCAPTION)));
  if (maximized) point -= border;

  // The buttons lie on the caption, so they are tested first. A disabled one still returns its
  // code; the tracking is what ignores it.
  for (POSITION position = m_lstCaptionSysButtons.GetHeadPosition(); position != nullptr;) {
    const auto* button = static_cast<const CDovoFrameCaptionButton*>(m_lstCaptionSysButtons.GetNext(position));
    if (button->GetRect().PtInRect(point)) return button->m_nHit;
  }
  const CRect caption = CalcCaptionRect();
  if (!caption.PtInRect(point)) return 0;
  CRect icon = caption;
  // With small icons 16 wide, the icon area is 18 wide, and a border of 8 makes it 26 on a
  // maximized frame.
  icon.right = caption.left + ::GetSystemMetrics(SM_CXSMICON) + 2 + (maximized ? border.cx : 0);
  return icon.PtInRect(point) ? HTSYSMENU : HTCAPTION;
}

void CDovoFrameImpl::LayoutCaptionButtons() {
  if (m_pFrame == nullptr || m_pFrame->GetSafeHwnd() == nullptr || !UsesOwnerDrawnCaption()) return;
  // Buttons are made only while the list is empty; later layouts just move the existing ones.
  if (m_lstCaptionSysButtons.IsEmpty() && HasSystemMenu(*m_pFrame)) {
    CreateCaptionButtons(m_lstCaptionSysButtons, m_pFrame->GetStyle());
  }
  const CRect caption = CalcCaptionRect();
  CDovoVisualManager* look = CDovoVisualManager::GetInstance();
  // The look may place the buttons itself; the standard row is used only when it answers FALSE.
  if (!caption.IsRectEmpty() && !look->OnLayoutCaptionButtons(m_pFrame, m_lstCaptionSysButtons, caption)) {
    PlaceCaptionButtons(m_lstCaptionSysButtons, CaptionButtonSize(*look), caption);
  }
  m_pFrame->SendMessage(DOVO_WM_ONAFTERUPDATECAPTION);
  m_pFrame->RedrawWindow(nullptr, nullptr, RDW_FRAME | RDW_UPDATENOW | RDW_NOCHILDREN | RDW_INVALIDATE);
}

void CDovoFrameImpl::NcMouseMoved(CPoint screenPoint) {
  if (UsesOwnerDrawnCaption()) TrackCaptionButtons(*this, screenPoint);
}

void CDovoFrameImpl::ClientMouseMoved(CPoint clientPoint) {
  if (!UsesOwnerDrawnCaption()) return;
  // The hit test expects screen coordinates. Client moves matter because, under the capture, moves
  // over the caption arrive as client messages.
  m_pFrame->ClientToScreen(&clientPoint);
  TrackCaptionButtons(*this, clientPoint);
}

// Runs on WM_LBUTTONDOWN: the capture taken over a hot button turns a press on the caption into a
// client message.
void CDovoFrameImpl::CaptionButtonPressed() {
  CDovoFrameCaptionButton* hot = m_lstCaptionSysButtons.Find(m_nHotSysButton);
  if (hot == nullptr) return;
  m_nPressedSysButton = m_nHotSysButton;
  hot->m_bPushed = TRUE;
  RepaintCaptionButton(*this, *hot);
}

void CDovoFrameImpl::CaptionButtonReleased() {
  if (!UsesOwnerDrawnCaption() || !IsWindowButton(m_nPressedSysButton)) return;
  // Both codes are copied because StopCaptionButtonsTracking clears them. Releasing anywhere but
  // over the pressed button cancels the click.
  const UINT pressed = m_nPressedSysButton;
  const UINT releasedOver = m_nHotSysButton;
  StopCaptionButtonsTracking(*this);
  if (releasedOver != pressed) return;
  const UINT command = CaptionHitSysCommand(pressed, m_pFrame->GetStyle());
  // Posted, so the command runs after the handling of this mouse message has ended.
  m_pFrame->PostMessage(WM_SYSCOMMAND, command);
}

void CDovoFrameImpl::UpdateSystemMenuState() {
  CMenu* menu = m_pFrame != nullptr ? m_pFrame->GetSystemMenu(FALSE) : nullptr;
  if (menu == nullptr || !::IsMenu(menu->GetSafeHmenu())) return;
  const DWORD style = m_pFrame->GetStyle();
  // Both items are enabled first and one is then grayed: Maximize when maximized, Restore when
  // normal. A minimized frame keeps both.
  menu->EnableMenuItem(SC_MAXIMIZE, MF_BYCOMMAND | MF_ENABLED);
  menu->EnableMenuItem(SC_RESTORE, MF_BYCOMMAND | MF_ENABLED);
  if ((style & WS_MAXIMIZE) != 0) {
    menu->EnableMenuItem(SC_MAXIMIZE, MF_BYCOMMAND | MF_GRAYED);
  } else if ((style & WS_MINIMIZE) == 0) {
    menu->EnableMenuItem(SC_RESTORE, MF_BYCOMMAND | MF_GRAYED);
  }
}

UINT CDovoFrameImpl::OnNcHitTest(CPoint screenPoint) const { return CaptionHitTest(screenPoint); }
