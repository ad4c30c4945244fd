/*
 * Makes, places, shows and fills the edit window of an edit box button, and keeps its text in step
 * with the command's other edit boxes. OnChangeParentWnd ties the window to a bar, and the size
 * and show methods then decide whether it is visible. Typing arrives as EN_UPDATE in
 * NotifyCommand, which stores the text in m_strContents and spreads it through SetContents.
 * m_bChangingText marks text written by the button itself.
 */
#include <algorithm>

#include "ui/bars/CDovoToolbarEditBoxButton.h"
#include "ui/bars/CDovoToolbarEditCtrl.h"
#include "ui/foundation/DovoRegisteredMessages.h"

namespace {

// These flags keep the Z order and the activation; position and size both change.
constexpr UINT kMoveOnly = SWP_NOZORDER | SWP_NOACTIVATE;
// A framed edit box is this much taller than its text line.
constexpr int kFramedExtraHeight = 4;

}  // namespace

void CDovoToolbarEditBoxButton::OnChangeParentWnd(CWnd* parent) {
  CDovoToolbarButton::OnChangeParentWnd(parent);
  if (m_pWndEdit != nullptr) {
    // An edit that already lives on this parent is kept, with its text, selection and focus.
    if (parent != nullptr && m_pWndEdit->GetSafeHwnd() != nullptr && m_pWndEdit->GetParent() == parent) return;
    // The text is fetched before the window goes, so that the next edit can be filled with it.
    if (m_pWndEdit->GetSafeHwnd() != nullptr) m_pWndEdit->GetWindowText(m_strContents);
    m_pWndEdit->DestroyWindow();
    delete m_pWndEdit;
    m_pWndEdit = nullptr;
  }
  if (parent == nullptr || parent->GetSafeHwnd() == nullptr) return;
  CRect rect = m_rect;
  // This rectangle is provisional: OnMove below sets the final place if the edit is visible.
  rect.DeflateRect(3, 1);
  rect.bottom = rect.top + dovoGlobalData.m_textHeight;
  m_pWndEdit = CreateEdit(parent, rect);
  if (m_pWndEdit == nullptr) return;
  OnMove();
  m_pWndEdit->SetFont(&dovoGlobalData.m_fontMain);
  CString existing;
  m_pWndEdit->GetWindowText(existing);
  // Text that the new edit already holds after its creation wins over the button's contents.
  if (!existing.IsEmpty()) {
    m_strContents = existing;
  } else {
    WriteContentsToEdit();
  }
}

CDovoToolbarEditCtrl* CDovoToolbarEditBoxButton::CreateEdit(CWnd* pWndParent, const CRect& rect) {
  auto* edit = new CDovoToolbarEditCtrl(*this);
  // The command ID is also the control ID, so the edit's notifications carry the command. On
  // failure the caller gets null and the button goes on without an edit.
  if (!edit->Create(m_dwStyle, rect, pWndParent, m_nID)) {
    delete edit;
    return nullptr;
  }
  edit->SendMessage(DOVO_WM_ONSETCONTROLVMMODE, TRUE);
  if (m_bCalculatorMode) edit->EnableCalculatorButton();
  if (!m_strPrompt.IsEmpty()) edit->SetPrompt(m_strPrompt, m_clrPrompt);
  return edit;
}

void CDovoToolbarEditBoxButton::SetContents(const CString& strContents) {
  // This test ends the echo between edit boxes. When "ab" typed in A is set in B, B's own
  // EN_UPDATE may spread "ab" back to A, which already holds it and stops. For that the contents
  // must be stored before they are written to the window.
  if (m_strContents == strContents) return;
  m_strContents = strContents;
  WriteContentsToEdit();
}

void CDovoToolbarEditBoxButton::WriteContentsToEdit() {
  if (m_pWndEdit == nullptr || m_pWndEdit->GetSafeHwnd() == nullptr) return;
  // SetWindowText sends EN_UPDATE before it returns, so the flag covers that notification and
  // NotifyCommand answers it with FALSE.
  m_bChangingText = TRUE;
  m_pWndEdit->SetWindowText(m_strContents);
  m_bChangingText = FALSE;
}

void CDovoToolbarEditBoxButton::GetEditBorderRect(CRect& rect) {
  if (m_pWndEdit == nullptr || m_pWndEdit->GetSafeHwnd() == nullptr) {
    rect.SetRectEmpty();
    return;
  }
  m_pWndEdit->GetWindowRect(rect);
  m_pWndEdit->GetParent()->ScreenToClient(rect);
  rect.InflateRect(1, 1);
}

