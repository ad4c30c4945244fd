/*
 * Lists a mailbox's messages in a grid and asks the main window to preview the selected one. A
 * load is expected to call SetCaption, which clears the count and the remembered row, then
 * UpdateItemCount and PreviewFirstRow once the rows are there. A row change comes back through
 * OnGridRowChanged to PreviewCurrentRow, which uses m_pLastSelectedRow to drop repeats.
 * LayOutStrip places the child windows from m_bBusy, and the two toolbar commands are enabled from
 * m_nRowCount and m_bBusy.
 */
#include "app/shell/CZephodeListView.h"

#include <shellapi.h>

#include <algorithm>
#include <iterator>

#include "app/shell/CMainFrame.h"
#include "app/shell/DriveTypes.h"
#include "app/shell/ListHtmlReport.h"
#include "app/shell/ShellFileDialogs.h"
#include "app/shell/ShellMessages.h"
#include "app/sources/MessageRow.h"
#include "resources/app/ListViewResourceIds.h"
#include "resources/app/ShellResourceIds.h"
#include "ui/grid/CDovoGridItem.h"
#include "ui/grid/CDovoGridRow.h"

IMPLEMENT_DYNCREATE(CZephodeListView, CView)

BEGIN_MESSAGE_MAP(CZephodeListView, CView)
ON_WM_CREATE()
ON_WM_SIZE()
ON_WM_ERASEBKGND()
ON_WM_CTLCOLOR()
ON_NOTIFY(LVN_ITEMCHANGED, 400, OnGridRowChanged)
ON_COMMAND(ID_SAVE_LIST_HTML, OnSaveListHtml)
ON_UPDATE_COMMAND_UI(ID_SAVE_LIST_HTML, OnUpdateSaveListHtml)
ON_COMMAND(ID_STOP_SAVE, OnStopCurrentProcess)
ON_UPDATE_COMMAND_UI(ID_STOP_SAVE, OnUpdateStopCurrentProcess)
END_MESSAGE_MAP()

namespace {

constexpr UINT kCaptionId = 300;
constexpr UINT kGridId = 400;
constexpr UINT kBusyId = 500;
constexpr UINT kToolBarId = 0xE800;
constexpr int kStripHeight = 21;
// Left of the caption: the toolbar, then the busy animation while a load
// runs.
constexpr int kButtonsWidth = 75;
constexpr int kBusySize = 19;
// The style of the grid's scroll bars: drawn by the look.
constexpr int kLookScrollBars = 1;
const COLORREF kCaptionBackground = RGB(229, 230, 237);
// Pixels of this colour in the two bitmaps become the transparent part of the image lists.
const COLORREF kTransparent = RGB(255, 0, 255);
const wchar_t kSixBlanks[] = L"      ";

// After the six images of the cells' bitmap: journal, task, calendar,
// contact, two images without a type of their own, and contact again.
const UINT kItemIcons[] = {IDI_ITEM_JOURNAL, IDI_ITEM_TASK,    IDI_ITEM_CALENDAR, IDI_ITEM_CONTACT,
                           IDI_ITEM_NOTE,    IDI_ITEM_CONTACT, IDI_ITEM_SHEET};

struct ColumnSpec {
  const wchar_t* caption;
  int width;
  int headerImage;
  bool fixed;
};

// An entry's position is its column number in the grid, so the order has to agree with the column
// constants used to read the cells. Width 0 keeps a column's data in the row without showing it;
// image -1 stands for a header without a picture.
const ColumnSpec kColumns[kMessageRowColumns] = {
    {L"Importance", 20, 1, true},
    {L"Icon", 20, 0, true},
    {L"Attachment", 20, 2, true},
    {L"From", 150, -1, false},
    {L"Subject", 200, -1, false},
    {L"Message Id", 0, -1, true},
    {L"row position in msg table", 0, -1, true},
    {L"Date/Time", 200, -1, false},
    {L"To", 100, -1, false},
    {L"Folder", 200, -1, false},
};

// A cell without an item reads as empty text, so callers need no check of their own.
CString CellText(CDovoGridRow& row, int column) {
  CDovoGridItem* item = row.GetItem(column);
  return item != nullptr ? item->GetLabel() : CString();
}

}  // namespace

