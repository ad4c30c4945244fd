// What the colour bar does with a choice: the mouse, Enter, the colour
// dialog of the other button, and the command that tells the owner.
#include <afxdlgs.h>
#include <afxpriv.h>
#include <afxres.h>

#include "ui/menus/CDovoPopupMenu.h"
#include "ui/pickers/CColorPopup.h"
#include "ui/pickers/CDovoColorBar.h"
#include "ui/pickers/CDovoColorDialog.h"
#include "ui/pickers/CDovoColorMenuButton.h"
#include "ui/pickers/CDovoToolBarColorButton.h"

namespace {

constexpr COLORREF kNoColor = static_cast<COLORREF>(-1);
// The system dialog opens fully, on any colour.
constexpr DWORD kSystemDialogFlags = CC_FULLOPEN | CC_ANYCOLOR;

BOOL ClosesGridPopup(const MSG& msg, const CWnd& bar) {
  switch (msg.message) {
    case WM_KEYDOWN:
      return msg.wParam == VK_ESCAPE;
    case WM_SYSKEYDOWN:
    case WM_CONTEXTMENU:
      return TRUE;
    case WM_LBUTTONDOWN:
    case WM_RBUTTONDOWN:
    case WM_MBUTTONDOWN: {
      CRect client;
      bar.GetClientRect(client);
      const CPoint point(static_cast<short>(LOWORD(msg.lParam)), static_cast<short>(HIWORD(msg.lParam)));
      return !client.PtInRect(point);
    }
    default:
      return FALSE;
  }
}

}  // namespace

void CDovoColorBar::OnMouseMove(UINT nFlags, CPoint point) {
  if (IgnoresMouse()) return;
  CDovoPopupMenuBar::OnMouseMove(nFlags, point);
}

// A press never holds a cell down: the release chooses it.
void CDovoColorBar::OnLButtonDown(UINT nFlags, CPoint point) {
  if (IgnoresMouse() || HitTest(point) >= 0) return;
  CDovoPopupMenuBar::OnLButtonDown(nFlags, point);
}

void CDovoColorBar::OnLButtonUp(UINT nFlags, CPoint point) {
  if (IgnoresMouse()) return;
  const int hit = HitTest(point);
  if (hit >= 0) {
    m_iHighlighted = hit;
    m_pressedIndex = hit;
  }
  CDovoPopupMenuBar::OnLButtonUp(nFlags, point);
}

void CDovoColorBar::OnLButtonDblClk(UINT nFlags, CPoint point) {
  if (IgnoresMouse()) return;
  CDovoPopupMenuBar::OnLButtonDblClk(nFlags, point);
}

// Under a grid the bar keeps the keyboard focus while the mouse wanders, yet
// the hot cell goes with the mouse and the status bar goes back to idle.
void CDovoColorBar::OnMouseLeave() {
  if (GetGridPopup() == nullptr) {
    CDovoPopupMenuBar::OnMouseLeave();
    return;
  }
  if (IsMouseHookInstalled()) return;
  if (!CDovoToolBar::IsCustomizeMode() && GetDroppedDownMenu() != nullptr) return;
  m_bTrackingMouseLeave = FALSE;
  m_ptLastMouse = CPoint(-1, -1);
  if (m_iHighlighted >= 0) {
    const int hot = m_iHighlighted;
    m_iHighlighted = -1;
    InvalidateButton(hot);
    UpdateWindow();
  }
  if (CWnd* owner = GetOwner()) owner->SendMessage(WM_SETMESSAGESTRING, AFX_IDS_IDLEMESSAGE);
}

BOOL CDovoColorBar::PreTranslateMessage(MSG* pMsg) {
  CColorPopup* popup = GetGridPopup();
  if (popup != nullptr && !m_bInCommand && ClosesGridPopup(*pMsg, *this)) {
    // Posted: the popup and this bar with it go once the message is done.
    popup->PostMessage(WM_CLOSE);
    return TRUE;
  }
  return CDovoPopupMenuBar::PreTranslateMessage(pMsg);
}

BOOL CDovoColorBar::OnKey(UINT nChar) {
  if (nChar == VK_RETURN && m_iHighlighted >= 0) {
    if (CWnd* owner = GetOwner()) owner->SendMessage(WM_SETMESSAGESTRING, AFX_IDS_IDLEMESSAGE);
    OnSendCommand(GetButton(m_iHighlighted));
    return TRUE;
  }
  return CDovoPopupMenuBar::OnKey(nChar);
}

