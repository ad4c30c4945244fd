/*
 * Brings a grid window into working order along two paths that meet in InitControl. A window made
 * by Create is set up from OnCreate, after the drop target and the header tooltip; an existing
 * window that the grid attaches to is set up from PreSubclassWindow. InitControl loads the shared
 * cursors and icons, creates the child controls and helpers, and then runs the layout and the font
 * set-up. SetDefaults only assigns members and needs no window.
 */
#include "platform/mfc/AfxThreadState.h"
#include "ui/controls/CDovoTooltipManager.h"
#include "ui/foundation/CDovoGestureConfig.h"
#include "ui/foundation/CDovoGestureManager.h"
#include "ui/foundation/CDovoGlobalData.h"
#include "ui/foundation/CDovoLocalResource.h"
#include "ui/grid/CDovoGridCtrl.h"
#include "ui/grid/CDovoGridSerializeManager.h"

namespace {

// The tooltip type of grids in the tooltip manager's settings.
const UINT kGridToolTipType = 0x2000;
const UINT kVertScrollBarId = 2;
const UINT kHorzScrollBarId = 3;
// Five 14 x 14 arrows, down to up, of the cells' icon sets.
const UINT kIconSetStrip = 17303;
const int kIconSetImageSize = 14;
const UINT kColumnResizeCursor = 30980;
const UINT kSplitAlongCursor = 30981;
const UINT kColumnDragCursor = 17063;
const UINT kNoDropCursor = 30982;

// Shared by every grid of the process: the first one to start loads it.
void LoadSharedCursor(HCURSOR& slot, UINT id) {
  // A failed load leaves the slot null, so the next grid to start tries again.
  if (slot == nullptr) slot = ::LoadCursorW(AfxGetResourceHandle(), MAKEINTRESOURCEW(id));
}

void LoadSharedCursors() {
  LoadSharedCursor(dovoGlobalData.m_cursorSplitHorz, kColumnResizeCursor);
  LoadSharedCursor(dovoGlobalData.m_cursorSplitVert, kSplitAlongCursor);
  {
    // The block limits the lifetime of libraryResources to the one cursor loaded inside it.
    CDovoLocalResource libraryResources;
    LoadSharedCursor(dovoGlobalData.m_cursorColumnDrag, kColumnDragCursor);
  }
  LoadSharedCursor(dovoGlobalData.m_cursorNoDrop, kNoDropCursor);
}

}  // namespace

BOOL CDovoGridCtrl::Create(DWORD style, const RECT& rect, CWnd* parent, UINT id) {
  const CString windowClass = dovoGlobalData.RegisterWindowClass(L"DOVOGridCtrl");
  return CWnd::Create(windowClass, L"", style, rect, parent, id);
}

// MFC sets m_pWndInit while it creates a window, so null means that an existing window is being
// subclassed. Running InitControl on both paths would create the scroll bars twice.
void CDovoGridCtrl::PreSubclassWindow() {
  CDovoWnd::PreSubclassWindow();
  // A window in creation by Create is set up by OnCreate.
  if (AfxGetThreadState()->m_pWndInit == nullptr) InitControl();
}

int CDovoGridCtrl::OnCreate(LPCREATESTRUCT lpCreateStruct) {
  // Returning -1 makes the window creation fail, before the grid has registered its drop target.
  if (CDovoWnd::OnCreate(lpCreateStruct) == -1) return -1;
  m_DropTarget.Register(this);
  CreateHeaderToolTip();
  InitControl();
  return 0;
}

void CDovoGridCtrl::CreateHeaderToolTip() {
  CDovoTooltipManager::CreateToolTip(m_pToolTip, this, kGridToolTipType);
  // Without a tooltip window the grid simply goes on without header tips.
  if (m_pToolTip == nullptr || m_pToolTip->GetSafeHwnd() == nullptr) return;
  // Not a tool that subclasses the grid: the grid relays its own mouse
  // messages, which the subclass would relay a second time, and every
  // message the grid gets would pass through the subclass first.
  TOOLINFO tool = {};
  // With no flags set, uId is a plain number, the same 1 that OnUpdateToolTips passes to
  // SetToolRect. The tool's rectangle is empty at first and catches nothing until it is set.
  tool.cbSize = sizeof(tool);
  tool.hwnd = GetSafeHwnd();
  tool.uId = 1;
  // The text is asked for when a tip is about to show, so it can depend on what lies under the
  // pointer.
  tool.lpszText = LPSTR_TEXTCALLBACK;
  m_pToolTip->SendMessage(TTM_ADDTOOL, 0, reinterpret_cast<LPARAM>(&tool));
}

