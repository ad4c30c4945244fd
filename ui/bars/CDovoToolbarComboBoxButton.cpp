/*
 * Gives the combo box button its lifetime and copying, and answers the bar's questions about the
 * embedded windows: focus, visibility, accessibility data and tooltips. Stored items and settings
 * live apart from the combo and edit windows, so copying moves the stored state while each button
 * keeps its own windows. Either window pointer can be null, as on a button that has joined no bar,
 * so the methods test before use.
 */
#include "ui/bars/CDovoToolbarComboBoxButton.h"

#include <oleacc.h>

#include "ui/bars/CDovoComboEdit.h"
#include "ui/bars/CDovoToolbarMenuButton.h"
#include "ui/controls/CDovoComboBox.h"
#include "ui/foundation/DovoRegisteredMessages.h"

IMPLEMENT_SERIAL(CDovoToolbarComboBoxButton, CDovoToolbarButton, 1)

namespace {

constexpr DWORD kDefaultComboStyle = WS_CHILD | WS_VISIBLE | WS_VSCROLL | CBS_NOINTEGRALHEIGHT | CBS_DROPDOWNLIST;
constexpr DWORD kChildStyle = WS_CHILD | WS_VISIBLE | WS_VSCROLL;
constexpr int kDefaultWidth = 150;

BOOL IsSelfOrChild(const CWnd* embedded, HWND hWnd) {
  // Both null tests matter: with no window and no focus, two null handles would compare equal and
  // the button would claim the focus.
  const HWND own = embedded != nullptr ? embedded->GetSafeHwnd() : nullptr;
  return own != nullptr && hWnd != nullptr && (hWnd == own || ::IsChild(own, hWnd));
}

}  // namespace

CDovoToolbarComboBoxButton::CDovoToolbarComboBoxButton() : m_dwStyle(kDefaultComboStyle) {}

CDovoToolbarComboBoxButton::CDovoToolbarComboBoxButton(UINT id, int image, DWORD comboStyle, int width)
    : CDovoToolbarButton(id, image),
      m_dwStyle(comboStyle | kChildStyle),
      m_iWidth(width == 0 ? kDefaultWidth : width) {}

CDovoToolbarComboBoxButton::~CDovoToolbarComboBoxButton() { DestroyWindows(); }

// The edit is built with a reference to this button, so it has to go before the button does.
// Nulling the pointers makes a second call harmless, as when the destructor runs after the button
// has left its bar.
void CDovoToolbarComboBoxButton::DestroyWindows() {
  if (m_pWndCombo != nullptr) {
    m_pWndCombo->DestroyWindow();
    delete m_pWndCombo;
    m_pWndCombo = nullptr;
  }
  if (m_pWndEdit != nullptr) {
    m_pWndEdit->DestroyWindow();
    delete m_pWndEdit;
    m_pWndEdit = nullptr;
  }
}

void CDovoToolbarComboBoxButton::CopyFrom(const CDovoToolbarButton& source) {
  CDovoToolbarButton::CopyFrom(source);
  const auto* combo = dynamic_cast<const CDovoToolbarComboBoxButton*>(&source);
  // A source of another kind gives its base part only; the items and selection here stay as they
  // were.
  if (combo == nullptr) return;
  m_lstItems.RemoveAll();
  m_lstItems.AddTail(&combo->m_lstItems);
  // The two hooks bracket the swap of the data list. A derived kind whose data point to something
  // can let go of the old values first and then deal with the copied ones, which are still the
  // source's pointers.
  OnItemDataClearing();
  m_lstItemData.RemoveAll();
  m_lstItemData.AddTail(&combo->m_lstItemData);
  OnItemDataRefilled();
  m_dwStyle = combo->m_dwStyle;
  m_iWidth = combo->m_iWidth;
  m_iSelIndex = combo->m_iSelIndex;
  m_nDropDownHeight = combo->m_nDropDownHeight;
  m_uiMenuResID = combo->m_uiMenuResID;
  m_strPrompt = combo->m_strPrompt;
  m_clrPrompt = combo->m_clrPrompt;
}

void CDovoToolbarComboBoxButton::CopyFromSameCommandButton() {
  CList<CDovoToolbarButton*, CDovoToolbarButton*> buttons;
  if (CDovoToolBar::GetCommandButtons(m_nID, buttons) > 0) CopyFrom(*buttons.GetHead());
}

