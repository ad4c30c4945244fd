#pragma once
#include "platform/mfc/CFrameWnd.h"

class CMDIChildWnd;

// Id of the first child window listed on the Window menu.
#define AFX_IDM_FIRST_MDICHILD 0xFF00

// The main frame of a multiple-document program: its client window is the
// system's MDI client, which holds one CMDIChildWnd per open view. The
// menu bar shows the active child's menu; commands go to the active child
// (and its view) first.
class CMDIFrameWnd : public CFrameWnd {
  DECLARE_DYNCREATE(CMDIFrameWnd)

 public:
  CMDIFrameWnd();

  // Makes the MDI client with the Window menu it lists the children in.
  virtual BOOL CreateClient(LPCREATESTRUCT lpCreateStruct, CMenu* pWindowMenu);
  // The popup of hMenuBar that holds the Window commands, or null.
  virtual HMENU GetWindowMenuPopup(HMENU hMenuBar);
  // The active child's menu, or hMenuAlt when given, or the frame's own.
  void OnUpdateFrameMenu(HMENU hMenuAlt) override;

  CMDIChildWnd* MDIGetActive(BOOL* pbMaximized = nullptr) const;
  void MDIActivate(CWnd* pWndActivate);
  void MDINext();
  void MDICascade();
  void MDITile(int nType = MDITILE_HORIZONTAL);
  void MDIIconArrange();

  CFrameWnd* GetActiveFrame() override;
  void OnUpdateFrameTitle(BOOL bAddToTitle) override;
  BOOL OnCmdMsg(UINT nID, int nCode, void* pExtra, AFX_CMDHANDLERINFO* pHandlerInfo) override;
  BOOL PreTranslateMessage(MSG* pMsg) override;

  HWND m_hWndMDIClient;  // owned by the window system, a child of ours

 protected:
  BOOL OnCreateClient(LPCREATESTRUCT lpcs, CCreateContext* pContext) override;
  LRESULT DefWindowProc(UINT nMsg, WPARAM wParam, LPARAM lParam) override;

  afx_msg void OnDestroy();
  // ID_WINDOW_NEW: another child frame on the active child's document.
  afx_msg void OnWindowNew();
  afx_msg BOOL OnMDIWindowCmd(UINT nID);
  afx_msg void OnUpdateMDIWindowCmd(CCmdUI* pCmdUI);

  DECLARE_MESSAGE_MAP()
};
