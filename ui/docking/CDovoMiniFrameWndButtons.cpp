/*
 * Builds, places, paints and tracks the buttons in a floating frame's caption and carries out what
 * they do on release. All of it works on the list m_lstButtons, whose order matters twice: from
 * the tail it gives the layout from the right edge inwards, and from the head it gives the tooltip
 * numbers, starting at 1. The hot and pressed buttons are remembered by hit code, with 0 for none,
 * and looked up in the list when needed. Button rectangles are relative to the window's corner, so
 * hit testing and tooltips shift them by the window's origin.
 */
#include <algorithm>

#include "ui/bars/CCustomizeButton.h"
#include "ui/bars/CDovoToolBar.h"
#include "ui/docking/CDovoCaptionButton.h"
#include "ui/docking/CDovoCaptionMenuButton.h"
#include "ui/docking/CDovoMiniFrameWnd.h"
#include "ui/bars/CDovoToolbarMenuButton.h"
#include "ui/menus/CDovoPopupMenu.h"

namespace {

// The command of an item that only opens its sub-menu.
constexpr UINT kSubMenuItem = static_cast<UINT>(-1);

CString LoadFrameString(UINT id) {
  LPCWSTR resource = nullptr;
  // With a buffer size of 0, LoadStringW writes a pointer to the resource text itself into
  // resource and returns its length. That text need not end in a null, so the string is built from
  // pointer and length.
  const int length = ::LoadStringW(AfxFindStringResourceHandle(id), id, reinterpret_cast<LPWSTR>(&resource), 0);
  return length > 0 ? CString(resource, length) : CString();
}

// The window's top-left corner in screen coordinates, the origin of the
// buttons' rectangles.
CPoint WindowOrigin(const CWnd& window) {
  CRect rect;
  window.GetWindowRect(rect);
  return rect.TopLeft();
}

}  // namespace

// Rebuilds the whole set. RemoveAllButtons also clears m_dwButtonFlags and the hot and pressed
// codes, so the new flags are stored only after it.
void CDovoMiniFrameWnd::SetCaptionButtons(DWORD flags) {
  RemoveAllButtons();
  CDovoDockManager* manager = GetDockManager();
  if (IsToolBarHost() || manager == nullptr || !manager->m_bMaximizeFloatingBars) flags &= ~kButtonMaximize;
  // Each is added at the head: the first made lies rightmost.
  if ((flags & kButtonClose) != 0 && HostedBarCanBeClosed()) AddButton(kHitClose);
  if ((flags & kButtonMaximize) != 0) AddButton(kHitMaximize);
  if ((flags & kButtonPin) != 0) AddButton(kHitPin);
  if ((flags & kButtonMinimize) != 0) AddButton(kHitMinimize);
  if ((flags & kButtonMenu) != 0) AddButton(kHitMenu);
  m_dwButtonFlags = flags;
  // The tools must exist before ArrangeCaptionButtons, which ends by giving each one its
  // rectangle.
  UpdateTooltips(FALSE);
  ArrangeCaptionButtons();
  if (GetSafeHwnd() != nullptr) SendMessage(WM_NCPAINT);
}

CDovoCaptionButton* CDovoMiniFrameWnd::AddButton(UINT hit) {
  // A hit code occurs once in the list: a second request gets the button already there.
  if (CDovoCaptionButton* existing = FindButton(hit)) return existing;
  CDovoCaptionButton* button = hit == kHitMenu ? new CDovoCaptionMenuButton(hit, FALSE) : new CDovoCaptionButton(hit);
  button->m_bMiniFrameButton = TRUE;
  button->m_bHidden = FALSE;
  m_lstButtons.AddHead(button);
  return button;
}

// Gives null when no button has the code, which callers rely on when the hot or pressed code is 0.
CDovoCaptionButton* CDovoMiniFrameWnd::FindButton(UINT hit) const {
  for (POSITION position = m_lstButtons.GetHeadPosition(); position != nullptr;) {
    auto* button = static_cast<CDovoCaptionButton*>(m_lstButtons.GetNext(position));
    if (button->m_nHit == hit) return button;
  }
  return nullptr;
}

