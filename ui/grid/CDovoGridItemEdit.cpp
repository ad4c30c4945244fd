/*
 * Opens, places and closes the controls that edit a cell's value inside the grid. OnEdit tells the
 * grid that an edit begins, computes the rectangles, creates the editor and then, if the flags ask
 * for them, the combo box and the spin control. The order matters: the spin control takes the
 * stored editor as its buddy. The windows are kept in the item's extras until OnEndEdit destroys
 * them and tells the grid that the edit is over.
 */
#include <afxcmn.h>

#include <algorithm>

#include "ui/controls/CDovoEdit.h"
#include "ui/controls/CDovoMaskEdit.h"
#include "ui/controls/CDovoSpinButtonCtrl.h"
#include "ui/grid/CDovoGridCtrl.h"
#include "ui/grid/CDovoGridItem.h"
#include "ui/grid/CDovoGridRow.h"
#include "ui/grid/GridItemFlags.h"

namespace {

// A character typed on the grid started the edit.
const DWORD kBeginTyped = 0x20000;
const UINT kEditorId = 1;
const DWORD kVerticalAlignment = ItemAlignTop | ItemAlignVCenter | ItemAlignBottom;

// Deletes a window the item made, after destroying it; the pointer is
// cleared first, so that what the destruction sends finds no editor.
template <typename Window>
void DestroyOwnedWindow(Window*& window) {
  Window* gone = window;
  window = nullptr;
  if (gone == nullptr) return;
  // The window goes while the C++ object is still whole, so that messages sent during its
  // destruction reach the object's own handlers.
  if (gone->GetSafeHwnd() != nullptr) gone->DestroyWindow();
  delete gone;
}

}  // namespace

// Returns TRUE only when an editor was created and given the focus. The early refusals send the
// grid nothing, as no edit has begun by then.
BOOL CDovoGridItem::OnEdit(LPPOINT /*point*/) {
  CDovoGridCtrl* grid = GetOwnerList();
  if (!m_bAllowEdit || grid == nullptr || grid->GetSafeHwnd() == nullptr) return FALSE;
  // A read-only value without options has nothing a typed key could pick.
  if (m_bValueReadOnly && (grid->GetBeginEditReason() & kBeginTyped) != 0 && (m_dwFlags & ItemList) == 0 &&
      ReadExtras().options.IsEmpty()) {
    return FALSE;
  }
  if (m_pExtras != nullptr) m_pExtras->inPlace = nullptr;
  OnBeginInplaceEdit();

  CRect editRect;
  CRect spinRect;
  AdjustInPlaceEditRect(editRect, spinRect);
  BOOL defaultFormat = FALSE;
  CWnd* const editor = CreateInPlaceEdit(editRect, defaultFormat);
  // An item without extras is not given any just to store a null editor.
  if (editor != nullptr || m_pExtras != nullptr) WriteExtras().inPlace = editor;
  grid->OnInplaceEditCreated(this, editor);
  if (editor == nullptr) {
    // The owner heard the edit begin, so it hears it end as well.
    OnEndInplaceEdit();
    return FALSE;
  }
  // CreateInPlaceEdit sets the flag when its editor still needs the item's formatted text.
  if (defaultFormat) editor->SetWindowText(FormatItem());

  if ((m_dwFlags & ItemList) != 0) {
    CRect comboRect(editRect.left - 4, GetRect().top, GetRect().right, GetRect().bottom);
    CComboBox* const combo = CreateCombo(grid, comboRect);
    WriteExtras().combo = combo;
    if (combo != nullptr) {
      SetInPlaceComboFont();
      PlaceComboUnderCell();
      CStringList& options = WriteExtras().options;
      // The two texts are added for this edit only. DestroyInPlaceControls takes them out again,
      // or they would pile up with each edit.
      if (V_VT(&m_varValue) == VT_BOOL) {
        options.AddTail(BooleanText(TRUE));
        options.AddTail(BooleanText(FALSE));
      }
      for (POSITION pos = options.GetHeadPosition(); pos != nullptr;) combo->AddString(options.GetNext(pos));
    }
  }
  if ((m_dwFlags & ItemSpin) != 0) WriteExtras().spin = CreateSpinControl(spinRect);

  SetInPlaceEditFont();
  editor->SetFocus();
  // Set last, so that an edit that failed on the way never leaves the flag on.
  m_bInPlaceEdit = true;
  return TRUE;
}

