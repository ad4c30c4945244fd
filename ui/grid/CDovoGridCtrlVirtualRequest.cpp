#include "ui/grid/CDovoGridCtrl.h"
#include "ui/grid/CDovoGridItem.h"
#include "ui/grid/CDovoGridRow.h"

namespace {

// One record for every request of every grid: owners may keep its address,
// so requests come from the UI thread, one at a time.
GridDispInfo& SharedDispInfo() {
  static GridDispInfo info = {};
  return info;
}

// The types a cell shows; any other value arrives empty.
bool IsShownType(VARTYPE type) {
  return (type >= VT_I2 && type <= VT_BSTR) || type == VT_BOOL || (type >= VT_UI1 && type <= VT_UINT);
}

}  // namespace

BOOL CDovoGridCtrl::OnGetDispInfo(GridDispInfo* info) {
  ::VariantClear(&info->value);
  info->image = -1;
  info->data = 0;
  info->backgroundColor = m_ColorData.m_clrBackground;
  info->textColor = m_ColorData.m_clrText;
  info->font = LOGFONTW{};
  if (m_pfnVirtualModeCallback != nullptr) return m_pfnVirtualModeCallback(info, m_lParamVirtualMode);
  return SendNotify(&info->hdr, LVN_GETDISPINFOW) != 0;
}

CDovoGridRow* CDovoGridCtrl::CreateVirtualRow(int index) {
  if (!m_bVirtualMode) return nullptr;
  GridDispInfo& info = SharedDispInfo();
  info.row = index;
  info.column = -1;
  if (!OnGetDispInfo(&info)) return nullptr;
  CDovoGridRow* row = CreateVirtualRowFromDispInfo(info);
  if (row == nullptr) return nullptr;
  // An owner out of answers leaves the row shorter.
  for (int column = 0; column < GetColumnCount(); ++column) {
    info.row = index;
    info.column = column;
    if (!OnGetDispInfo(&info)) break;
    CDovoGridItem* item = CreateVirtualItemFromDispInfo(info);
    if (item == nullptr) continue;
    row->AddItem(item);
    item->GetLabel();
  }
  return row;
}

CDovoGridRow* CDovoGridCtrl::CreateVirtualRowFromDispInfo(const GridDispInfo& info) {
  CDovoGridRow* row = CreateEmptyRow();
  if (row == nullptr) return nullptr;
  row->AttachToGrid(this);
  row->m_nRowId = info.row;
  row->SetData(info.data);
  return row;
}

CDovoGridItem* CDovoGridCtrl::CreateVirtualItemFromDispInfo(const GridDispInfo& info) {
  CDovoGridItem* item = CreateItem(info.row, info.column);
  if (item == nullptr) return nullptr;
  item->Init();
  // The cell starts empty, so a copy that fails (the owner's own fault)
  // leaves it so.
  item->EmptyValue(FALSE);
  const VARTYPE type = V_VT(&info.value);
  if (IsShownType(type)) item->SetValue(info.value, FALSE);
  item->SetFlags();
  item->AllowEdit(V_VT(&item->GetValue()) != VT_BOOL);
  item->SetData(info.data);
  item->SetBackgroundColor(info.backgroundColor);
  item->SetTextColor(info.textColor);
  item->SetImage(info.image, FALSE);
  return item;
}