CDovoCaptionButton* CDovoMiniFrameWnd::ButtonFromPoint(CPoint screen) const {
  CRect window;
  GetWindowRect(window);
  // In a mirrored window the button rectangles count from the right edge, so the point is mirrored
  // instead. For a window from 100 to 300, x = 290 becomes 300 - 190 - 1 = 109; the 1 is there
  // because the right edge lies outside the window.
  if ((GetExStyle() & WS_EX_LAYOUTRTL) != 0) screen.x = window.right - (screen.x - window.left) - 1;
  for (POSITION position = m_lstButtons.GetHeadPosition(); position != nullptr;) {
    auto* button = static_cast<CDovoCaptionButton*>(m_lstButtons.GetNext(position));
    CRect rect = button->GetRect();
    rect.OffsetRect(window.TopLeft());
    if (rect.PtInRect(screen)) return button;
  }
  return nullptr;
}

// The list owns its buttons. The hot and pressed codes go with them, so no state is left over for
// a button made later with the same code.
void CDovoMiniFrameWnd::RemoveAllButtons() {
  while (!m_lstButtons.IsEmpty()) delete m_lstButtons.RemoveHead();
  m_dwButtonFlags = 0;
  m_nHotButton = 0;
  m_nPressedButton = 0;
}

void CDovoMiniFrameWnd::ArrangeCaptionButtons() {
  if (GetSafeHwnd() == nullptr) return;
  CRect caption;
  GetCaptionRect(caption);
  const CSize size = CDovoCaptionButton::GetSize();
  // Centres the button in the caption: a height of 20 and a button of 14 leave 3 above it.
  const int y = caption.top + (m_nCaptionHeight - size.cy) / 2;
  int left = caption.left + m_nCaptionButtonMargin;
  int right = caption.right - m_nCaptionButtonMargin;
  for (POSITION position = m_lstButtons.GetTailPosition(); position != nullptr;) {
    auto* button = static_cast<CDovoCaptionButton*>(m_lstButtons.GetPrev(position));
    if (button->m_bHidden) continue;
    if (button->m_bLeftAlign) {
      button->m_ptOrg = CPoint(left, y);
      left += size.cx + m_nButtonSpacing;
    } else {
      // With a right limit of 198, buttons 14 wide and a spacing of 1, the first lies at 184 and
      // the next at 169. When the caption is too narrow, the rest stop at its left edge.
      right = std::max<int>(right - size.cx, caption.left);
      button->m_ptOrg = CPoint(right, y);
      right -= m_nButtonSpacing;
    }
  }
  UpdateTooltipRects();
}

void CDovoMiniFrameWnd::UpdateTooltips(BOOL force) {
  if (m_pButtonTips == nullptr || m_pButtonTips->GetSafeHwnd() == nullptr) return;
  const int buttons = static_cast<int>(m_lstButtons.GetCount());
  // A tool holds only its number and a text callback, so an equal count lets the old tools serve
  // new buttons.
  if (!force && m_pButtonTips->GetToolCount() == buttons) return;
  while (m_pButtonTips->GetToolCount() > 0) {
    TOOLINFOW info = {};
    info.cbSize = sizeof(info);
    // Index 0 each time, as deleting moves the next tool up. Without the break, a failed
    // enumeration would loop forever.
    if (!m_pButtonTips->SendMessage(TTM_ENUMTOOLSW, 0, reinterpret_cast<LPARAM>(&info))) break;
    m_pButtonTips->SendMessage(TTM_DELTOOLW, 0, reinterpret_cast<LPARAM>(&info));
  }
  // Numbers start at 1 because MFC wants a non-zero id for a tool with a rectangle. The rectangles
  // stay empty until UpdateTooltipRects.
  for (int i = 0; i < buttons; ++i) m_pButtonTips->AddTool(this, LPSTR_TEXTCALLBACK, CRect(0, 0, 0, 0), i + 1);
}

void CDovoMiniFrameWnd::UpdateTooltipRects() {
  if (m_pButtonTips == nullptr || m_pButtonTips->GetSafeHwnd() == nullptr) return;
  const CPoint origin = WindowOrigin(*this);
  UINT tool = 1;
  for (POSITION position = m_lstButtons.GetHeadPosition(); position != nullptr; ++tool) {
    auto* button = static_cast<CDovoCaptionButton*>(m_lstButtons.GetNext(position));
    CRect rect;
    // A hidden button still uses up its number, which keeps numbers and list positions in step;
    // its empty rectangle shows no tip.
    if (!button->m_bHidden) {
      rect = button->GetRect();
      rect.OffsetRect(origin);
      // Tool rectangles are in client coordinates, and the caption lies above the client area, so
      // the values are negative there: a button at screen y 105 over a client top of 130 gets -25.
      ScreenToClient(rect);
    }
    m_pButtonTips->SetToolRect(this, tool, rect);
  }
}