int CZephodeListView::OnCreate(LPCREATESTRUCT lpCreateStruct) {
  if (CView::OnCreate(lpCreateStruct) == -1) return -1;
  m_wndGrid.Create(WS_CHILD | WS_VISIBLE | 0x0819, CRect(0, 0, 0, 0), this, kGridId);
  m_wndGrid.SetScrollBarsStyle(kLookScrollBars, TRUE);
  CreateImageLists();
  CreateColumns();
  // Returning -1 makes the creation of the whole view fail. The grid is made before the caption,
  // which LayOutStrip relies on.
  if (!m_wndCaption.Create(_T(""), WS_CHILD | WS_VISIBLE, CRect(0, 0, 0, 0), this, kCaptionId)) return -1;
  CreateBusyAnimation();
  CreateToolBar();
  m_wndGrid.EnableFilterBar(TRUE, L"<NO FILTER>");
  return 0;
}

// Plays all the time; it is only seen while the strip makes room for it.
void CZephodeListView::CreateBusyAnimation() {
  m_wndBusy.Create(WS_CHILD | WS_VISIBLE | ACS_AUTOPLAY, CRect(0, 0, 0, 0), this, kBusyId);
  m_wndBusy.Open(IDR_LIST_BUSY_ANIMATION);
  m_wndBusy.Play(0, 0xFFFF, static_cast<UINT>(-1));
}

// Its own images and sizes: locked, so the main toolbar's stay as they are.
void CZephodeListView::CreateToolBar() {
  const DWORD style = WS_CHILD | WS_VISIBLE | CBRS_ALIGN_TOP | CBRS_BORDER_BOTTOM | CBRS_TOOLTIPS | CBRS_FLYBY;
  if (!m_wndToolBar.CreateEx(this, TBSTYLE_FLAT, style, CRect(1, 1, 1, 1), kToolBarId)) return;
  m_wndToolBar.LoadToolBar(IDR_LIST_TOOLBAR, 0, 0, TRUE);
  const UINT commands[] = {ID_SAVE_LIST_HTML, ID_STOP_SAVE};
  m_wndToolBar.SetButtons(commands, static_cast<int>(std::size(commands)));
}

// An image's index is its place in the order of adding. With the bitmap's six images at 0 to 5,
// the icons follow from 6: journal 6, task 7, calendar 8. Cells refer to images by these numbers,
// so new ones belong at the end.
void CZephodeListView::CreateImageLists() {
  CBitmap header;
  if (header.LoadBitmap(IDB_LIST_HEADER)) {
    m_headerImages.Create(12, 12, ILC_COLOR24 | ILC_MASK, 4, 0);
    m_headerImages.Add(&header, kTransparent);
    m_wndGrid.SetHeaderImageList(&m_headerImages);
  }
  m_cellImages.Create(16, 16, ILC_COLOR24 | ILC_MASK, 0, 0);
  CBitmap cells;
  if (cells.LoadBitmap(IDB_LIST_CELLS)) m_cellImages.Add(&cells, kTransparent);
  for (const UINT id : kItemIcons) {
    const auto icon = static_cast<HICON>(
        ::LoadImageW(AfxGetResourceHandle(), MAKEINTRESOURCEW(id), IMAGE_ICON, 16, 16, LR_DEFAULTCOLOR));
    if (icon == nullptr) continue;
    m_cellImages.Add(icon);  // the list keeps a copy
    ::DestroyIcon(icon);
  }
  m_wndGrid.SetImageList(&m_cellImages);
}

void CZephodeListView::CreateColumns() {
  for (int column = 0; column < kMessageRowColumns; ++column) {
    const ColumnSpec& spec = kColumns[column];
    m_wndGrid.InsertColumn(column, spec.caption, spec.width, spec.headerImage, TRUE);
    if (spec.fixed) m_wndGrid.SetColumnFixedWidth(column, TRUE);
  }
}

void CZephodeListView::OnSize(UINT nType, int cx, int cy) {
  CView::OnSize(nType, cx, cy);
  LayOutStrip();
}

