#include "app/shell/CMainFrame.h"
#include "app/shell/GetModuleFolder.h"
#include "app/shell/CProgressDlg.h"
#include "app/shell/CZephodeFolderView.h"
#include "app/shell/CZephodeListView.h"
#include "app/shell/CZephodeMailPreviewView.h"
#include "app/shell/CZephodeOtherItemView.h"
#include "app/shell/ShellBars.h"
#include "resources/app/ShellResourceIds.h"

namespace {

constexpr int kTreeColumnWidth = 215;

}  // namespace

BOOL CMainFrame::OnCreateClient(LPCREATESTRUCT, CCreateContext* pContext) {
  CRect client;
  GetClientRect(&client);
  CreatePanes(pContext, client.Height());
  ScanProgressDialog->Create(IDD_ADD_FOLDER_PROGRESS, this);
  ScanProgressDialog->ShowWindow(SW_HIDE);
  return TRUE;
}

// Folder tree over an unseen placeholder on the left; message list over
// the preview on the right.
void CMainFrame::CreatePanes(CCreateContext* pContext, int height) {
  m_wndSplitterMain.CreateStatic(this, 1, 2, WS_CHILD | WS_VISIBLE, AFX_IDW_PANE_FIRST);
  m_wndSplitterLeft.CreateStatic(&m_wndSplitterMain, 2, 1, WS_CHILD | WS_VISIBLE, m_wndSplitterMain.IdFromRowCol(0, 0));
  m_wndSplitterLeft.CreateView(0, 0, RUNTIME_CLASS(CZephodeFolderView), CSize(200, height / 2), pContext);
  m_wndSplitterLeft.CreateView(1, 0, RUNTIME_CLASS(CZephodeOtherItemView), CSize(200, 0), pContext);
  m_wndSplitterRight.CreateStatic(&m_wndSplitterMain, 2, 1, WS_CHILD | WS_VISIBLE,
                                  m_wndSplitterMain.IdFromRowCol(0, 1));
  m_wndSplitterRight.CreateView(0, 0, RUNTIME_CLASS(CZephodeListView), CSize(200, height / 2 - 60), pContext);
  m_wndSplitterRight.CreateView(1, 0, RUNTIME_CLASS(CZephodeMailPreviewView), CSize(200, 0), pContext);
  m_wndSplitterMain.SetColumnInfo(0, kTreeColumnWidth, 0);
  m_pFolderTree = &static_cast<CZephodeFolderView*>(m_wndSplitterLeft.GetPane(0, 0))->m_wndTree;
  m_pFolderTree->m_pRootFolder = &m_strRootFolder;
  m_pListView = static_cast<CZephodeListView*>(m_wndSplitterRight.GetPane(0, 0));
  m_pListView->SetClientKey(&m_wizardState.CurrentClient);
}

// The logo pane only shows until the first sizing; the folder tree fills
// the whole left column.
void CMainFrame::OnSize(UINT nType, int cx, int cy) {
  CDovoFrameWnd::OnSize(nType, cx, cy);
  if (m_pLogoBanner != nullptr && m_pLogoBanner->GetSafeHwnd() != nullptr) {
    m_pLogoBanner->MoveWindow(0, 0, 0, 0, TRUE);
  }
  if (m_wndSplitterLeft.GetSafeHwnd() != nullptr) {
    m_wndSplitterLeft.SetRowInfo(0, cy, 0);
    m_wndSplitterLeft.RecalcLayout();
  }
}

// A list load that ends with nothing to list says so in the preview.
LRESULT CMainFrame::OnShowEmptyPage(WPARAM, LPARAM) {
  static_cast<CZephodeMailPreviewView*>(m_wndSplitterRight.GetPane(1, 0))
      ->ShowPage(GetModuleFolder() + _T("Empty.html"));
  return 0;
}

// A new source makes the listed messages stale: the list empties and the
// preview forgets the message it showed and shows the process page.
LRESULT CMainFrame::OnShowProcessPage(WPARAM, LPARAM) {
  if (m_pListView->m_wndGrid.GetRowCount() <= 0) return 0;
  ClearPreview();
  m_pListView->m_wndGrid.RemoveAll();
  m_nListRowCount = 0;
  PreviewPane()->ShowPage(GetModuleFolder() + _T("Process.html"));
  m_pListView->SetCaption(m_pListView->GetFolderName(), FALSE);
  m_pListView->m_wndGrid.Invalidate(TRUE);
  return 0;
}