void CDovoMiniFrameWnd::OnDrawCaptionButtons(CDC* dc) { DrawCaptionButtons(dc, m_bActiveCaption && !IsToolBarHost()); }

void CDovoMiniFrameWnd::DrawCaptionButtons(CDC* dc, BOOL active) {
  for (POSITION position = m_lstButtons.GetHeadPosition(); position != nullptr;) {
    auto* button = static_cast<CDovoCaptionButton*>(m_lstButtons.GetNext(position));
    // A pinned pin draws pressed.
    const BOOL maximized = !(button->m_nHit == kHitPin && m_bPinned);
    if (CDovoToolBar::IsCustomizeMode()) button->m_bEnabled = TRUE;
    button->OnDraw(dc, active, TRUE, maximized, FALSE);
    button->m_clrForeground = static_cast<COLORREF>(-1);
  }
}

void CDovoMiniFrameWnd::OnTrackCaptionButtons(CPoint screen) {
  if (m_bIgnoreNextMove || m_bDragMode || CDovoPopupMenu::GetActiveMenu() != nullptr) return;
  CDovoCaptionButton* button = ButtonFromPoint(screen);
  if (button != nullptr && !button->m_bEnabled) button = nullptr;
  const UINT hot = button != nullptr ? button->m_nHit : 0;
  if (hot != m_nHotButton) {
    // Looked up before m_nHotButton changes, or the button being left could not be found and would
    // stay lit.
    CDovoCaptionButton* old = FindButton(m_nHotButton);
    m_nHotButton = hot;
    if (button != nullptr) {
      button->m_bFocused = TRUE;
      RedrawButton(button);
    }
    if (old != nullptr) {
      old->m_bFocused = FALSE;
      RedrawButton(old);
    }
  }
  // A pressed button keeps the capture until the release, while the hot code goes on following the
  // cursor; OnLeftButtonUp acts only if the two still agree.
  if (m_nPressedButton != 0) return;
  if (hot == 0 && ::GetCapture() == m_hWnd) {
    ::ReleaseCapture();
  } else if (hot != 0 && ::GetCapture() != m_hWnd) {
    // Capture is held while the cursor is over a button, so that the move which leaves the frame
    // still arrives and clears the highlight.
    SetCapture();
  }
}

// Both codes are 0 afterwards, so a caller that needs them, such as OnLeftButtonUp, copies them
// first.
void CDovoMiniFrameWnd::StopCaptionButtonsTracking() {
  if (CDovoCaptionButton* pressed = FindButton(m_nPressedButton)) {
    m_nPressedButton = 0;
    pressed->m_bPushed = FALSE;
    RedrawButton(pressed);
    if (::GetCapture() == m_hWnd) ::ReleaseCapture();
  }
  if (CDovoCaptionButton* hot = FindButton(m_nHotButton)) {
    m_nHotButton = 0;
    hot->m_bFocused = FALSE;
    RedrawButton(hot);
    if (::GetCapture() == m_hWnd) ::ReleaseCapture();
  }
  // Also covers a code whose button is no longer in the list.
  m_nPressedButton = 0;
  m_nHotButton = 0;
}

void CDovoMiniFrameWnd::RedrawButton(CDovoCaptionButton* button) {
  if (button == nullptr || GetSafeHwnd() == nullptr) return;
  // The rectangle narrows the repaint to this button. It holds only during the paint, so the
  // message is sent and not posted.
  m_rectNcRedraw = button->GetRect();
  SendMessage(WM_NCPAINT);
  m_rectNcRedraw.SetRectEmpty();
  UpdateWindow();
}

void CDovoMiniFrameWnd::OnButtonReleased(UINT hit) {
  switch (hit) {
    case kHitPin:
      // Flipped before the redraw, since DrawCaptionButtons reads m_bPinned to choose the pin's
      // look.
      m_bPinned = !m_bPinned;
      if (CDovoCaptionButton* pin = FindButton(kHitPin)) RedrawButton(pin);
      return;
    case kHitClose:
      if (CanBeClosed()) CloseMiniFrame();
      return;
    case kHitMaximize:
      Maximize();
      return;
    case kHitRestore:
      Restore();
      return;
    default:
      if (!CDovoToolBar::IsCustomizeMode()) OnPressButtons(hit);
      return;
  }
}

