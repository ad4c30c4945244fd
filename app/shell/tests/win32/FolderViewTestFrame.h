#pragma once
#include <afxwin.h>

#include <memory>
#include <vector>

#include "app/shell/CZephodeFolderView.h"

// The upper left pane alone: a frame holding the folder view, standing in
// for the main window, which notes every mailbox it is asked to load. It
// deletes itself with its window.
class FolderViewTestFrame : public CFrameWnd {
 public:
  // A new frame shown without activation, made the application's main
  // window until it is closed; null when it could not be made.
  static FolderViewTestFrame* Open();
  void Close();

  CZephodeFolderView* View();
  CMyNewTreeCtl& Tree() { return View()->m_wndTree; }

  std::vector<HTREEITEM> loads;  // the items of UWM_LOAD_MAILBOX, in order

 protected:
  LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

 private:
  std::unique_ptr<CWinApp> m_ownApp;  // when the test program has none
  CWnd* m_savedMainWnd = nullptr;
};
