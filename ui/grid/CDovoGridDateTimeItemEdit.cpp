/*
 * Runs the in-place edit of a date cell. OnEdit announces the edit to the grid, works out the
 * rectangle, has CreateInPlaceEdit make the picker and gives it the focus. OnUpdateValue carries
 * the picker's date into the cell, and OnEndEdit destroys the picker without storing anything, so
 * the update has to come first. The methods share m_pPicker, and GetInPlaceWnd tells from it
 * whether an edit is open.
 */
#include <memory>
#include <utility>

#include "ui/foundation/CDovoGlobalData.h"
#include "ui/foundation/DovoRegisteredMessages.h"
#include "ui/grid/CDovoGridCtrl.h"
#include "ui/grid/CDovoGridDateTimeItem.h"
#include "ui/grid/GridItemFlags.h"
#include "ui/grid/GridMergedRange.h"

namespace {

const UINT kEditorId = 1;
const int kPictureBuffer = 260;
const COLORREF kNoColor = static_cast<COLORREF>(-1);

// No alignment bit at all counts as centred, and the centre bit wins over the others.
bool IsVerticallyCentred(DWORD flags) {
  const DWORD alignment = flags & (ItemAlignTop | ItemAlignVCenter | ItemAlignBottom);
  return alignment == 0 || (alignment & ItemAlignVCenter) != 0;
}

}  // namespace

int CDovoGridDateTimeItem::UserMonthDisplay() {
  wchar_t picture[kPictureBuffer] = {};
  ::GetLocaleInfoW(LOCALE_USER_DEFAULT, LOCALE_SSHORTDATE, picture, kPictureBuffer);
  const CString shortDate(picture);
  // The longer pattern is tried first because it contains the shorter one: "d MMMM yyyy" gives 1,
  // "dd-MMM-yy" gives 0 and "dd/MM/yyyy" gives 2.
  if (shortDate.Find(L"MMMM") >= 0) return 1;
  return shortDate.Find(L"MMM") >= 0 ? 0 : 2;
}

CWnd* CDovoGridDateTimeItem::GetInPlaceWnd() const {
  return m_pPicker != nullptr && m_pPicker->GetSafeHwnd() != nullptr ? m_pPicker.get() : nullptr;
}

// The cell (a merged block's rectangle kept inside the list) less its
// margins, before the button.
// The picker draws its own frame: a centred one gives back the offset at
// the bottom that the text needs at the top.
void CDovoGridDateTimeItem::AdjustInPlaceEditRect(CRect& editRect, CRect& spinRect) {
  CDovoGridItem::AdjustInPlaceEditRect(editRect, spinRect);
  spinRect.SetRectEmpty();
  const DWORD flags = GetFlags();
  const int offset = GetOwnerList()->GetEditTopOffset();
  // With an offset of 3, a centred cell loses 4 here and gets 1 back below, 3 in all; a
  // top-aligned one loses 7 and gets 1 back. Multi-line and bottom-aligned cells only grow by 1.
  if ((flags & ItemMultiLine) == 0) {
    if (IsVerticallyCentred(flags)) {
      editRect.bottom -= offset + 1;
    } else if ((flags & ItemAlignTop) != 0) {
      editRect.bottom -= 2 * offset + 1;
    }
  }
  editRect.bottom += 1;
}