CString CDovoMiniFrameWnd::ButtonTipText(UINT hit) {
  switch (hit) {
    case kHitMinimize:
    case kHitPin:
      return LoadFrameString(16033);
    case kHitClose:
      return LoadFrameString(16105);
    case kHitMenu:
      return LoadFrameString(17017);
    case kHitMaximize:
      return L"Maximize";
    case kHitRestore:
      return L"Restore Down";
    default:
      return CString();
  }
}

BOOL CDovoMiniFrameWnd::OnNeedTipText(NMHDR* header) {
  if (m_pButtonTips == nullptr || header->hwndFrom != m_pButtonTips->GetSafeHwnd()) return FALSE;
  if (CDovoPopupMenu::GetActiveMenu() != nullptr) return FALSE;
  // Tool numbers start at 1 and list positions at 0; an id of 0 becomes -1 and is refused below.
  const INT_PTR number = static_cast<INT_PTR>(header->idFrom) - 1;
  if (number < 0 || number >= m_lstButtons.GetCount()) return FALSE;
  auto* button = static_cast<CDovoCaptionButton*>(m_lstButtons.GetAt(m_lstButtons.FindIndex(number)));
  // One text for the process: the notification points at it.
  static CString text;
  if (!button->GetCustomToolTip(text)) text = ButtonTipText(button->m_nHit);
  reinterpret_cast<NMTTDISPINFOW*>(header)->lpszText = const_cast<LPWSTR>(static_cast<LPCWSTR>(text));
  return TRUE;
}

void CDovoMiniFrameWnd::FillToolbarOptionsMenu(CDovoPopupMenu& popup, const CDovoToolBar& toolBar) {
  CString name;
  toolBar.GetWindowText(name);
  name.Trim();
  if (name.IsEmpty()) name = LoadFrameString(16104);
  // The toolbar's own buttons replace the placeholder when the menu opens.
  HMENU buttons = ::CreatePopupMenu();
  ::AppendMenuW(buttons, MF_STRING, 1, L"DUMMY");
  // Appending with MF_POPUP hands the inner menu to this one, so the single DestroyMenu below
  // frees both.
  HMENU addRemove = ::CreatePopupMenu();
  ::AppendMenuW(addRemove, MF_POPUP | MF_STRING, reinterpret_cast<UINT_PTR>(buttons), name);
  if (const CCustomizeButton* customize = toolBar.GetCustomizeButton()) {
    ::AppendMenuW(addRemove, MF_STRING, customize->m_uiCustomizeCmdId, customize->m_strCustomizeText);
  }
  // The same quick-customize item the toolbar's own chevron offers; the
  // item keeps a copy of the cascade.
  CDovoToolbarMenuButton item(kSubMenuItem, addRemove, -1, LoadFrameString(17018));
  item.m_bDownArrow = TRUE;
  popup.InsertItem(item);
  ::DestroyMenu(addRemove);
  popup.ShowAllItemsUntilClosed();
}

void CDovoMiniFrameWnd::OnPressButtons(UINT hit) {
  if (hit != kHitMenu || CDovoToolBar::IsCustomizeMode()) return;
  auto* toolBar = dynamic_cast<CDovoToolBar*>(GetFirstControlBar());
  CDovoCaptionButton* button = FindButton(kHitMenu);
  // The menu opens only for a toolbar that has a customize button and allows quick customizing.
  if (toolBar == nullptr || button == nullptr || toolBar->GetCustomizeButton() == nullptr ||
      !toolBar->m_customizeOptions.quickCustomize) {
    return;
  }
  button->m_bPushed = TRUE;
  CRect rect = button->GetRect();
  // The menu is placed by screen coordinates. In a frame at 100, 100, a button with left 40 and
  // bottom 24 opens it at 138, 115, slightly overlapping the button.
  rect.OffsetRect(WindowOrigin(*this));
  auto* menu = new CDovoPopupMenu;
  FillToolbarOptionsMenu(*menu, *toolBar);
  // Not deleting itself yet, a menu that failed is still here to delete.
  if (!menu->Create(this, rect.left - 2, rect.bottom - 9, nullptr, FALSE, TRUE)) {
    delete menu;
    return;
  }
  menu->m_bAutoDelete = TRUE;
}
