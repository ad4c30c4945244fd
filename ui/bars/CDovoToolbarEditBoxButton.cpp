/*
 * Covers the upkeep of an edit box button: the end of its edit window, copying, tooltip,
 * accessibility, font and enabled state. The button can exist without a window, so the methods
 * that reach into the edit test for it first, and m_strContents stands in for the text meanwhile.
 * IsEditVisible decides whether the click is taken and whether the button wants a border.
 */
#include "ui/bars/CDovoToolbarEditBoxButton.h"
#include "ui/bars/DovoEmbeddedButtonLook.h"

#include <oleacc.h>

#include "ui/bars/CDovoToolbarEditCtrl.h"
#include "ui/looks/core/CDovoVisualManager.h"

IMPLEMENT_SERIAL(CDovoToolbarEditBoxButton, CDovoToolbarButton, 1)

CDovoToolbarEditBoxButton::~CDovoToolbarEditBoxButton() {
  if (m_pWndEdit == nullptr) return;
  // The edit holds a reference to this button and calls it on focus changes, so its window must go
  // while the button's members still exist.
  m_pWndEdit->DestroyWindow();
  delete m_pWndEdit;
}

void CDovoToolbarEditBoxButton::CopyFrom(const CDovoToolbarButton& source) {
  CDovoToolbarButton::CopyFrom(source);
  const auto* edit = dynamic_cast<const CDovoToolbarEditBoxButton*>(&source);
  // From a button of another class just the base fields are taken over.
  if (edit == nullptr) return;
  // The edit window is not shared: each button makes its own. Style, prompt and calculator mode
  // reach an edit when CreateEdit makes it.
  m_dwStyle = edit->m_dwStyle;
  m_iWidth = edit->m_iWidth;
  m_strContents = edit->m_strContents;
  m_uiMenuResID = edit->m_uiMenuResID;
  m_bCalculatorMode = edit->m_bCalculatorMode;
  m_strPrompt = edit->m_strPrompt;
  m_clrPrompt = edit->m_clrPrompt;
}

void CDovoToolbarEditBoxButton::CopyFromSameCommandButton() {
  CList<CDovoToolbarButton*, CDovoToolbarButton*> buttons;
  if (CDovoToolBar::GetCommandButtons(m_nID, buttons) > 0) CopyFrom(*buttons.GetHead());
}

HWND CDovoToolbarEditBoxButton::GetHwnd() { return m_pWndEdit != nullptr ? m_pWndEdit->GetSafeHwnd() : nullptr; }

BOOL CDovoToolbarEditBoxButton::IsEditVisible() const {
  // This reads the edit's own style bit. Unlike IsWindowVisible, it stays true while a parent
  // window is hidden.
  return m_pWndEdit != nullptr && m_pWndEdit->GetSafeHwnd() != nullptr && (m_pWndEdit->GetStyle() & WS_VISIBLE) != 0;
}

BOOL CDovoToolbarEditBoxButton::OnClick(CWnd* /*pWnd*/, BOOL /*bDelay*/) { return IsEditVisible(); }

BOOL CDovoToolbarEditBoxButton::HasBorder() const { return !IsEditVisible(); }

CRect CDovoToolbarEditBoxButton::GetInvalidateRect() const {
  // For a button from 100 to 250 with a label 60 wide, the result below runs from 145 to 205, over
  // the full height.
  if (!m_bTextBelow || !m_bHorz || m_strText.IsEmpty()) return m_rect;
  // The label lies centred under the edit, inside the button.
  return CRect((m_rect.left + m_rect.right - m_sizeText.cx) / 2, m_rect.top,
               (m_rect.left + m_rect.right + m_sizeText.cx) / 2, m_rect.bottom);
}

BOOL CDovoToolbarEditBoxButton::OnUpdateToolTip(CWnd* /*pWndParent*/, int /*iButtonIndex*/, CToolTipCtrl& wndToolTip,
                                                CString& strTipText) {
  if (m_pWndEdit == nullptr) return FALSE;
  CString custom;
  if (GetCustomToolTipText(custom)) strTipText = custom;
  // The tool is tied to the edit window, which lies over the button and receives the mouse there.
  wndToolTip.AddTool(m_pWndEdit, strTipText);
  return TRUE;
}

BOOL CDovoToolbarEditBoxButton::FillAccessibilityData(CWnd* pWnd, CDovoAccessibilityRecord& record) {
  if (!CDovoToolbarButton::FillAccessibilityData(pWnd, record)) return FALSE;
  record.m_elementRole = ROLE_SYSTEM_TEXT;
  record.m_elementState = STATE_SYSTEM_FOCUSABLE | (EmbeddedWindowHasFocus() ? STATE_SYSTEM_FOCUSED : 0);
  record.m_elementDefaultAction = L"Edit";
  // The value is what the box holds; its label is already the name.
  CString value = m_strContents;
  // The live text wins over the stored contents when there is a window.
  if (m_pWndEdit != nullptr && m_pWndEdit->GetSafeHwnd() != nullptr) m_pWndEdit->GetWindowText(value);
  record.m_elementValue = value;
  return TRUE;
}

HBRUSH CDovoToolbarEditBoxButton::OnCtlColor(CDC* pDC, UINT /*nCtlColor*/) {
  return DovoEmbeddedControlColors(pDC, this);
}

void CDovoToolbarEditBoxButton::OnGlobalFontsChanged() {
  if (m_pWndEdit != nullptr && m_pWndEdit->GetSafeHwnd() != nullptr) {
    m_pWndEdit->SetFont(&dovoGlobalData.m_fontMain, TRUE);
  }
}

void CDovoToolbarEditBoxButton::SetStyle(UINT style) {
  CDovoToolbarButton::SetStyle(style);
  // The base class must take the new style first, since IsShownDisabled is asked afterwards.
  if (m_pWndEdit != nullptr && m_pWndEdit->GetSafeHwnd() != nullptr) m_pWndEdit->EnableWindow(!IsShownDisabled());
}