// The combo's field ends at the cell's bottom edge, so that its list drops
// under the cell.
void CDovoGridItem::PlaceComboUnderCell() {
  CDovoGridCtrl* grid = GetOwnerList();
  CRect combo;
  GetComboWnd()->GetWindowRect(combo);
  grid->ScreenToClient(combo);
  // A closed combo box is usually taller than the cell. With its top at 100, a height of 24 and a
  // cell height of 18, the new top is 100 - 6 + 1 = 95.
  const int top = combo.top - (combo.Height() - GetRect().Height()) + 1;
  GetComboWnd()->SetWindowPos(nullptr, combo.left, top, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}

// Works out the editor's rectangle by taking away from the cell in turn: what lies outside the
// list, the image, the margins, the button and the spin control. Each step builds on the edges
// left by the one before.
void CDovoGridItem::AdjustInPlaceEditRect(CRect& editRect, CRect& spinRect) {
  CDovoGridCtrl* grid = GetOwnerList();
  const CRect list = grid != nullptr ? grid->GetListRect() : GetRect();
  editRect = GetRect();
  if (GetMergedRangeObject() != nullptr) {
    // A merged block may reach past the rows shown; the editor stays on them.
    editRect = GetMergedRect();
    // A block wholly above the list shrinks to no height at its own bottom edge, as moving its top
    // to the list would put top below bottom. The next line does the same for a block below the
    // list.
    if (editRect.top < list.top) editRect.top = editRect.bottom < list.top ? editRect.bottom : list.top;
    if (editRect.bottom > list.bottom) editRect.bottom = editRect.top > list.bottom ? editRect.top : list.bottom;
  }
  editRect.left = std::max(editRect.left, list.left);
  // A cell that starts beyond the list's right edge ends up with no width, not a negative one.
  if (editRect.right > list.right) editRect.right = std::max(list.right, editRect.left);

  editRect.DeflateRect(0, 2);
  if (grid != nullptr && m_iImage >= 0 && grid->GetImageList() != nullptr) {
    int width = 0;
    int height = 0;
    ::ImageList_GetIconSize(grid->GetImageList()->GetSafeHandle(), &width, &height);
    editRect.left += width;
  }
  const int leftMargin = grid != nullptr ? grid->GetEditLeftMargin() : 0;
  const int rightMargin = grid != nullptr ? grid->GetEditRightMargin() : 0;
  const int topOffset = grid != nullptr ? grid->GetEditTopOffset() : 0;
  // OnDrawValue indents the text by 3 pixels, and the editor's own margin counts towards that:
  // with a margin of 1 the field moves by 2, and the text does not jump when the edit starts.
  editRect.left += 3 - leftMargin;

  if ((m_dwFlags & ItemMultiLine) == 0) {
    const DWORD alignment = m_dwFlags & kVerticalAlignment;
    // Having no vertical flag counts as centred. An offset of 4 moves a top-aligned field by 0, a
    // centred one by 4 and a bottom-aligned one by 8.
    if (alignment == 0 || (alignment & ItemAlignVCenter) != 0) {
      editRect.top += topOffset;
    } else if ((alignment & ItemAlignBottom) != 0) {
      editRect.top += 2 * topOffset;
    }
  }

  if (HasButton()) {
    // Refreshes buttonRect, which the next line reads to end the editor just before the button.
    AdjustButtonRect();
    editRect.right = ReadExtras().buttonRect.left - 1;
  } else {
    editRect.right += rightMargin - 3;
  }

  spinRect.SetRectEmpty();
  if ((m_dwFlags & ItemSpin) != 0) {
    // The spin control takes the right end of the field. With a right edge of 150 and a button
    // width of 16 it covers 134 to 150, and the editor ends at 134.
    spinRect = GetRect();
    spinRect.right = editRect.right;
    spinRect.left = spinRect.right - (grid != nullptr ? grid->GetButtonWidth() : 0);
    spinRect.top += 1;
    spinRect.DeflateRect(0, 1);
    editRect.right = spinRect.left;
  }
}

CWnd* CDovoGridItem::CreateInPlaceEdit(CRect rect, BOOL& defaultFormat) {
  CDovoGridCtrl* grid = GetOwnerList();
  if (grid == nullptr) return nullptr;
  // An empty value is offered to the grid first, which can refuse the edit by returning false.
  if (V_VT(&m_varValue) == VT_EMPTY) {
    const CDovoGridItemID id = GetID();
    if (!grid->PrepareEmptyItemValue(id.m_nRow, id.m_nColumn, this)) return nullptr;
  }

  CEdit* edit = nullptr;
  const Extras& extras = ReadExtras();
  // Any one of the three settings calls for the masked editor, but the mask itself is enabled only
  // when both mask and template are given.
  if (!extras.editMask.IsEmpty() || !extras.editTemplate.IsEmpty() || !extras.validChars.IsEmpty()) {
    auto* masked = new CDovoMaskEdit;
    if (!extras.editMask.IsEmpty() && !extras.editTemplate.IsEmpty())
      masked->EnableMask(extras.editMask, extras.editTemplate, L' ');
    if (!extras.validChars.IsEmpty()) masked->SetValidChars(extras.validChars);
    // The text goes in and out whole, template characters included.
    masked->EnableGetMaskedCharsOnly(FALSE);
    masked->EnableSetMaskedCharsOnly(FALSE);
    edit = masked;
  } else {
    edit = CreateEditCtrl();
  }
  if (edit == nullptr) return nullptr;

  DWORD style = WS_CHILD | WS_VISIBLE | ES_AUTOVSCROLL;
  const bool multiLine = (m_dwFlags & ItemMultiLine) != 0;
  if (multiLine) style |= ES_MULTILINE;
  const bool wraps = multiLine && (m_dwFlags & ItemWordWrap) != 0;
  // A multi-line edit control wraps its text only without ES_AUTOHSCROLL. A merged cell does
  // without that style as well.
  if (!wraps && GetMergedRangeObject() == nullptr) style |= ES_AUTOHSCROLL;
  const bool rowReadOnly = m_pGridRow != nullptr && !m_pGridRow->IsAllowEdit();
  // A read-only editor still lets the user select and copy the text.
  if (!m_bEnabled || !m_bAllowEdit || rowReadOnly || m_bValueReadOnly) style |= ES_READONLY;
  switch (GetAlign()) {
    case 1:
      style |= ES_RIGHT;
      break;
    case 2:
      style |= ES_CENTER;
      break;
    default:
      break;
  }
  if (!edit->Create(style, rect, grid, kEditorId)) {
    // Nobody else holds the pointer yet, so a failed creation has to free the object here.
    delete edit;
    return nullptr;
  }
  if (m_bValueReadOnly) edit->SetReadOnly(TRUE);
  defaultFormat = TRUE;
  return edit;
}

CEdit* CDovoGridItem::CreateEditCtrl() { return new CDovoEdit; }

CComboBox* CDovoGridItem::CreateCombo(CWnd* parent, CRect rect) {
  rect.right = std::max(rect.right, rect.left + ReadExtras().dropDownMinWidth);
  // The height given to a drop-down combo box covers its opened list, not just the field.
  // WS_VISIBLE is left out below, so the combo starts hidden.
  rect.bottom = rect.top + ReadExtras().dropDownHeight;
  auto* combo = new CComboBox;
  if (!combo->Create(WS_CHILD | WS_VSCROLL | CBS_DROPDOWNLIST | CBS_HASSTRINGS, rect, parent, kEditorId)) {
    delete combo;
    return nullptr;
  }
  return combo;
}

CSpinButtonCtrl* CDovoGridItem::CreateSpinControl(CRect rect) {
  CDovoGridCtrl* grid = GetOwnerList();
  if (grid == nullptr) return nullptr;
  auto* spin = new CDovoSpinButtonCtrl;
  // UDS_SETBUDDYINT makes the control write its number into the editor, so a spun value is read
  // back as text like a typed one.
  if (!spin->Create(WS_CHILD | WS_VISIBLE | UDS_SETBUDDYINT | UDS_ARROWKEYS | UDS_NOTHOUSANDS, rect, grid, kEditorId)) {
    delete spin;
    return nullptr;
  }
  spin->SetBuddy(OwnEditor());
  const Extras& extras = ReadExtras();
  // Two zeros mean that no range was set, and the control keeps its default.
  if (extras.spinMin != 0 || extras.spinMax != 0) spin->SetRange32(extras.spinMin, extras.spinMax);
  return spin;
}

void CDovoGridItem::SetInPlaceEditFont() {
  CDovoGridCtrl* grid = GetOwnerList();
  CWnd* editor = OwnEditor();
  if (grid == nullptr || editor == nullptr || editor->GetSafeHwnd() == nullptr) return;
  // WM_SETFONT does not hand over ownership: the font stays the grid's and must outlive the
  // editor.
  editor->SendMessage(WM_SETFONT, grid->SendMessage(WM_GETFONT), TRUE);
}

void CDovoGridItem::SetInPlaceComboFont() {
  CDovoGridCtrl* grid = GetOwnerList();
  CComboBox* combo = GetComboWnd();
  if (grid == nullptr || combo == nullptr || combo->GetSafeHwnd() == nullptr) return;
  combo->SendMessage(WM_SETFONT, grid->SendMessage(WM_GETFONT), TRUE);
}

BOOL CDovoGridItem::OnEndEdit() {
  // Cleared before the windows go, so that messages sent by their destruction do not find an edit
  // in progress.
  m_bInPlaceEdit = false;
  DestroyInPlaceControls();
  OnEndInplaceEdit();
  return TRUE;
}

void CDovoGridItem::DestroyInPlaceControls() {
  if (m_pExtras == nullptr) return;
  DestroyOwnedWindow(m_pExtras->combo);
  DestroyOwnedWindow(m_pExtras->inPlace);
  DestroyOwnedWindow(m_pExtras->spin);
  // A check value's two texts are its options only while it is edited.
  if (V_VT(&m_varValue) == VT_BOOL) m_pExtras->options.RemoveAll();
}

void CDovoGridItem::OnBeginInplaceEdit() {
  CDovoGridCtrl* grid = GetOwnerList();
  if (grid != nullptr) grid->OnBeginInplaceEdit(this);
}

void CDovoGridItem::OnEndInplaceEdit() {
  CDovoGridCtrl* grid = GetOwnerList();
  // A grid whose window is already gone is not told.
  if (grid != nullptr && grid->GetSafeHwnd() != nullptr) grid->OnEndInplaceEdit(this);
}