void CZephodeListView::LayOutStrip() {
  // The caption stands for the rest: once it exists, the grid has been created too, while the
  // toolbar and the animation are tested one by one.
  if (m_wndCaption.GetSafeHwnd() == nullptr) return;
  CRect client;
  GetClientRect(&client);
  // In a pane 400 wide the caption starts at 75 and is 325 wide; during a load it starts at 94 and
  // is 306 wide. A pane narrower than that gives it width 0, never a negative one.
  const int captionLeft = kButtonsWidth + (m_bBusy ? kBusySize : 0);
  // One pixel higher and one taller than the strip: from -1 with height 22, its lower edge still
  // falls on 21, where the grid begins.
  if (m_wndToolBar.GetSafeHwnd() != nullptr) m_wndToolBar.MoveWindow(0, -1, kButtonsWidth, kStripHeight + 1);
  if (m_wndBusy.GetSafeHwnd() != nullptr) {
    m_wndBusy.MoveWindow(kButtonsWidth, 0, m_bBusy ? kBusySize : 0, m_bBusy ? kBusySize : 0);
  }
  m_wndCaption.MoveWindow(captionLeft, 0, std::max(0, client.Width() - captionLeft), kStripHeight);
  m_wndGrid.MoveWindow(0, kStripHeight, client.Width(), std::max(0, client.Height() - kStripHeight));
}

// The child windows cover the client area except for two pixel rows under the animation, which
// OnDraw fills, so erasing would only add flicker.
BOOL CZephodeListView::OnEraseBkgnd(CDC*) { return TRUE; }

// Below the animation, which is lower than the strip.
void CZephodeListView::OnDraw(CDC* pDC) {
  if (m_bBusy) pDC->FillSolidRect(kButtonsWidth, 0, kBusySize, kStripHeight, kCaptionBackground);
}

HBRUSH CZephodeListView::OnCtlColor(CDC* pDC, CWnd* pWnd, UINT nCtlColor) {
  if (nCtlColor != CTLCOLOR_STATIC) return CView::OnCtlColor(pDC, pWnd, nCtlColor);
  // Made on first use and kept in a member, because the control paints with the brush after this
  // handler has returned.
  if (m_captionBrush.GetSafeHandle() == nullptr) m_captionBrush.CreateSolidBrush(kCaptionBackground);
  pDC->SetBkColor(kCaptionBackground);
  return static_cast<HBRUSH>(m_captionBrush.GetSafeHandle());
}

void CZephodeListView::SetCaption(const CString& folderName, BOOL) {
  m_strFolderName = folderName;
  m_wndCaption.SetWindowText(kSixBlanks + folderName);
  m_nRowCount = 0;
  // A row of the new listing could lie at the address of an earlier one and would then pass for
  // already previewed.
  m_pLastSelectedRow = nullptr;
  LayOutStrip();
  m_wndGrid.ShowWindow(SW_SHOW);
}

int CZephodeListView::UpdateItemCount() {
  // The count is a snapshot: GetRowCount and the report command go by it, so call this again after
  // rows are added or removed.
  m_nRowCount = m_wndGrid.GetRowCount();
  CString caption = kSixBlanks + m_strFolderName;
  // With 12 rows "Inbox" becomes "Inbox ( 12 )" after the blanks; an empty list shows the name
  // alone.
  if (m_nRowCount != 0) caption.AppendFormat(L" ( %d )", m_nRowCount);
  m_wndCaption.SetWindowText(caption);
  return m_nRowCount;
}

void CZephodeListView::ShowBusyIndicator(BOOL busy) {
  // Set before LayOutStrip, which reads it to make or take away the room for the animation.
  m_bBusy = busy ? 1 : 0;
  LayOutStrip();
  if (GetSafeHwnd() != nullptr) InvalidateRect(CRect(kButtonsWidth, 0, kButtonsWidth + kBusySize, kStripHeight), FALSE);
}

// A row the user moves to keeps the keyboard in the grid.
void CZephodeListView::OnGridRowChanged(NMHDR*, LRESULT* pResult) {
  PreviewCurrentRow();
  if (!m_bSelectingFirstRow && m_wndGrid.GetSafeHwnd() != nullptr) m_wndGrid.SetFocus();
  *pResult = 0;
}

