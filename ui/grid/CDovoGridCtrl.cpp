#include "ui/grid/CDovoGridCtrl.h"

#include "ui/grid/CDovoGridItem.h"
#include "ui/grid/CDovoGridRow.h"
#include "ui/foundation/DovoRegisteredMessages.h"

IMPLEMENT_DYNAMIC(CDovoGridCtrl, CWnd)

BEGIN_MESSAGE_MAP(CDovoGridCtrl, CWnd)
ON_WM_CREATE()
ON_WM_DESTROY()
ON_WM_SIZE()
ON_WM_SETFOCUS()
ON_WM_KILLFOCUS()
ON_MESSAGE(WM_SETFONT, OnSetFont)
ON_REGISTERED_MESSAGE(DOVO_WM_GRID_ADJUST_LAYOUT, OnAdjustLayoutMessage)
END_MESSAGE_MAP()

namespace {

const wchar_t kGridWindowClass[] = L"DOVOGridCtrl";

BOOL RegisterGridWindowClass() {
  WNDCLASS wndcls = {};
  wndcls.style = CS_DBLCLKS | CS_HREDRAW | CS_VREDRAW;
  wndcls.lpfnWndProc = ::DefWindowProc;
  wndcls.hInstance = AfxGetInstanceHandle();
  wndcls.hCursor = ::LoadCursor(nullptr, IDC_ARROW);
  wndcls.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_WINDOW + 1);
  wndcls.lpszClassName = kGridWindowClass;
  return AfxRegisterClass(&wndcls);
}

}  // namespace

CDovoGridCtrl::CDovoGridCtrl() = default;

CDovoGridCtrl::~CDovoGridCtrl() {
  // Rows and ranges of a grid whose window never existed, or was not
  // destroyed through it.
  FreeSelectionRanges(FALSE, FALSE);
  DeleteAllRows();
}

BOOL CDovoGridCtrl::Create(DWORD style, const RECT& rect, CWnd* parent, UINT id) {
  static const BOOL registered = RegisterGridWindowClass();
  if (!registered) return FALSE;
  return CWnd::Create(kGridWindowClass, L"", style, rect, parent, id);
}

int CDovoGridCtrl::OnCreate(LPCREATESTRUCT lpCreateStruct) {
  if (CWnd::OnCreate(lpCreateStruct) == -1) return -1;
  InitControl();
  return 0;
}

void CDovoGridCtrl::InitControl() {
  m_Columns.SetOwner(this);
  AdjustLayout();
}

void CDovoGridCtrl::OnDestroy() {
  FreeSelectionRanges(FALSE, FALSE);
  DeleteAllRows();
  m_pSelRow = nullptr;
  m_pSelItem = nullptr;
  m_pLastSelRow = nullptr;
  m_pLastSelItem = nullptr;
  CWnd::OnDestroy();
}

void CDovoGridCtrl::OnSize(UINT nType, int cx, int cy) {
  CWnd::OnSize(nType, cx, cy);
  AdjustLayout();
}

void CDovoGridCtrl::OnSetFocus(CWnd* pOldWnd) {
  CWnd::OnSetFocus(pOldWnd);
  m_bFocused = TRUE;
  Invalidate();
}

void CDovoGridCtrl::OnKillFocus(CWnd* pNewWnd) {
  CWnd::OnKillFocus(pNewWnd);
  m_bFocused = FALSE;
  Invalidate();
}

LRESULT CDovoGridCtrl::OnSetFont(WPARAM wParam, LPARAM /*lParam*/) {
  m_hFont = reinterpret_cast<HFONT>(wParam);
  AdjustLayout();
  return 0;
}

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

CDovoGridItem* CDovoGridCtrl::CreateItem(int row, int column) {
  CDovoGridItem* item = new CDovoGridItem;
  if (!item->OnItemCreated(row, column)) {
    delete item;
    return nullptr;
  }
  return item;
}

void CDovoGridCtrl::AddRowItems(CDovoGridRow* row, int columnCount) {
  row->AttachToGrid(this);
  for (int i = 0; i < columnCount; ++i) {
    CDovoGridItem* item = row->CreateItem(GetRowCount(), i);
    // Every later operation of the row expects a cell at each column.
    if (item == nullptr) item = new CDovoGridItem;
    row->AddItem(item);
  }
}
