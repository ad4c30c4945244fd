#pragma once
#include "platform/mfc/CDockBar.h"
#include "platform/mfc/CMiniFrameWnd.h"

// The floating palette a frame puts its bars in when they float: a mini
// frame owned by the frame, its caption active with the frame's, that
// holds one dock bar (id AFX_IDW_DOCKBAR_FLOAT) for the bars.
class CMiniDockFrameWnd : public CMiniFrameWnd {
  DECLARE_DYNCREATE(CMiniDockFrameWnd)

 public:
  CMiniDockFrameWnd() = default;

  // Bars that size themselves (CBRS_SIZE_DYNAMIC) get a frame that sizes
  // from its corners too.
  virtual BOOL Create(CWnd* pParent, DWORD dwBarStyle);

  CDockBar m_wndDockBar;
};
