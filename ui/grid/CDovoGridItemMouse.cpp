#include "ui/grid/CDovoGridCtrl.h"
#include "ui/grid/CDovoGridItem.h"

namespace {

// Values typed as text into the editor.
bool IsTypedValue(VARTYPE type) {
  switch (type) {
    case VT_I2:
    case VT_I4:
    case VT_R4:
    case VT_R8:
    case VT_BSTR:
    case VT_UI1:
    case VT_UI2:
    case VT_UI4:
    case VT_I8:
    case VT_UI8:
    case VT_INT:
    case VT_UINT:
      return true;
    default:
      return false;
  }
}

}  // namespace

BOOL CDovoGridItem::OnClickValue(UINT message, CPoint point) {
  CWnd* editor = GetInPlaceWnd();
  CDovoGridCtrl* grid = GetOwnerList();
  if (editor == nullptr || editor->GetSafeHwnd() == nullptr || grid == nullptr) return FALSE;
  grid->MapWindowPoints(editor, &point, 1);
  editor->SendMessage(message, 0, MAKELPARAM(point.x, point.y));
  return TRUE;
}

BOOL CDovoGridItem::OnSetCursor(CPoint /*point*/) {
  CDovoGridCtrl* grid = GetOwnerList();
  if (grid == nullptr || GetInPlaceWnd() != nullptr || !grid->IsEditable() || !m_bAllowEdit) return FALSE;
  // The first click on another cell only selects it when the grid says so.
  if (grid->GetCurSelItem() != this && !grid->IsEditFirstClick()) return FALSE;
  if (!IsTypedValue(V_VT(&m_varValue))) return FALSE;
  ::SetCursor(::LoadCursor(nullptr, IDC_IBEAM));
  return TRUE;
}
