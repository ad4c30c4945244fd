/*
 * Runs the rich-edit window inside a ribbon edit element and turns its input into element actions.
 * PreTranslateMessage sees mouse and keys first and decides which of them the rich edit may have;
 * keys pass through the element, the clipboard shortcuts, navigation and auto-completion in that
 * order. Text typed by the user flows through OnChange into m_edit.m_strEdit, and a command goes
 * out on Enter or when the focus is lost. m_bNotifyCommand keeps one edit from sending both, and
 * m_strOldText holds what Escape restores. The control refers to its element without owning it, so
 * the element must outlive it.
 */
#include "ui/ribbon/CDovoRibbonEditCtrl.h"

#include <oleacc.h>

#include "ui/foundation/CDovoDrawManager.h"
#include "ui/foundation/CDovoGlobalData.h"
#include "ui/looks/core/CDovoVisualManager.h"
#include "ui/menus/CDovoPopupMenu.h"
#include "ui/ribbon/CDovoClearButton.h"
#include "ui/ribbon/CDovoRibbonBar.h"
#include "ui/ribbon/CDovoRibbonEdit.h"
#include "ui/ribbon/CDovoRibbonPanel.h"
#include "ui/ribbon/CDovoRibbonPanelMenuBar.h"

IMPLEMENT_DYNAMIC(CDovoRibbonEditCtrl, CRichEditCtrl)

BEGIN_MESSAGE_MAP(CDovoRibbonEditCtrl, CRichEditCtrl)
ON_WM_SETFOCUS()
ON_WM_KILLFOCUS()
ON_WM_PAINT()
ON_WM_CONTEXTMENU()
ON_WM_ENABLE()
ON_MESSAGE(WM_MOUSELEAVE, OnMouseLeave)
ON_CONTROL_REFLECT_EX(EN_CHANGE, OnChange)
END_MESSAGE_MAP()

namespace {

// The high bit tells whether the key is down now; the low bit, about earlier presses, is masked
// away.
BOOL IsKeyDown(int key) { return (::GetAsyncKeyState(key) & 0x8000) != 0; }

}  // namespace

// MFC calls the get_acc overrides below only after accessibility has been enabled for the window.
CDovoRibbonEditCtrl::CDovoRibbonEditCtrl(CDovoRibbonEdit& edit) : m_edit(edit) { EnableActiveAccessibility(); }

BOOL CDovoRibbonEditCtrl::PreTranslateMessage(MSG* pMsg) {
  if (pMsg->message == WM_ERASEBKGND) return TRUE;
  // While a context menu is open, keys and clicks take the normal route, so Escape or an arrow key
  // is not treated as a ribbon command.
  if (m_bIsContextMenu) return CRichEditCtrl::PreTranslateMessage(pMsg);
  switch (pMsg->message) {
    case WM_LBUTTONDOWN:
      // The first press takes the focus and selects the whole text. TRUE then swallows the press,
      // since the rich edit would otherwise place the caret and lose that selection. It is let
      // through in all-compact mode, or while a popup that does not hold this element is active.
      if (!m_edit.m_bHasFocus) {
        m_edit.OnSetFocus(TRUE);
        CDovoPopupMenu* active = CDovoPopupMenu::GetActiveMenu();
        CDovoRibbonPanelMenuBar* menuBar = m_edit.GetParentMenuBar();
        if (active != nullptr && (menuBar == nullptr || menuBar->GetParent() != active)) return FALSE;
        return !m_edit.m_bAllCompactMode;
      }
      if (!m_edit.m_bIsFocused && pMsg->hwnd != GetSafeHwnd()) m_edit.OnSetFocus(FALSE);
      break;
    case WM_MOUSEMOVE:
      if (!m_edit.IsDisabled()) {
        // A drag that began elsewhere is swallowed, so passing over the box with the button held
        // doesn't select text.
        if ((pMsg->wParam & MK_LBUTTON) != 0 && ::GetFocus() != GetSafeHwnd()) return TRUE;
        ProcessMouseMove();
      }
      break;
    case WM_KEYDOWN:
      if (!m_edit.IsDisabled() && ProcessKeyDown(static_cast<UINT>(pMsg->wParam))) return TRUE;
      break;
    default:
      break;
  }
  return CRichEditCtrl::PreTranslateMessage(pMsg);
}

