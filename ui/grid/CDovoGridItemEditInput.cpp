/*
 * Carries text between the open editor and the item's value, and turns clicks and typed characters
 * into changes. A combo choice, a double click and a typed letter that picks an option end alike:
 * the text goes into the editor, and OnUpdateValue parses it and reports the change. The text
 * helpers tolerate a missing editor window, reading an empty string or doing nothing. OnCtlColor
 * gives the editing controls the grid's colours.
 */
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
  if (OwnEditor() != nullptr && OwnEditor()->GetSafeHwnd() != nullptr) OwnEditor()->GetWindowText(text);
  return text;
}

void CDovoGridItem::SetEditorText(const CString& text) {
  if (OwnEditor() != nullptr && OwnEditor()->GetSafeHwnd() != nullptr) OwnEditor()->SetWindowText(text);
}

// FALSE means only that the text could not be parsed. Having no editor, an unchanged text or a
// target that refuses updates all count as success, and none of them raises OnValueChanged.
BOOL CDovoGridItem::OnUpdateValue() {
  if (OwnEditor() == nullptr || OwnEditor()->GetSafeHwnd() == nullptr) return TRUE;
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
  if (GetComboWnd() == nullptr || GetComboWnd()->GetSafeHwnd() == nullptr) return;
  // The button stays drawn as pressed until OnCloseCombo clears the flag.
  m_bButtonIsDown = TRUE;
  Redraw();
  // The list opens on the entry the editor shows, or on none.
  GetComboWnd()->SetCurSel(GetComboWnd()->FindStringExact(-1, GetEditorText()));
  GetComboWnd()->SetFocus();
  GetComboWnd()->ShowDropDown(TRUE);
}

void CDovoGridItem::OnSelectCombo() {
  if (GetComboWnd() == nullptr || GetComboWnd()->GetSafeHwnd() == nullptr) return;
  const int selected = GetComboWnd()->GetCurSel();
  // With nothing chosen the index is negative, and the editor keeps its text.
  if (selected < 0) return;
  CString text;
  GetComboWnd()->GetLBText(selected, text);
  SetEditorText(text);
  OnUpdateValue();
}

void CDovoGridItem::OnCloseCombo() {
  m_bButtonIsDown = FALSE;
  Redraw();
  if (OwnEditor() == nullptr || OwnEditor()->GetSafeHwnd() == nullptr) return;
  // The focus goes back to the editor before the grid is asked which part of its text to select.
  OwnEditor()->SetFocus();
  CDovoGridCtrl* grid = GetOwnerList();
  if (grid != nullptr) grid->ApplyEditSelection(grid->GetEditSelectionMode(this, kReasonListClosed));
}

// Wraps round at the end: with options A, B, C and C in the editor, the result is A. It is null
// when the editor's text is not one of the options.
POSITION CDovoGridItem::NextOptionAfterEditorText() const {
  POSITION current = ReadExtras().options.Find(GetEditorText());
  if (current == nullptr) return nullptr;
  ReadExtras().options.GetNext(current);
  return current != nullptr ? current : ReadExtras().options.GetHeadPosition();
}

// Ignores case. With Red, Rose and Blue, and Red in the editor, "r" finds Rose; once Rose is
// shown, the search passes Blue and comes back to Red.
POSITION CDovoGridItem::FindOptionByFirstLetter(UINT character) const {
  const wint_t wanted = std::towlower(static_cast<wint_t>(character));
  const auto matches = [&](POSITION pos) {
    const CString& option = ReadExtras().options.GetAt(pos);
    return !option.IsEmpty() && std::towlower(static_cast<wint_t>(option[0])) == wanted;
  };
  // From the option after the one shown, round to it; else from the first.
  POSITION start = ReadExtras().options.GetCount() >= 2 ? NextOptionAfterEditorText() : nullptr;
  if (start == nullptr) {
    for (POSITION pos = ReadExtras().options.GetHeadPosition(); pos != nullptr; ReadExtras().options.GetNext(pos)) {
      if (matches(pos)) return pos;
    }
    return nullptr;
  }
  POSITION pos = start;
  // The test stands at the end because pos begins equal to start; meeting start again means that
  // each option was tried once.
  do {
    if (matches(pos)) return pos;
    ReadExtras().options.GetNext(pos);
    if (pos == nullptr) pos = ReadExtras().options.GetHeadPosition();
  } while (pos != start);
  return nullptr;
}

BOOL CDovoGridItem::OnDblClk(CPoint /*point*/) {
  if (OwnEditor() == nullptr || OwnEditor()->GetSafeHwnd() == nullptr) return FALSE;
  // With one option or none there is nothing to step to, so a list item opens its list instead.
  if (ReadExtras().options.GetCount() <= 1) {
    if ((m_dwFlags & ItemList) == 0) return FALSE;
    DoClickButton(CPoint(-1, -1));
    return TRUE;
  }
  POSITION next = NextOptionAfterEditorText();
  if (next == nullptr) return FALSE;
  SetEditorText(ReadExtras().options.GetAt(next));
  OnUpdateValue();
  return TRUE;
}

// Returns TRUE when the edit goes on and FALSE once it has been ended here. A value that can be
// typed starts afresh with the character. In a read-only one a space steps to the next option,
// another character picks by first letter, and the edit then closes.
BOOL CDovoGridItem::PushChar(UINT character) {
  CDovoGridCtrl* grid = GetOwnerList();
  const BOOL typed = m_bEnabled && m_bAllowEdit && !m_bValueReadOnly;
  if (typed && IsTypedValueType(V_VT(&m_varValue)) && OwnEditor() != nullptr) {
    // Enter leaves the text alone and only sets the selection; going on from here would clear the
    // value. With m_bEnterTyping set it is passed on like any other character.
    if (character == VK_RETURN && grid != nullptr && !grid->m_bEnterTyping) {
      grid->ApplyEditSelection(grid->GetEditSelectionMode(this, kReasonSelectAll));
      return TRUE;
    }
    // Clearing first makes the character replace the old text. Sending WM_CHAR lets the editor
    // apply its own input rules to it.
    OwnEditor()->SetWindowText(L"");
    OwnEditor()->SendMessage(WM_CHAR, character);
    return TRUE;
  }
  if (!m_bAllowEdit || m_bValueReadOnly) {
    if (character == L' ') {
      OnDblClk(CPoint(-1, -1));
    } else if (!ReadExtras().options.IsEmpty()) {
      POSITION match = FindOptionByFirstLetter(character);
      if (match != nullptr) {
        SetEditorText(ReadExtras().options.GetAt(match));
        OnUpdateValue();
      }
    }
  }
  // Any pick has to be stored before this call, which destroys the editor that OnUpdateValue
  // reads.
  OnEndEdit();
  if (grid != nullptr) grid->ReleaseGridCapture();
  return FALSE;
}

// Returns the background brush for an editing control, or null when the item has no choice of its
// own. The brushes remain the property of the grid or the global data, so the caller must not
// delete them.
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
