#pragma once
#include <afxwin.h>

class CDovoMDIChildWnd;

// Passed by address with "ZURE_ON_PREPARE_TASKBAR_PREVIEW" to the window a
// taskbar image is made of; wParam is a DC of the source rectangle's size.
struct TaskbarPreviewRequest {
  BOOL thumbnail;   // FALSE for the live preview
  RECT sourceRect;  // in the source window's own coordinates, at least 5 by 5
  // Set by a handler that drew the image at the target size, at the source
  // rectangle's origin: it is then copied, not scaled.
  BOOL drawnAtTargetSize;
  int targetWidth;
  int targetHeight;
};

// The hidden top-level window that stands for one MDI child as a tab of its
// own in the frame's taskbar button: it renders the child for the taskbar's
// thumbnail and peek, and turns clicks on the taskbar tab into activating
// or closing the child. Never shown.
class CDovoMDITabProxyWnd : public CWnd {
  DECLARE_DYNCREATE(CDovoMDITabProxyWnd)

 public:
  // The window far off screen, titled as the child; FALSE when it cannot be made.
  BOOL CreateProxy(CDovoMDIChildWnd* child);
  // The frame is not minimized and the child is its active MDI child.
  BOOL IsActiveChild() const;
  // The child's preview source fitted into width by height (each at least
  // 5), its aspect kept; a 32-bit bitmap the caller deletes, or null.
  HBITMAP MakePreviewBitmap(int width, int height, BOOL thumbnail);
  // The target size of a source fitted into a requested size.
  static CSize ScaleToFit(CSize source, CSize requested);

  // The child this window stands for; set by the child before it makes the window.
  CDovoMDIChildWnd* m_pRelatedChild = nullptr;

 protected:
  afx_msg LRESULT OnSendIconicThumbnail(WPARAM wParam, LPARAM lParam);
  afx_msg LRESULT OnSendIconicLivePreviewBitmap(WPARAM wParam, LPARAM lParam);
  afx_msg void OnActivate(UINT nState, CWnd* pWndOther, BOOL bMinimized);
  afx_msg int OnMouseActivate(CWnd* pDesktopWnd, UINT nHitTest, UINT message);
  afx_msg void OnClose();
  afx_msg void OnSysCommand(UINT nID, LPARAM lParam);
  DECLARE_MESSAGE_MAP()

 private:
  // A view of the library's known kinds draws its own image into the DC;
  // FALSE leaves the source to be printed.
  static BOOL DrawViewItself(CWnd& source, CDC& dc);
  // Where the source's image lies in the frame's client area, for the peek.
  CPoint LivePreviewOffset(CWnd& source) const;
};