void CDovoRibbonEditCtrl::ProcessMouseMove() {
  // Windows sends one WM_MOUSELEAVE per request, so tracking is asked for once on entry and again
  // only after OnMouseLeave has cleared the flag.
  if (!m_bTracked) {
    m_bTracked = TRUE;
    TRACKMOUSEEVENT track{sizeof(TRACKMOUSEEVENT), TME_LEAVE, GetSafeHwnd(), 0};
    ::TrackMouseEvent(&track);
    RedrawWindow();
  }
  CWnd* parent = m_edit.GetParentWnd();
  if (m_bIsHighlighted || parent == nullptr) return;
  m_bIsHighlighted = TRUE;
  RedrawWindow();
  CPoint point;
  ::GetCursorPos(&point);
  parent->ScreenToClient(&point);
  // The parent gets no mouse moves while the cursor is over this child window. One is sent on
  // entry, in the parent's coordinates, so that its own highlighting follows.
  parent->SendMessage(WM_MOUSEMOVE, 0, MAKELPARAM(point.x, point.y));
}

BOOL CDovoRibbonEditCtrl::ProcessClipboardKey(UINT nKey) {
  const BOOL control = IsKeyDown(VK_CONTROL);
  const BOOL shift = IsKeyDown(VK_SHIFT);
  UINT command = 0;
  // Later tests override earlier ones: Ctrl+Shift+Insert first selects WM_COPY and then WM_PASTE,
  // so it pastes.
  if (control && (nKey == 'C' || nKey == VK_INSERT)) command = WM_COPY;
  if ((control && nKey == 'V') || (shift && nKey == VK_INSERT)) command = WM_PASTE;
  if ((control && nKey == 'X') || (shift && nKey == VK_DELETE)) command = WM_CUT;
  if (command == 0) return FALSE;
  SendMessage(command);
  // Cut and paste change the text; in search mode the stored text and the clear button are brought
  // up to date at once.
  if (command != WM_COPY && m_edit.m_bSearchMode) OnChange();
  return TRUE;
}

// Completes the text and leaves the added part selected, so the next letter replaces it. With "Ar"
// before the caret and i typed, the prefix is "ArI"; if the search answers "Arial", SetSel(3, -1)
// selects "al". FALSE leaves the key to the rich edit.
BOOL CDovoRibbonEditCtrl::ProcessAutoComplete(UINT nKey) {
  if (!m_edit.m_bIsAutoCompleteEdit) return FALSE;
  BYTE keys[256] = {};
  if (!::GetKeyboardState(keys)) return FALSE;
  WCHAR typed[4] = {};
  // One character is required: dead keys and keys without a character return another count, and
  // iswprint rejects control characters such as Backspace.
  if (::ToUnicode(nKey, ::MapVirtualKey(nKey, MAPVK_VK_TO_VSC), keys, typed, 4, 0) != 1 || !iswprint(typed[0])) {
    return FALSE;
  }
  long start = 0;
  long end = 0;
  GetSel(start, end);
  if (start < 0) return FALSE;
  // Cutting at the selection start drops the tail proposed by the previous completion. The typed
  // letter is upper-cased, so FindItemByPrefix has to compare without regard to case.
  CString prefix = m_edit.m_strEdit.Left(start);
  prefix += static_cast<WCHAR>(towupper(typed[0]));
  CString found;
  if (m_edit.FindItemByPrefix(prefix, found) < 0) return FALSE;
  // Keeps SetEditText from passing a half-typed text to the other elements; OnKillFocus hands over
  // the final one.
  m_edit.m_bDontNotify = TRUE;
  SetWindowText(found);
  m_edit.SetEditText(found);
  SetSel(start + 1, -1);
  m_edit.m_bDontNotify = FALSE;
  return TRUE;
}