LRESULT CDovoGridCtrl::OnUpdateToolTips(WPARAM wParam, LPARAM /*lParam*/) {
  // wParam is a mask of tooltip types; a change that does not concern grids keeps the present
  // tooltip.
  if ((wParam & kGridToolTipType) == 0) return 0;
  CreateHeaderToolTip();
  // The new tool covers the header at once, not from the next layout on.
  if (m_pToolTip != nullptr && m_pToolTip->GetSafeHwnd() != nullptr) m_pToolTip->SetToolRect(this, 1, m_rectHeader);
  return 0;
}

void CDovoGridCtrl::InitControl() {
  CDovoGestureConfig gestures;
  gestures.EnablePan(TRUE, GC_PAN_WITH_SINGLE_FINGER_VERTICALLY | GC_PAN_WITH_SINGLE_FINGER_HORIZONTALLY |
                               GC_PAN_WITH_GUTTER | GC_PAN_WITH_INERTIA);
  dovoGestureManager.SetGestureConfig(GetSafeHwnd(), gestures);
  LoadSharedCursors();

  // Loading only into an empty list keeps a repeated call from adding the icons again.
  if (m_IconSetImages.GetCount() == 0) {
    CDovoLocalResource libraryResources;
    // The size comes before the load because the strip is cut by it: 70 pixels of width make five
    // images of 14.
    m_IconSetImages.SetImageSize(CSize(kIconSetImageSize, kIconSetImageSize));
    m_IconSetImages.Load(kIconSetStrip);
  }
  CreateBrushesAndPens();
  m_Columns.SetOwner(this);
  CreateScrollBars();
  m_InplaceToolTip.Create(this);
  CreateSerializeManager();
  // Inside a dialog the grid takes the dialog's button colours.
  CWnd* parent = GetParent();
  // Only the direct parent is looked at; a grid without a parent counts as outside a dialog.
  m_bControlBarColors = !(parent != nullptr && parent->IsKindOf(RUNTIME_CLASS(CDialog)));

  AdjustLayout();
  CreateBoldFont();
  CreateScaledFonts();
  MeasureInplaceEdit();
}

void CDovoGridCtrl::CreateScrollBars() {
  // Both bars start with an empty rectangle and take no room until they are given a place.
  m_wndVertScrollBar.Create(WS_CHILD | WS_VISIBLE | SBS_VERT, CRect(0, 0, 0, 0), this, kVertScrollBarId);
  m_wndHorzScrollBar.Create(WS_CHILD | WS_VISIBLE | SBS_HORZ, CRect(0, 0, 0, 0), this, kHorzScrollBarId);
}

void CDovoGridCtrl::CreateSerializeManager() {
  // The pointer must be null or a manager that the grid owns: deleting null does nothing, and a
  // later call replaces the old manager.
  delete m_pSerializeManager;
  m_pSerializeManager = new CDovoGridSerializeManager(this);
}

