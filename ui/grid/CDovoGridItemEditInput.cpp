#include <afxcmn.h>

#include <cwctype>

#include "ui/foundation/CDovoGlobalData.h"
#include "ui/grid/CDovoGridCtrl.h"
#include "ui/grid/CDovoGridItem.h"
#include "ui/grid/CDovoGridRow.h"
#include "ui/grid/GridItemFlags.h"
#include "ui/grid/GridTypedValue.h"

namespace {

// Begin-edit reasons whose editor selection the item asks the grid for.
const DWORD kReasonSelectAll = 0x10;
const DWORD kReasonListClosed = 0x80000;

const COLORREF kNoColor = static_cast<COLORREF>(-1);

}  // namespace

CString CDovoGridItem::GetEditorText() const {
  CString text;
  if (m_pWndInPlace != nullptr && m_pWndInPlace->GetSafeHwnd() != nullptr) m_pWndInPlace->GetWindowText(text);
  return text;
}

void CDovoGridItem::SetEditorText(const CString& text) {
  if (m_pWndInPlace != nullptr && m_pWndInPlace->GetSafeHwnd() != nullptr) m_pWndInPlace->SetWindowText(text);
}

BOOL CDovoGridItem::OnUpdateValue() {
  if (m_pWndInPlace == nullptr || m_pWndInPlace->GetSafeHwnd() == nullptr) return TRUE;
  const CString text = GetEditorText();
  // A merged block keeps its value in its top-left item.
  CDovoGridItem* target = GetMergedMainItem();
  if (target == nullptr) target = this;
  if (text == FormatItem() || !target->CanUpdateData()) return TRUE;
  if (!target->TextToVar(text)) return FALSE;
  target->OnValueChanged();
  return TRUE;
}

void CDovoGridItem::OnClickButton(CPoint /*point*/) {
  if (m_pWndCombo == nullptr || m_pWndCombo->GetSafeHwnd() == nullptr) return;
  m_bButtonIsDown = TRUE;
  Redraw();
  // The list opens on the entry the editor shows, or on none.
  m_pWndCombo->SetCurSel(m_pWndCombo->FindStringExact(-1, GetEditorText()));
  m_pWndCombo->SetFocus();
  m_pWndCombo->ShowDropDown(TRUE);
}

void CDovoGridItem::OnSelectCombo() {
  if (m_pWndCombo == nullptr || m_pWndCombo->GetSafeHwnd() == nullptr) return;
  const int selected = m_pWndCombo->GetCurSel();
  if (selected < 0) return;
  CString text;
  m_pWndCombo->GetLBText(selected, text);
  SetEditorText(text);
  OnUpdateValue();
}

void CDovoGridItem::OnCloseCombo() {
  m_bButtonIsDown = FALSE;
  Redraw();
  if (m_pWndInPlace == nullptr || m_pWndInPlace->GetSafeHwnd() == nullptr) return;
  m_pWndInPlace->SetFocus();
  CDovoGridCtrl* grid = GetOwnerList();
  if (grid != nullptr) grid->ApplyEditSelection(grid->GetEditSelectionMode(this, kReasonListClosed));
}

POSITION CDovoGridItem::NextOptionAfterEditorText() const {
  POSITION current = m_lstOptions.Find(GetEditorText());
  if (current == nullptr) return nullptr;
  m_lstOptions.GetNext(current);
  return current != nullptr ? current : m_lstOptions.GetHeadPosition();
}

POSITION CDovoGridItem::FindOptionByFirstLetter(UINT character) const {
  const wint_t wanted = std::towlower(static_cast<wint_t>(character));
  const auto matches = [&](POSITION pos) {
    const CString& option = m_lstOptions.GetAt(pos);
    return !option.IsEmpty() && std::towlower(static_cast<wint_t>(option[0])) == wanted;
  };
  // From the option after the one shown, round to it; else from the first.
  POSITION start = m_lstOptions.GetCount() >= 2 ? NextOptionAfterEditorText() : nullptr;
  if (start == nullptr) {
    for (POSITION pos = m_lstOptions.GetHeadPosition(); pos != nullptr; m_lstOptions.GetNext(pos)) {
      if (matches(pos)) return pos;
    }
    return nullptr;
  }
  POSITION pos = start;
  do {
    if (matches(pos)) return pos;
    m_lstOptions.GetNext(pos);
    if (pos == nullptr) pos = m_lstOptions.GetHeadPosition();
  } while (pos != start);
  return nullptr;
}

BOOL CDovoGridItem::OnDblClk(CPoint /*point*/) {
  if (m_pWndInPlace == nullptr || m_pWndInPlace->GetSafeHwnd() == nullptr) return FALSE;
  if (m_lstOptions.GetCount() <= 1) {
    if ((m_dwFlags & ItemList) == 0) return FALSE;
    DoClickButton(CPoint(-1, -1));
    return TRUE;
  }
  POSITION next = NextOptionAfterEditorText();
  if (next == nullptr) return FALSE;
  SetEditorText(m_lstOptions.GetAt(next));
  OnUpdateValue();
  return TRUE;
}

BOOL CDovoGridItem::PushChar(UINT character) {
  CDovoGridCtrl* grid = GetOwnerList();
  const BOOL typed = m_bEnabled && m_bAllowEdit && !m_bValueReadOnly;
  if (typed && IsTypedValueType(V_VT(&m_varValue)) && m_pWndInPlace != nullptr) {
    if (character == VK_RETURN && grid != nullptr && !grid->m_bEnterTyping) {
      grid->ApplyEditSelection(grid->GetEditSelectionMode(this, kReasonSelectAll));
      return TRUE;
    }
    m_pWndInPlace->SetWindowText(L"");
    m_pWndInPlace->SendMessage(WM_CHAR, character);
    return TRUE;
  }
  if (!m_bAllowEdit || m_bValueReadOnly) {
    if (character == L' ') {
      OnDblClk(CPoint(-1, -1));
    } else if (!m_lstOptions.IsEmpty()) {
      POSITION match = FindOptionByFirstLetter(character);
      if (match != nullptr) {
        SetEditorText(m_lstOptions.GetAt(match));
        OnUpdateValue();
      }
    }
  }
  OnEndEdit();
  if (grid != nullptr) grid->ReleaseGridCapture();
  return FALSE;
}

HBRUSH CDovoGridItem::OnCtlColor(CDC* dc, UINT /*ctlColor*/) {
  CDovoGridCtrl* grid = GetOwnerList();
  if (grid == nullptr) return nullptr;
  const CDovoGridColors& colours = grid->GetColorTheme();
  if (colours.m_clrText != kNoColor) dc->SetTextColor(colours.m_clrText);
  CBrush& background = grid->GetBackgroundBrush();
  if (background.GetSafeHandle() != nullptr) {
    if (colours.m_clrBackground != kNoColor) dc->SetBkColor(colours.m_clrBackground);
    return static_cast<HBRUSH>(background.GetSafeHandle());
  }
  const VARTYPE type = V_VT(&m_varValue);
  const bool shownAsText = IsTypedValueType(type) || type == VT_BOOL;
  if (shownAsText && (!m_bEnabled || !m_bAllowEdit)) {
    // A read-only edit would take the face colour; the cell keeps the window's.
    dc->SetBkColor(dovoGlobalData.m_colorWindow);
    return static_cast<HBRUSH>(dovoGlobalData.m_brushWindow.GetSafeHandle());
  }
  return nullptr;
}