// TRUE means the key is used up and never reaches the rich edit. The element is asked first, so a
// derived class can take over any key.
BOOL CDovoRibbonEditCtrl::ProcessKeyDown(UINT nKey) {
  if (m_edit.OnProcessKey(nKey)) return TRUE;
  if (ProcessClipboardKey(nKey)) return TRUE;
  CDovoPopupMenu* active = CDovoPopupMenu::GetActiveMenu();
  const BOOL droppedDown = m_edit.IsDroppedDown();
  CDovoRibbonPanelMenuBar* menuBar = m_edit.GetParentMenuBar();
  // True when this element sits in the popup that is active now, as opposed to a popup it has
  // opened itself.
  const BOOL inActivePopup = active != nullptr && menuBar != nullptr && menuBar->GetParent() == active;
  CFrameWnd* frame = GetTopLevelFrame();
  switch (nKey) {
    case VK_TAB:
      return !m_edit.m_bIsFocused;
    case VK_RETURN: {
      // An open list gets to handle Enter itself.
      if (droppedDown) return FALSE;
      CString text;
      GetWindowText(text);
      // Text and reason are stored before the command goes out, so its handler reads the new
      // values.
      m_edit.SetEditText(text);
      m_edit.m_nNotifyReason = CDovoRibbonEdit::NotifyEnter;
      m_edit.NotifyCommand(TRUE);
      if (inActivePopup) {
        // Climbs to the outermost popup, so that closing it ends the whole chain.
        CDovoPopupMenu* top = active;
        while (top->GetParentPopupMenu() != nullptr) top = top->GetParentPopupMenu();
        top->CloseMenu();
      } else if (frame != nullptr) {
        // Disarmed before the focus moves; OnKillFocus would otherwise send the command a second
        // time as a lost focus. OnSetFocus arms it again.
        m_edit.m_bNotifyCommand = FALSE;
        frame->SetFocus();
      }
      return TRUE;
    }
    case VK_ESCAPE:
      // With the list open, Escape closes just the list and the typed text stays.
      if (droppedDown && active != nullptr) {
        active->SendMessage(WM_CLOSE);
        return TRUE;
      }
      if (!droppedDown) {
        // The window is set directly because SetEditText leaves it alone when m_strEdit already
        // equals the old text.
        SetWindowText(m_strOldText);
        m_edit.SetEditText(m_strOldText);
      }
      if (frame == nullptr || droppedDown) return FALSE;
      frame->SetFocus();
      return TRUE;
    case VK_DOWN:
      // Opens a closed list; with the list open, or without one, Down is treated like the other
      // movement keys.
      if (m_edit.m_bHasDropDownList && !droppedDown) {
        m_edit.DropDownList();
        return TRUE;
      }
      [[fallthrough]];
    case VK_PRIOR:
    case VK_NEXT:
    case VK_UP:
      if (droppedDown && active != nullptr) {
        // The keyboard focus stays in the edit box while the list is open, so movement keys have
        // to be forwarded.
        active->SendMessage(WM_KEYDOWN, nKey);
        return TRUE;
      }
      return FALSE;
    case VK_F4:
      // F4 toggles: it opens a closed list and closes an open one.
      if (m_edit.m_bHasDropDownList && !droppedDown) {
        m_edit.DropDownList();
        return TRUE;
      }
      if (droppedDown && active != nullptr) {
        active->SendMessage(WM_CLOSE);
        return TRUE;
      }
      return FALSE;
    default:
      return ProcessAutoComplete(nKey);
  }
}

void CDovoRibbonEditCtrl::OnSetFocus(CWnd* pOldWnd) {
  CRichEditCtrl::OnSetFocus(pOldWnd);
  m_edit.m_bHasFocus = TRUE;
  m_edit.m_bNotifyCommand = TRUE;
  m_edit.Redraw();
  // Remembered for Escape, which returns to the text as it was on entry.
  GetWindowText(m_strOldText);
}