void CDovoToolbarEditBoxButton::OnMove() {
  if (!IsEditVisible()) return;
  const int height = dovoGlobalData.m_textHeight + (m_bFlat ? 0 : kFramedExtraHeight);
  // Centres the edit in the space above the label. With a button 36 high, a label of 14 and a text
  // height of 16, a flat edit starts 3 pixels down and a framed one, 20 high, 1 pixel down. The
  // lower bound of 0 keeps a tall edit from starting above the button.
  const int top = std::max(0, static_cast<int>((m_rect.Height() - m_sizeText.cy - height) / 2));
  m_pWndEdit->SetWindowPos(nullptr, m_rect.left + 3, m_rect.top + top, m_rect.Width() - 6, height, kMoveOnly);
  // A start of -1 drops the selection, and the caret is then scrolled into view at the new width.
  m_pWndEdit->SetSel(-1, 0);
  m_pWndEdit->SendMessage(EM_SCROLLCARET);
}

void CDovoToolbarEditBoxButton::OnSize(int width) {
  m_iWidth = width;
  m_rect.right = m_rect.left + m_iWidth;
  OnMove();
}

void CDovoToolbarEditBoxButton::ShowEdit(int command) {
  if (m_pWndEdit == nullptr || m_pWndEdit->GetSafeHwnd() == nullptr) return;
  m_pWndEdit->ShowWindow(command);
  OnShowEditbox(command != SW_HIDE);
}

CSize CDovoToolbarEditBoxButton::OnCalculateSize(CDC* pDC, const CSize& sizeDefault, BOOL bHorz) {
  if (!m_bVisible) {
    ShowEdit(SW_HIDE);
    return CSize(0, 0);
  }
  m_bHorz = bHorz;
  if (!bHorz) {
    // On a vertical bar the edit is hidden, which also makes OnDraw fall back to the plain button.
    ShowEdit(SW_HIDE);
    m_sizeText = CSize(0, 0);
    return CDovoToolbarButton::OnCalculateSize(pDC, sizeDefault, bHorz);
  }
  if (!m_bIsHidden) ShowEdit(SW_SHOWNOACTIVATE);
  m_sizeText = CSize(0, 0);
  if (m_bTextBelow && !m_strText.IsEmpty()) {
    CRect label(0, 0, m_iWidth, sizeDefault.cy);
    // The label wraps at the button's width and DT_CALCRECT sets the height it needs: a default
    // height of 24 with a label of 13 gives 37.
    pDC->DrawText(m_strText, label, DT_CALCRECT | DT_WORDBREAK | DT_CENTER);
    m_sizeText = label.Size();
  }
  return CSize(m_iWidth, sizeDefault.cy + m_sizeText.cy);
}

void CDovoToolbarEditBoxButton::OnShow(BOOL bShow) {
  if (m_pWndEdit == nullptr || m_pWndEdit->GetSafeHwnd() == nullptr) return;
  if (bShow) {
    m_pWndEdit->ShowWindow(SW_SHOWNOACTIVATE);
    // The edit must be shown first, because OnMove does nothing for a hidden one.
    OnMove();
  } else {
    m_pWndEdit->ShowWindow(SW_HIDE);
  }
  OnShowEditbox(bShow);
}

BOOL CDovoToolbarEditBoxButton::NotifyCommand(int nNotifyCode) {
  if (m_pWndEdit == nullptr || nNotifyCode != EN_UPDATE) return FALSE;
  m_pWndEdit->GetWindowText(m_strContents);
  SpreadContentsToSameCommand();
  // A change the button made itself is nobody's news.
  return !m_bChangingText;
}

void CDovoToolbarEditBoxButton::SpreadContentsToSameCommand() {
  CList<CDovoToolbarButton*, CDovoToolbarButton*> buttons;
  CDovoToolBar::GetCommandButtons(m_nID, buttons);
  for (POSITION position = buttons.GetHeadPosition(); position != nullptr;) {
    auto* other = dynamic_cast<CDovoToolbarEditBoxButton*>(buttons.GetNext(position));
    if (other != nullptr && other != this) other->SetContents(m_strContents);
  }
}

void CDovoToolbarEditBoxButton::SetHotEdit(BOOL bHot) {
  if (m_bIsHotEdit == bHot) return;
  m_bIsHotEdit = bHot;
  CWnd* parent = m_pWndEdit != nullptr && m_pWndEdit->GetSafeHwnd() != nullptr ? m_pWndEdit->GetParent() : nullptr;
  if (parent == nullptr) return;
  parent->InvalidateRect(m_rect);
  parent->UpdateWindow();
}
