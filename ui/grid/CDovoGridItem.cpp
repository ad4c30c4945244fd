#include "ui/grid/CDovoGridItem.h"

#include "ui/grid/CDovoGridCtrl.h"
#include "ui/grid/CDovoGridRow.h"

IMPLEMENT_DYNCREATE(CDovoGridItem, CObject)

namespace {

// The system's own text for currency and decimal values; empty when it
// cannot convert.
CString SystemText(const VARIANT& value) {
  COleVariant text;
  if (FAILED(::VariantChangeType(&text, const_cast<VARIANT*>(&value), 0, VT_BSTR))) return CString();
  return CString(V_BSTR(&text));
}

}  // namespace

BOOL CDovoGridItem::OnItemCreated(int /*row*/, int /*column*/) { return TRUE; }

CDovoGridCtrl* CDovoGridItem::GetOwnerList() const {
  return m_pGridRow != nullptr ? m_pGridRow->GetOwnerList() : nullptr;
}

void CDovoGridItem::SetValue(const VARIANT& value, BOOL redraw) {
  if (V_VT(&m_varValue) != VT_EMPTY && V_VT(&m_varValue) != V_VT(&value)) return;
  m_varValue = value;
  m_bLabelDirty = TRUE;
  if (redraw) Redraw();
}

CString CDovoGridItem::GetLabel() {
  if (m_bLabelDirty) {
    m_strLabel = FormatItem();
    m_bLabelDirty = FALSE;
  }
  return m_strLabel;
}

CString CDovoGridItem::FormatItem() {
  const VARIANT& value = m_varValue;
  CString text;
  switch (V_VT(&value)) {
    case VT_I2:
      text.Format(L"%d", V_I2(&value));
      break;
    case VT_I4:
      text.Format(L"%ld", V_I4(&value));
      break;
    case VT_INT:
      text.Format(L"%ld", static_cast<long>(V_INT(&value)));
      break;
    case VT_UI1:
      text.Format(L"%u", static_cast<unsigned>(V_UI1(&value)));
      break;
    case VT_UI2:
      text.Format(L"%u", static_cast<unsigned>(V_UI2(&value)));
      break;
    case VT_UI4:
      text.Format(L"%u", static_cast<unsigned>(V_UI4(&value)));
      break;
    case VT_UINT:
      text.Format(L"%u", V_UINT(&value));
      break;
    case VT_R4:
      text.Format(L"%.2f", static_cast<double>(V_R4(&value)));
      break;
    case VT_R8:
      text.Format(L"%.2lf", V_R8(&value));
      break;
    case VT_CY:
    case VT_DECIMAL:
      text = SystemText(value);
      break;
    case VT_DATE:
      text = COleDateTime(V_DATE(&value)).Format(0, LANG_USER_DEFAULT);
      break;
    case VT_BSTR:
      text = V_BSTR(&value);
      break;
    case VT_BOOL: {
      const CDovoGridCtrl* grid = GetOwnerList();
      const bool isTrue = V_BOOL(&value) != VARIANT_FALSE;
      if (grid != nullptr) {
        text = isTrue ? grid->m_strTrue : grid->m_strFalse;
      } else {
        text = isTrue ? L"True" : L"False";
      }
      break;
    }
    case VT_I8:
      text.Format(L"%I64d", V_I8(&value));
      break;
    case VT_UI8:
      text.Format(L"%I64u", V_UI8(&value));
      break;
    default:
      break;
  }
  return text;
}

void CDovoGridItem::SetImage(int image, BOOL redraw) {
  m_iImage = image;
  if (redraw) Redraw();
}

void CDovoGridItem::Redraw() {
  CDovoGridCtrl* grid = GetOwnerList();
  if (grid == nullptr || grid->GetSafeHwnd() == nullptr) return;
  grid->InvalidateRect(m_Rect);
  if (!grid->m_bHoldUpdateWindow) grid->UpdateWindow();
}
