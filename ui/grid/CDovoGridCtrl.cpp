#include "ui/grid/CDovoGridCtrl.h"

#include "ui/controls/CDovoTooltipManager.h"
#include "ui/grid/CDovoGridColumnChooser.h"
#include "ui/grid/CDovoGridFilter.h"
#include "ui/grid/CDovoGridItem.h"
#include "ui/grid/CDovoGridRow.h"
#include "ui/grid/CDovoGridSerializeManager.h"
#include "ui/foundation/DovoRegisteredMessages.h"
#include "ui/grid/GridPendingEndEditMessage.h"

IMPLEMENT_DYNAMIC(CDovoGridCtrl, CWnd)

BEGIN_MESSAGE_MAP(CDovoGridCtrl, CDovoWnd)
ON_WM_CREATE()
ON_WM_DESTROY()
ON_WM_ERASEBKGND()
ON_WM_SIZE()
ON_WM_SETTINGCHANGE()
ON_WM_SYSCOLORCHANGE()
ON_WM_PAINT()
ON_MESSAGE(WM_PRINTCLIENT, OnPrintClient)
ON_WM_SETFOCUS()
ON_WM_KILLFOCUS()
ON_WM_KEYDOWN()
ON_WM_CANCELMODE()
ON_WM_STYLECHANGED()
ON_WM_GETDLGCODE()
ON_WM_NCCALCSIZE()
ON_WM_LBUTTONDOWN()
ON_WM_LBUTTONUP()
ON_WM_LBUTTONDBLCLK()
ON_WM_RBUTTONDOWN()
ON_WM_RBUTTONUP()
ON_WM_MOUSEMOVE()
ON_WM_MOUSELEAVE()
ON_WM_SETCURSOR()
ON_WM_TIMER()
ON_WM_NCPAINT()
ON_WM_VSCROLL()
ON_WM_HSCROLL()
ON_WM_MOUSEWHEEL()
ON_MESSAGE(WM_SETFONT, OnSetFont)
ON_MESSAGE(WM_GETFONT, OnGetFont)
ON_REGISTERED_MESSAGE(DOVO_WM_GRID_ADJUST_LAYOUT, OnAdjustLayoutMessage)
ON_REGISTERED_MESSAGE(DOVO_WM_ONSETCONTROLVMMODE, OnSetControlVMMode)
ON_COMMAND(102, OnFilterMenuCommand)
ON_COMMAND(101, OnClearFilterCommand)
ON_NOTIFY_EX_RANGE(TTN_NEEDTEXTW, 0, 0xFFFF, OnHeaderToolTipText)
ON_REGISTERED_MESSAGE(DOVO_WM_UPDATETOOLTIPS, OnUpdateToolTips)
ON_REGISTERED_MESSAGE(DOVO_WM_GRID_SEND_PENDING_ENDEDIT, OnSendPendingEndEdit)
ON_WM_CHAR()
ON_WM_CTLCOLOR()
ON_CBN_SELENDOK(1, OnInplaceSelEndOk)
ON_CBN_CLOSEUP(1, OnInplaceCloseUp)
ON_EN_KILLFOCUS(1, OnInplaceEditKillFocus)
ON_CBN_KILLFOCUS(1, OnInplaceComboKillFocus)
ON_REGISTERED_MESSAGE(DOVO_WM_FINDREPLACE, OnFindReplace)
END_MESSAGE_MAP()

CDovoGridCtrl::CDovoGridCtrl() {
  // The grid's own defaults, whatever a derived grid puts into SetDefaults.
  CDovoGridCtrl::SetDefaults();
}

CDovoGridCtrl::~CDovoGridCtrl() {
  if (m_pColumnChooser != nullptr && m_pColumnChooser->GetSafeHwnd() != nullptr) m_pColumnChooser->DestroyWindow();
  m_pColumnChooser = nullptr;
  DestroyColumnDragWindows();
  DetachFindDialog();
  delete m_pSerializeManager;
  delete m_pColumnFilter;
  // Rows and ranges of a grid whose window never existed, or was not
  // destroyed through it.
  FreeSelectionRanges(FALSE, FALSE);
  DeleteGroupRows();
  DeleteAllRows();
  // Cached virtual rows go while the grid they tell of their cells' end is
  // still whole.
  m_Cache.FreeAll();
}