// Describes a grid without content: sizes are 0, rectangles empty, pointers null, and -1 stands
// for no row or column. Nothing is freed here, so calling it on a filled grid would drop the
// selection pointers and leave the rows in place.
void CDovoGridCtrl::SetDefaults() {
  m_bHeaderVisible = TRUE;
  // Setting all bits turns on each header flag, among them dragging columns (0x01) and sorting by
  // click (0x04).
  m_dwHeaderFlags = static_cast<DWORD>(-1);
  m_bSelectAllMarker = TRUE;
  m_bRowHeaderVisible = FALSE;
  m_dwRowHeaderFlags = static_cast<DWORD>(-1);
  m_bGroupByBox = FALSE;
  m_bVirtualMode = FALSE;
  m_nVirtualRows = 0;
  m_strTrue = L"True";
  m_strFalse = L"False";
  m_chSeparator = L',';

  m_bVertScrollBar = TRUE;
  m_bHorzScrollBar = TRUE;
  m_bAlwaysHorzScrollBar = FALSE;
  m_fWheelRemainder = 0;
  m_nWheelLineLimit = 50;
  m_bFixedGroupRows = FALSE;
  m_wndVertScrollBar.m_nVisualStyle = CDovoScrollBar::kSystem;
  m_wndHorzScrollBar.m_nVisualStyle = CDovoScrollBar::kSystem;

  m_hFont = nullptr;
  m_dScale = 1.0;
  // Equal limits of 1.0 leave no room for scaling until a wider range is set.
  m_dMinScale = 1.0;
  m_dMaxScale = 1.0;
  m_nEditLeftMargin = 0;
  m_nEditRightMargin = 0;
  m_nEditTopOffset = 0;
  m_bTrimLeadingSpaces = TRUE;
  m_nLastRowRight = 0;
  m_pHeaderImages = nullptr;
  m_pImages = nullptr;
  m_pHeaderBtnImages = nullptr;

  m_nGroupByBoxHeight = 0;
  m_rectList.SetRectEmpty();
  m_rectClip.SetRectEmpty();
  m_rectHeader.SetRectEmpty();
  m_rectRowHeader.SetRectEmpty();
  m_rectSelectAll.SetRectEmpty();
  m_rectFilterBar.SetRectEmpty();
  m_nBaseRowHeight = 0;
  m_nRowHeight = 0;
  m_nLargeRowHeight = 0;
  m_nRowHeaderWidth = 0;
  m_nButtonWidth = 0;
  m_nListTopMargin = 0;
  m_nListBottomMargin = 0;

  m_nTreeColumn = -1;
  m_nVertScrollOffset = m_nVertScrollTotal = m_nVertScrollPage = 0;
  m_nHorzScrollOffset = m_nHorzScrollTotal = m_nHorzScrollPage = 0;
  m_nFirstVisibleRow = -1;
  m_bTracking = FALSE;
  m_nTrackColumn = 0;
  m_bMouseTracked = FALSE;
  m_bHeaderItemHot = FALSE;
  m_bAcceptEdit = TRUE;
  m_bEnterTyping = TRUE;
  m_dwBeginEditReason = 0;
  m_dwEndEditReason = 0;
  m_EditNotifyInfo = GridNotifyInfo();

  m_pSelRow = nullptr;
  m_pSelItem = nullptr;
  m_pLastSelRow = nullptr;
  m_pLastSelItem = nullptr;

  m_bSelecting = FALSE;
  m_bClickTimer = FALSE;
  m_ptClick = CPoint(0, 0);
  m_bClickedOtherItem = FALSE;
  m_bClickedItemButton = FALSE;
  m_bColumnHeaderClick = FALSE;
  m_bRowHeaderClick = FALSE;
  // The display list counts as out of date from the start; GetColumnValues, for one, does not take
  // it for complete while this is set.
  m_bRebuildDisplayList = TRUE;
  m_bHoldUpdateWindow = FALSE;
  m_bInAdjustLayout = FALSE;
  m_bLayoutPosted = FALSE;
  m_bIgnoreShift = FALSE;
  m_bIgnoreCtrl = FALSE;
  m_bFocused = FALSE;

  // All bits set stands for no colour, as kNoColor does in the theme code.
  m_clrSortedColumn = static_cast<COLORREF>(-1);
  m_nScrollBarStyle = 0;
  m_bReadOnly = FALSE;
  m_bSelectionBorder = TRUE;
  m_bEditFirstClick = TRUE;
  m_bPlainGroupRows = FALSE;
  m_bControlBarColors = FALSE;
  // Takes effect only while the columns are not auto-sized; TrackHeader draws lines otherwise.
  m_bLiveColumnResize = TRUE;
  m_bSingleSel = FALSE;
  m_bWholeRowSel = FALSE;
  m_bInvertSelOnCtrl = FALSE;
  m_bMarkSortedColumn = FALSE;
  m_bDrawFocusRect = FALSE;
  m_bInplaceToolTip = TRUE;
  m_bShowRowMarker = TRUE;
  m_bShowRowNumbers = FALSE;
  m_bCurrentCellAsSelected = FALSE;
  m_bCurrentCellFrame = TRUE;
  m_bLinesInRowsOnly = TRUE;
  m_bSortEnabled = TRUE;
  m_bGridLines = TRUE;
  m_bVisualManagerStyle = FALSE;

  m_bColumnReorder = TRUE;
  // Below 0 no column is pressed, and both OnColumnDrag and EndColumnDrag return at once. Column 0
  // is a real column, so 0 could not serve here.
  m_nDragColumn = -1;
  m_bFilterBar = FALSE;
  m_nFilterBarFocus = -1;
}