BOOL CDovoColorBar::OnUserToolTip(CDovoToolbarButton* pButton, CString& strText) const {
  const auto* cell = dynamic_cast<const CDovoToolBarColorButton*>(pButton);
  if (cell == nullptr) return CDovoPopupMenuBar::OnUserToolTip(pButton, strText);
  if ((cell->m_nStyle & TBBS_DISABLED) != 0) return FALSE;
  if (!cell->IsPlainCell()) {
    strText = cell->m_strText;
    return TRUE;
  }
  strText.Format(_T("Hex={%02X,%02X,%02X}"), GetRValue(cell->m_Color), GetGValue(cell->m_Color),
                 GetBValue(cell->m_Color));
  return TRUE;
}

CDovoColorMenuButton* CDovoColorBar::GetParentColorButton() const {
  CDovoPopupMenu* popup = GetParentMenu();
  return popup != nullptr ? dynamic_cast<CDovoColorMenuButton*>(popup->m_pParentBtn) : nullptr;
}

CColorPopup* CDovoColorBar::GetGridPopup() const {
  auto* popup = dynamic_cast<CColorPopup*>(GetParentMenu());
  return popup != nullptr && popup->m_pOwnerGrid != nullptr ? popup : nullptr;
}

BOOL CDovoColorBar::OpenColorDialog(COLORREF colorDefault, COLORREF& colorRes) {
  if (CDovoColorMenuButton* button = GetParentColorButton()) return button->OpenColorDialog(colorDefault, colorRes);
  if (m_bStdColorDlg) {
    CColorDialog dialog(colorDefault, kSystemDialogFlags);
    if (dialog.DoModal() != IDOK) return FALSE;
    colorRes = dialog.GetColor();
    return TRUE;
  }
  CDovoColorDialog dialog(colorDefault, 0, nullptr, nullptr);
  if (dialog.DoModal() != IDOK) return FALSE;
  colorRes = dialog.GetColor();
  return TRUE;
}

// The focus goes back to the frame; one held disabled by a modal dialog the
// bar sits in refuses it, and the dialog keeps it.
void CDovoColorBar::FocusFrame() {
  if (CFrameWnd* frame = GetTopLevelFrame()) frame->SetFocus();
}

BOOL CDovoColorBar::ChooseOtherColor(COLORREF& color) {
  SetInCommand(TRUE);
  CDovoPopupMenu* popup = GetParentMenu();
  CDovoColorMenuButton* button = GetParentColorButton();
  if (popup != nullptr) popup->ShowWindow(SW_HIDE);
  Invalidate();
  UpdateWindow();
  const HWND self = GetSafeHwnd();
  const BOOL chosen = OpenColorDialog(m_colorSelected == kNoColor ? m_colorAutomatic : m_colorSelected, color);
  // The dialog's message loop may have closed the bar meanwhile.
  if (!::IsWindow(self)) return FALSE;
  SetInCommand(FALSE);
  if (button != nullptr) {
    // A cancel closes the button's menu; a choice closes it with the command.
    if (!chosen) InvokeMenuCommand(0, nullptr);
    return chosen;
  }
  // A popup hidden for the dialog is not shown again.
  if (popup != nullptr) popup->PostMessage(WM_CLOSE);
  if (!chosen && popup == nullptr) FocusFrame();
  return chosen;
}

BOOL CDovoColorBar::OnSendCommand(CDovoToolbarButton* pButton) {
  CColorPopup* gridPopup = GetGridPopup();
  if (gridPopup != nullptr && GetCapture() == this) ReleaseCapture();
  auto* cell = dynamic_cast<CDovoToolBarColorButton*>(pButton);
  if (cell == nullptr || cell->m_bIsLabel) return FALSE;
  COLORREF color = cell->m_bIsAutomatic ? kNoColor : cell->m_Color;
  if (cell->m_bIsOther && !ChooseOtherColor(color)) return TRUE;

  if (CDovoColorMenuButton* button = GetParentColorButton()) {
    button->SetColor(color, TRUE);
    // The menu closes and its owner hears the button's command.
    InvokeMenuCommand(button->m_nID, nullptr);
    return TRUE;
  }
  if (gridPopup != nullptr) {
    gridPopup->PassColorToGrid(color);
    gridPopup->PostMessage(WM_CLOSE);
    return TRUE;
  }
  SetColor(color);
  CDovoColorMenuButton::ForEachOfCommand(m_nCommandID,
                                         [color](CDovoColorMenuButton& other) { other.SetColor(color, FALSE); });
  const HWND self = GetSafeHwnd();
  if (CWnd* owner = GetOwner()) owner->SendMessage(WM_COMMAND, MAKEWPARAM(m_nCommandID, 0), 0);
  if (::IsWindow(self)) FocusFrame();
  return TRUE;
}

void CDovoColorBar::ShowCommandPrompt(UINT /*nID*/) {
  CWnd* owner = GetOwner();
  if (owner == nullptr) return;
  owner->SendMessage(WM_SETMESSAGESTRING,
                     m_nCommandID == static_cast<UINT>(-1) ? static_cast<UINT>(AFX_IDS_IDLEMESSAGE) : m_nCommandID);
}