CWnd* CDovoGridDateTimeItem::CreateInPlaceEdit(CRect rect, BOOL& defaultFormat) {
  CDovoGridCtrl* grid = GetOwnerList();
  auto picker = std::make_unique<CDovoDateTimeCtrl>();
  picker->SetAutoResize(FALSE);
  // On failure the local pointer frees the control and m_pPicker stays as it was.
  if (!picker->Create(L"", WS_CHILD | WS_VISIBLE, rect, grid, kEditorId)) return nullptr;
  picker->SetFont(grid->GetFont());
  picker->m_nMonthFormat = UserMonthDisplay();
  SetState(*picker);
  picker->SetDate(GetDate());
  if (grid->IsVisualManagerStyle()) picker->SendMessage(DOVO_WM_ONSETCONTROLVMMODE, TRUE);
  const CDovoGridColors& colours = grid->GetColorTheme();
  picker->SetTextColor(colours.m_clrText != kNoColor ? colours.m_clrText : dovoGlobalData.m_colorWindowText, FALSE);
  picker->SetBackgroundColor(
      colours.m_clrBackground != kNoColor ? colours.m_clrBackground : dovoGlobalData.m_colorWindow, FALSE);
  defaultFormat = FALSE;
  // The item keeps ownership; the caller gets a pointer that is good until OnEndEdit.
  m_pPicker = std::move(picker);
  return m_pPicker.get();
}

BOOL CDovoGridDateTimeItem::OnEdit(LPPOINT /*point*/) {
  CDovoGridCtrl* grid = GetOwnerList();
  if (grid == nullptr || grid->GetSafeHwnd() == nullptr || !IsAllowEdit()) return FALSE;
  grid->OnBeginInplaceEdit(this);
  CRect editRect;
  CRect spinRect;
  AdjustInPlaceEditRect(editRect, spinRect);
  BOOL defaultFormat = FALSE;
  CWnd* editor = CreateInPlaceEdit(editRect, defaultFormat);
  grid->OnInplaceEditCreated(this, editor);
  // The grid was already told that an edit begins, so a failed creation has to be closed with the
  // matching end call.
  if (editor == nullptr) {
    grid->OnEndInplaceEdit(this);
    return FALSE;
  }
  editor->SetFocus();
  return TRUE;
}

BOOL CDovoGridDateTimeItem::OnEndEdit() {
  // Without a picker there is nothing to end, so a repeated call does not report a second end to
  // the grid.
  if (GetInPlaceWnd() == nullptr) return TRUE;
  m_pPicker->DestroyWindow();
  m_pPicker.reset();
  CDovoGridCtrl* grid = GetOwnerList();
  if (grid != nullptr && grid->GetSafeHwnd() != nullptr) grid->OnEndInplaceEdit(this);
  return TRUE;
}

BOOL CDovoGridDateTimeItem::OnUpdateValue() {
  CWnd* editor = GetInPlaceWnd();
  if (editor == nullptr || !editor->IsKindOf(RUNTIME_CLASS(CDovoDateTimeCtrl))) return TRUE;
  const DATE before = GetDate();
  const DATE typed = static_cast<CDovoDateTimeCtrl*>(editor)->GetDate();
  if (!CanUpdateData() || typed == before) return TRUE;
  // The picked date was read beforehand because SetValue ends a running edit, which can destroy
  // the picker.
  SetValue(COleVariant(COleDateTime(typed)), FALSE);
  OnValueChanged();
  return TRUE;
}

BOOL CDovoGridDateTimeItem::PushChar(UINT character) {
  CWnd* editor = GetInPlaceWnd();
  if (editor != nullptr && IsEnabled() && IsAllowEdit()) {
    // With a zero high word CharUpperW takes the argument as one character: 'a' (0x61) becomes
    // 0x41, the key code of A, while '5' stays 0x35, the key code of 5.
    const UINT key = static_cast<UINT>(reinterpret_cast<UINT_PTR>(
        ::CharUpperW(reinterpret_cast<LPWSTR>(static_cast<UINT_PTR>(static_cast<WORD>(character))))));
    editor->SendMessage(WM_KEYDOWN, key, 0);
    return TRUE;
  }
  OnEndEdit();
  CDovoGridCtrl* grid = GetOwnerList();
  if (grid != nullptr && grid->GetSafeHwnd() != nullptr && ::GetCapture() == grid->GetSafeHwnd()) {
    ::ReleaseCapture();
  }
  return FALSE;
}