void CDovoRibbonEditCtrl::OnKillFocus(CWnd* pNewWnd) {
  CRichEditCtrl::OnKillFocus(pNewWnd);
  // Cleared before the redraw, because IsHighlighted reads it.
  m_edit.m_bHasFocus = FALSE;
  m_edit.Redraw();
  SetSel(0, 0);
  RedrawWindow();
  GetWindowText(m_strOldText);
  // Assigned directly, which tells no other element. SetEditText follows only for auto-complete
  // edits, or when the focus moves to a sibling window within the same active popup.
  m_edit.m_strEdit = m_strOldText;
  BOOL passOn = m_edit.m_bIsAutoCompleteEdit;
  if (!passOn && pNewWnd != nullptr) {
    CDovoRibbonPanelMenuBar* menuBar = m_edit.GetParentMenuBar();
    CDovoPopupMenu* active = CDovoPopupMenu::GetActiveMenu();
    passOn = menuBar != nullptr && active != nullptr && menuBar->GetParent() == active &&
             pNewWnd->GetParent() == GetParent();
  }
  if (passOn) m_edit.SetEditText(m_strOldText);
  const CWnd* clear = m_edit.GetClearButton();
  // Going to the clear button counts as part of editing, so no command is sent for it.
  const BOOL toClearButton = clear != nullptr && pNewWnd != nullptr && pNewWnd->GetSafeHwnd() == clear->GetSafeHwnd();
  if (m_edit.m_bNotifyCommand && !toClearButton) {
    m_edit.m_nNotifyReason = CDovoRibbonEdit::NotifyFocusLost;
    m_edit.NotifyCommand(TRUE);
    m_edit.m_bNotifyCommand = TRUE;
  }
}

// Reads the text first, since the clear button's visibility and OnEditChange both depend on
// m_strEdit. As a reflected handler it stops the notification with TRUE and lets the parent window
// see it with FALSE.
BOOL CDovoRibbonEditCtrl::OnChange() {
  GetWindowText(m_edit.m_strEdit);
  CDovoClearButton* clear = m_edit.GetClearButton();
  if (m_edit.m_bSearchMode && IsWindowVisible() && clear != nullptr && clear->GetSafeHwnd() != nullptr) {
    clear->ShowWindow(m_edit.m_strEdit.IsEmpty() ? SW_HIDE : SW_SHOWNOACTIVATE);
  }
  return m_edit.OnEditChange();
}

void CDovoRibbonEditCtrl::OnPaint() {
  const BOOL highlighted = m_edit.IsHighlighted() || m_edit.IsDroppedDown() || m_edit.m_bIsFocused || m_bIsHighlighted;
  const BOOL disabled = !IsWindowEnabled();
  const CDovoRibbonPanel* panel = m_edit.GetParentPanel();
  const BOOL panelHighlighted = panel != nullptr && panel->IsHighlighted();
  CDovoVisualManager* look = CDovoVisualManager::GetInstance();
  const COLORREF background = look->GetRibbonEditBackgroundColor(&m_edit, highlighted, panelHighlighted, disabled);
  const COLORREF text = look->GetRibbonEditTextColor(&m_edit, highlighted, disabled);
  // The format is set only when the look's colour changes, not on each paint. The raw answer is
  // remembered, so -1 compares equal next time although the system text colour was used for it.
  if (text != m_edit.m_clrText) {
    CHARFORMAT format{};
    format.cbSize = sizeof(format);
    format.dwMask = CFM_COLOR;
    format.crTextColor = text == static_cast<COLORREF>(-1) ? ::GetSysColor(COLOR_WINDOWTEXT) : text;
    SetDefaultCharFormat(format);
    m_edit.m_clrText = text;
  }
  // The prompt appears only in an enabled, empty box without the focus. Otherwise Default lets the
  // rich edit paint itself; it begins and ends the paint on its own, so CPaintDC must be confined
  // to the other branch, or the rich edit would find nothing left to paint.
  if (m_edit.m_strSearchPrompt.IsEmpty() || !m_edit.m_strEdit.IsEmpty() || m_edit.m_bHasFocus || disabled) {
    SetBackgroundColor(FALSE, background);
    Default();
  } else {
    CPaintDC dc(this);
    CRect client;
    GetClientRect(client);
    dc.FillSolidRect(client, background);
    CFont* oldFont = dc.SelectObject(&dovoGlobalData.m_fontMain);
    dc.SetTextColor(look->GetPromptTextColor());
    dc.SetBkMode(TRANSPARENT);
    client.DeflateRect(m_edit.GetMargin().cx + 1, 0);
    dc.DrawText(m_edit.m_strSearchPrompt, client, DT_SINGLELINE | DT_VCENTER);
    dc.SelectObject(oldFont);
  }
  CDovoRibbonBar* ribbon = m_edit.GetTopLevelRibbonBar();
  const BOOL onGlass = ribbon != nullptr && ((m_edit.IsQATMode() && ribbon->IsReplaceFrameCaption()) ||
                                             (m_edit.IsTabRowElement() && ribbon->IsGlassUnderTabs()));
  // GDI text output leaves the alpha channel at zero, which would look transparent on glass. The
  // fill must come after the drawing, and uses a client DC because the paint cycle has already
  // ended.
  if (onGlass) {
    CClientDC dc(this);
    CRect client;
    GetClientRect(client);
    CDovoDrawManager(dc).FillAlpha(client);
  }
}

