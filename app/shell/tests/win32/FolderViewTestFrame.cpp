/*
 * Builds a frame whose only pane is the folder view, makes it the application's main window while
 * it is open, and records each load request, sent or posted, before passing it on.
 */
#include "app/shell/tests/win32/FolderViewTestFrame.h"

#include "app/shell/ShellMessages.h"
#include "testing/win32/win32/MessagePump.h"

FolderViewTestFrame* FolderViewTestFrame::Open() {
  auto* frame = new FolderViewTestFrame;
  CCreateContext context;
  context.m_pNewViewClass = RUNTIME_CLASS(CZephodeFolderView);
  if (!frame->Create(nullptr, _T("Folders"), WS_OVERLAPPEDWINDOW, CRect(20, 20, 340, 420), nullptr, nullptr, 0,
                     &context)) {
    return nullptr;
  }
  if (AfxGetApp() == nullptr) frame->m_ownApp = std::make_unique<CWinApp>(L"FolderViewTests");
  frame->m_savedMainWnd = AfxGetApp()->m_pMainWnd;
  AfxGetApp()->m_pMainWnd = frame;
  frame->ShowWindow(SW_SHOWNOACTIVATE);
  frame->RecalcLayout();
  wintest::pumpPendingMessages();
  return frame;
}

void FolderViewTestFrame::Close() {
  // Put back before the window is destroyed, since MFC can post WM_QUIT when the application's
  // main window goes, which would end a later message loop.
  AfxGetApp()->m_pMainWnd = m_savedMainWnd;
  DestroyWindow();
}

CZephodeFolderView* FolderViewTestFrame::View() {
  return static_cast<CZephodeFolderView*>(GetDlgItem(AFX_IDW_PANE_FIRST));
}

LRESULT FolderViewTestFrame::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == UWM_LOAD_MAILBOX) loads.push_back(reinterpret_cast<HTREEITEM>(wParam));
  return CFrameWnd::WindowProc(message, wParam, lParam);
}