// With one row, every change shows it again: there is no other row to
// move to and back from.
void CZephodeListView::PreviewCurrentRow() {
  CDovoGridRow* row = m_wndGrid.GetCurSel();
  // The grid can report the same row more than once; comparing with the last one keeps the message
  // from being loaded again each time.
  if (row != nullptr && (row != m_pLastSelectedRow || m_wndGrid.GetRowCount() == 1)) {
    m_pLastSelectedRow = row;
    CDovoGridItem* icon = row->GetItem(kIconColumn);
    // A row lacking either cell is not previewed, yet it is already remembered as the last one.
    if (row->GetItem(kMessageFileColumn) != nullptr && icon != nullptr) {
      CString from = CellText(*row, kFromColumn);
      CString subject = CellText(*row, kSubjectColumn);
      from.Replace(L'\t', L' ');
      subject.Replace(L'\t', L' ');
      const int image = icon->GetImage();
      CWnd* main = AfxGetMainWnd();
      // The cast needs the check, as the main window may be of another class; the preview message
      // below is sent to it in either case.
      if (main != nullptr && main->IsKindOf(RUNTIME_CLASS(CMainFrame))) {
        static_cast<CMainFrame*>(main)->SetPreviewHeader(from, subject, image, CellText(*row, kDateColumn));
      }
      // Sent, so the text lives until the preview is made; of any length.
      const CString text = MessageTextOf(*row);
      if (main != nullptr) {
        main->SendMessage(UWM_SHOW_PREVIEW, static_cast<WPARAM>(image), reinterpret_cast<LPARAM>(text.GetString()));
      }
    }
  }
}

void CZephodeListView::PreviewFirstRow() {
  // Cleared so that it can tell afterwards whether SelectRow led to a preview: if the grid sent
  // its notification, it now equals the first row, and a second preview is skipped.
  m_pLastSelectedRow = nullptr;
  CDovoGridRow* first = m_wndGrid.GetRow(0);
  if (first == nullptr) return;
  // Held only around SelectRow, so that a notification sent from within it does not move the focus
  // to the grid.
  m_bSelectingFirstRow = true;
  m_wndGrid.SelectRow(first);
  m_bSelectingFirstRow = false;
  if (m_pLastSelectedRow != first) PreviewCurrentRow();
}

CString CZephodeListView::MessageTextOf(CDovoGridRow& row) const {
  // In an EML folder the cell already holds the message's file; otherwise the client key decides
  // how the row leads to its text.
  if (m_bRowsAreMessageFiles) return CellText(row, kMessageFileColumn);
  return GetRowMessageText(row, m_pClientKey != nullptr ? *m_pClientKey : CString());
}

void CZephodeListView::SaveListReport() {
  CString folder = ShellFileDialogs::System().PickFolder(this, L"Select location to save HTML file");
  // An empty path means that no folder was picked.
  if (folder.IsEmpty()) return;
  // "D:\Out" becomes "D:\Out\", while a root such as "D:\" already ends in the backslash and stays
  // as it is.
  if (folder.Right(1) != L"\\") folder += L"\\";
  // The drive is judged by its root, built from the path's first letter: "D:\Out\" is looked up as
  // "D:\". A CD-ROM drive is refused before anything is written.
  if (DriveTypes::System().TypeOf(folder.Left(1) + L":\\") == DRIVE_CDROM) {
    MessageBox(L"Please appropriate path for saving HTML file", kMessageCaption, MB_OK | MB_ICONINFORMATION);
    return;
  }
  const CString path = NextListReportPath(folder);
  // A report that could not be written is not opened.
  if (!WriteListReport(m_wndGrid, path)) return;
  ::ShellExecuteW(nullptr, L"open", path, nullptr, nullptr, SW_SHOWNORMAL);
}

void CZephodeListView::OnSaveListHtml() { SaveListReport(); }

// The toolbar repaints with every update, so that it shows the state the
// list is in.
void CZephodeListView::OnUpdateSaveListHtml(CCmdUI* pCmdUI) {
  // Goes by the stored count, so the command stays disabled from SetCaption until UpdateItemCount
  // finds rows.
  pCmdUI->Enable(m_nRowCount != 0);
  if (m_wndToolBar.GetSafeHwnd() != nullptr) m_wndToolBar.Invalidate();
}

// Stops the running load as the main frame stops a save.
void CZephodeListView::OnStopCurrentProcess() {
  // Sent, not posted: the main window has dealt with the request when this returns.
  if (CWnd* main = AfxGetMainWnd()) main->SendMessage(UWM_STOP_SAVE, 0, 0);
}

void CZephodeListView::OnUpdateStopCurrentProcess(CCmdUI* pCmdUI) {
  pCmdUI->Enable(m_bBusy);
  if (m_wndToolBar.GetSafeHwnd() != nullptr) m_wndToolBar.Invalidate();
}