void CDovoRibbonEditCtrl::OnContextMenu(CWnd* /*pWnd*/, CPoint point) {
  if (CDovoPopupMenu::GetActiveMenu() != nullptr) return;
  CDovoRibbonBar* ribbon = m_edit.GetTopLevelRibbonBar();
  if (ribbon == nullptr) return;
  // Set for the length of the menu call; PreTranslateMessage reads it to leave messages alone.
  m_bIsContextMenu = TRUE;
  if (m_edit.m_bHasFocus) {
    // While the user edits, the menu acts on the text; from the keyboard it opens at the control.
    if (point == CPoint(-1, -1)) {
      CRect window;
      GetWindowRect(window);
      point = window.TopLeft();
    }
    ribbon->OnEditContextMenu(this, point.x, point.y);
  } else {
    ribbon->OnShowRibbonContextMenu(this, point.x, point.y, &m_edit);
  }
  m_bIsContextMenu = FALSE;
}

void CDovoRibbonEditCtrl::OnEnable(BOOL bEnable) {
  // Enabling needs no colour here, because OnPaint sets the background each time the rich edit
  // paints. Disabling skips the default handling and applies the look's disabled colour instead.
  if (bEnable) {
    Default();
    return;
  }
  SetBackgroundColor(FALSE,
                     CDovoVisualManager::GetInstance()->GetRibbonEditBackgroundColor(&m_edit, FALSE, FALSE, TRUE));
}

LRESULT CDovoRibbonEditCtrl::OnMouseLeave(WPARAM /*wParam*/, LPARAM /*lParam*/) {
  // Matches the mouse move sent on entry, so the parent can drop its highlight too.
  if (CWnd* parent = m_edit.GetParentWnd()) parent->SendMessage(WM_MOUSELEAVE);
  if (m_bIsHighlighted) {
    m_bIsHighlighted = FALSE;
    RedrawWindow();
  }
  m_bTracked = FALSE;
  return 0;
}

namespace {

// CHILDID_SELF stands for the control as a whole. Those queries are answered by the ribbon
// element, which knows the label and key tip; other children go to the base class.
BOOL IsSelf(const VARIANT& child) { return child.vt == VT_I4 && child.lVal == CHILDID_SELF; }

}  // namespace

HRESULT CDovoRibbonEditCtrl::get_accName(VARIANT varChild, BSTR* pszName) {
  return IsSelf(varChild) ? m_edit.get_accName(varChild, pszName) : CRichEditCtrl::get_accName(varChild, pszName);
}

HRESULT CDovoRibbonEditCtrl::get_accValue(VARIANT varChild, BSTR* pszValue) {
  return IsSelf(varChild) ? m_edit.get_accValue(varChild, pszValue) : CRichEditCtrl::get_accValue(varChild, pszValue);
}

HRESULT CDovoRibbonEditCtrl::get_accDescription(VARIANT varChild, BSTR* pszDescription) {
  return IsSelf(varChild) ? m_edit.get_accDescription(varChild, pszDescription)
                          : CRichEditCtrl::get_accDescription(varChild, pszDescription);
}

HRESULT CDovoRibbonEditCtrl::get_accKeyboardShortcut(VARIANT varChild, BSTR* pszKeyboardShortcut) {
  return IsSelf(varChild) ? m_edit.get_accKeyboardShortcut(varChild, pszKeyboardShortcut)
                          : CRichEditCtrl::get_accKeyboardShortcut(varChild, pszKeyboardShortcut);
}

HRESULT CDovoRibbonEditCtrl::get_accRole(VARIANT varChild, VARIANT* pvarRole) {
  if (!IsSelf(varChild)) return CRichEditCtrl::get_accRole(varChild, pvarRole);
  // Checked here because this answer is written directly, without a call to the element or the
  // base class.
  if (pvarRole == nullptr) return E_INVALIDARG;
  pvarRole->vt = VT_I4;
  pvarRole->lVal = ROLE_SYSTEM_TEXT;
  return S_OK;
}
