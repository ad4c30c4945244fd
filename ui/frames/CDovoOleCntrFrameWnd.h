#pragma once
#include <afxole.h>
#include <afxwin.h>

#include "ui/docking/CDovoDockManager.h"

class CDovoBaseControlBar;

// The container's frame window as a server active in place sees it, with
// a dock manager, so that the server's library bars dock in it. The server's
// in-place frame puts it over the container's window handle; it makes no
// window of its own there.
class CDovoOleCntrFrameWnd : public COleCntrFrameWnd {
  DECLARE_DYNAMIC(CDovoOleCntrFrameWnd)

 public:
  explicit CDovoOleCntrFrameWnd(COleIPFrameWnd* pInPlaceFrame) : COleCntrFrameWnd(pInPlaceFrame) {}
  // The server's floating frames and bars go with it; the window stays the
  // container's.
  ~CDovoOleCntrFrameWnd() override;

  CDovoDockManager* GetDockManager() { return &m_dockManager; }
  BOOL PreCreateWindow(CREATESTRUCT& cs) override;
  // The room of the server's bars is negotiated with the container anew,
  // then the bars are laid out, then the in-place frame.
  void RecalcLayout(BOOL bNotify = TRUE) override;
  // Only the negotiation: the server document asks the container for the
  // room its bars take in the container's frame.
  virtual void AdjustDockingLayout(HDWP hdwp = nullptr);
  // Hides every server bar, or shows those it hid; FALSE when there was
  // nothing to hide or to show.
  virtual BOOL ShowControlBars(BOOL bShow) {
    const BOOL answer = m_dockManager.ShowControlBars(bShow);
    AdjustDockingLayout(nullptr);
    return answer;
  }
  virtual BOOL OnMoveMiniFrame(CWnd* pFrame) { return m_dockManager.OnMoveMiniFrame(pFrame); }

  BOOL AddControlBar(CDovoBaseControlBar* pBar, BOOL bTail = TRUE) { return m_dockManager.AddControlBar(pBar, bTail); }
  BOOL InsertControlBar(CDovoBaseControlBar* pBar, CDovoBaseControlBar* pTarget, BOOL bAfter = TRUE) {
    return m_dockManager.InsertControlBar(pBar, pTarget, bAfter);
  }
  void RemoveControlBarFromDockManager(CDovoBaseControlBar* pBar, BOOL bDestroy = TRUE, BOOL bAdjustLayout = FALSE,
                                       BOOL bAutoHide = FALSE, CDovoBaseControlBar* pBarReplacement = nullptr);
  void DockControlBar(CDovoBaseControlBar* pBar, UINT nDockBarID = 0, LPCRECT lpRect = nullptr);
  CDovoBaseControlBar* ControlBarFromPoint(CPoint point, int nSensitivity, bool bExactBar,
                                           CRuntimeClass* pRTCBarType = nullptr) {
    return m_dockManager.ControlBarFromPoint(point, nSensitivity, bExactBar, pRTCBarType);
  }
  BOOL IsPointNearDockSite(CPoint point, DWORD& dwBarAlignment, BOOL& bOuterEdge) const {
    return m_dockManager.IsPointNearDockSite(point, dwBarAlignment, bOuterEdge);
  }

  // The idle update of the server's bars here and of their floating frames;
  // the in-place frame runs it from its own.
  void UpdateServerBars();

  CDovoDockManager m_dockManager;

 protected:
  // Dragged to a new size, the container's frame renegotiates the server's
  // room at once; dragged without a change of size, it does not. (A new
  // size itself renegotiates through the frame's layout, which a minimized
  // frame skips.)
  afx_msg void OnSizing(UINT fwSide, LPRECT pRect);
  DECLARE_MESSAGE_MAP()
};