void CDovoGridCtrl::OnDestroy() {
  DetachFindDialog();
  // No drop may reach a grid whose rows are going.
  m_DropTarget.Revoke();
  FreeSelectionRanges(FALSE, FALSE);
  m_lstDisplayRows.RemoveAll();
  DeleteGroupRows();
  DeleteAllRows();
  m_pSelRow = nullptr;
  m_pSelItem = nullptr;
  m_pLastSelRow = nullptr;
  m_pLastSelItem = nullptr;
  DeleteFonts();
  CleanUpBrushesAndPens();
  m_paintBuffer.Release();
  CDovoTooltipManager::DeleteToolTip(m_pToolTip);
  if (m_InplaceToolTip.GetSafeHwnd() != nullptr) m_InplaceToolTip.DestroyWindow();
  // Their posts die with the window: no owner reads these records.
  m_lstPendingEndEdits.clear();
  CDovoWnd::OnDestroy();
}

// The painting covers every pixel of the client area.
BOOL CDovoGridCtrl::OnEraseBkgnd(CDC* /*dc*/) { return TRUE; }

LRESULT CDovoGridCtrl::OnAdjustLayoutMessage(WPARAM /*wParam*/, LPARAM /*lParam*/) {
  AdjustLayout();
  m_bLayoutPosted = FALSE;
  return 0;
}

int CDovoGridCtrl::InsertColumn(int position, LPCTSTR name, int width, int image, BOOL hideNameWithImage) {
  if (width > 0 && width < GetMinColumnWidth()) width = GetMinColumnWidth();
  m_bRebuildDisplayList = TRUE;
  return m_Columns.InsertColumn(position, name, width, image, hideNameWithImage);
}

CString CDovoGridCtrl::GetColumnName(int column) const {
  const LPCTSTR name = m_Columns.GetColumnName(column);
  return name != nullptr ? CString(name) : CString();
}

CDovoGridRow* CDovoGridCtrl::CreateRow(int columnCount) {
  CDovoGridRow* row = CreateEmptyRow();
  AddRowItems(row, columnCount);
  return row;
}

CDovoGridRow* CDovoGridCtrl::CreateEmptyRow() { return new CDovoGridRow(0, 0); }

namespace {

// An object of the class when it is a cell; any other object is not kept.
CDovoGridItem* CreateItemOfClass(CRuntimeClass* itemClass) {
  CObject* object = itemClass->CreateObject();
  if (object != nullptr && object->IsKindOf(RUNTIME_CLASS(CDovoGridItem))) return static_cast<CDovoGridItem*>(object);
  delete object;
  return nullptr;
}

}  // namespace

CDovoGridItem* CDovoGridCtrl::CreateItem(int row, int column) {
  CRuntimeClass* itemClass = nullptr;
  if (!m_mapItemTemplates.Lookup(column, itemClass) || itemClass == nullptr) itemClass = m_pDefaultItemClass;
  CDovoGridItem* item = itemClass != nullptr ? CreateItemOfClass(itemClass) : new CDovoGridItem;
  if (item == nullptr) return nullptr;
  if (!item->OnItemCreated(row, column)) {
    delete item;
    return nullptr;
  }
  return item;
}

void CDovoGridCtrl::AddRowItems(CDovoGridRow* row, int columnCount) {
  row->AttachToGrid(this);
  // One allocation for the row's cells, not one per growth step.
  if (columnCount > 0) row->m_arrItems.SetSize(row->m_arrItems.GetSize(), columnCount);
  for (int i = 0; i < columnCount; ++i) {
    CDovoGridItem* item = row->CreateItem(GetRowCount(), i);
    // Every later operation of the row expects a cell at each column.
    if (item == nullptr) item = new CDovoGridItem;
    row->AddItem(item);
  }
}

// A plain grid shows no preview; the report control cuts it out of the row.
CRect CDovoGridCtrl::GetPreviewMargins(CDovoGridRow* /*row*/) const { return CRect(0, 0, 0, 0); }