BOOL CDovoToolbarComboBoxButton::PrepareMenuItemCopy(CDovoToolbarMenuButton& menuItem) {
  // The label is the combo's own; the menu item is named by the command's
  // tip alone, which the base gives only to a button without a label.
  const CString label = m_strText;
  m_strText.Empty();
  CDovoToolbarButton::PrepareMenuItemCopy(menuItem);
  m_strText = label;
  return TRUE;
}

HWND CDovoToolbarComboBoxButton::GetHwnd() { return m_pWndCombo != nullptr ? m_pWndCombo->GetSafeHwnd() : nullptr; }

void CDovoToolbarComboBoxButton::EnableEmbeddedWindow(BOOL bEnable) {
  if (m_pWndCombo != nullptr) m_pWndCombo->EnableWindow(bEnable);
  if (m_pWndEdit != nullptr) m_pWndEdit->EnableWindow(bEnable);
}

BOOL CDovoToolbarComboBoxButton::IsEmbeddedWindowVisible() {
  const auto visible = [](const CWnd* wnd) {
    // The style bit is read instead of IsWindowVisible, so a control counts as visible even while
    // its bar is hidden.
    return wnd != nullptr && wnd->GetSafeHwnd() != nullptr && (wnd->GetStyle() & WS_VISIBLE) != 0;
  };
  return visible(m_pWndCombo) || visible(m_pWndEdit);
}

BOOL CDovoToolbarComboBoxButton::IsEmbeddedWindowOrChild(HWND hWnd) {
  return IsSelfOrChild(m_pWndCombo, hWnd) || IsSelfOrChild(m_pWndEdit, hWnd);
}

BOOL CDovoToolbarComboBoxButton::EmbeddedWindowHasFocus() {
  if (m_pWndCombo == nullptr) return FALSE;
  // An open list counts as focus wherever GetFocus points.
  if (m_pWndCombo->GetSafeHwnd() != nullptr && m_pWndCombo->GetDroppedState()) return TRUE;
  const HWND focus = ::GetFocus();
  return IsSelfOrChild(m_pWndCombo, focus) || IsSelfOrChild(m_pWndEdit, focus);
}

void CDovoToolbarComboBoxButton::SetOnGlass(BOOL bOnGlass) {
  CDovoToolbarButton::SetOnGlass(bOnGlass);
  if (m_pWndEdit != nullptr && m_pWndEdit->GetSafeHwnd() != nullptr) {
    m_pWndEdit->SendMessage(DOVO_WM_ONSETCONTROLAERO, bOnGlass);
  }
}

BOOL CDovoToolbarComboBoxButton::FillAccessibilityData(CWnd* pWnd, CDovoAccessibilityRecord& record) {
  if (!CDovoToolbarButton::FillAccessibilityData(pWnd, record)) return FALSE;
  // The low two bits hold the combo type: CBS_DROPDOWNLIST is 3, while CBS_SIMPLE (1) and
  // CBS_DROPDOWN (2) have an edit and report as a combo box.
  record.m_elementRole = (m_dwStyle & 3) == CBS_DROPDOWNLIST ? ROLE_SYSTEM_DROPLIST : ROLE_SYSTEM_COMBOBOX;
  record.m_elementState = STATE_SYSTEM_FOCUSABLE | (EmbeddedWindowHasFocus() ? STATE_SYSTEM_FOCUSED : 0);
  record.m_elementDefaultAction = L"Open";
  record.m_elementValue = m_strEdit;
  return TRUE;
}

BOOL CDovoToolbarComboBoxButton::OnUpdateToolTip(CWnd* pWndParent, int iButtonIndex, CToolTipCtrl& wndToolTip,
                                                 CString& strTipText) {
  if (!m_bHorz || !CDovoToolBar::m_bShowToolTips) return FALSE;
  CString custom;
  if (GetCustomToolTipText(custom)) strTipText = custom;
  // The tool is attached to the window that lies under the mouse: the combo itself when not flat,
  // the edit of a flat drop-down, or else the button's rectangle on the parent.
  if (!m_bFlat) {
    if (m_pWndCombo == nullptr) return FALSE;
    wndToolTip.AddTool(m_pWndCombo, strTipText);
    return TRUE;
  }
  if ((m_dwStyle & 3) == CBS_DROPDOWN && m_pWndEdit != nullptr) {
    wndToolTip.AddTool(m_pWndEdit, strTipText);
    return TRUE;
  }
  if (pWndParent == nullptr) return FALSE;
  // MFC wants a non-zero id for a tool with a rectangle, so button 0 becomes tool 1.
  wndToolTip.AddTool(pWndParent, strTipText, m_rect, iButtonIndex + 1);
  return TRUE;
}
