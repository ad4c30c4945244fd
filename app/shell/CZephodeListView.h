#pragma once
#include <afxwin.h>

// The upper right pane: a caption with the loaded mailbox's name and
// message count above the list of its messages.
class CZephodeListView : public CView {
  DECLARE_DYNCREATE(CZephodeListView)

 public:
  CStatic m_wndCaption;

 protected:
  CZephodeListView() = default;
  void OnDraw(CDC*) override {}

  afx_msg int OnCreate(LPCREATESTRUCT lpCreateStruct);
  afx_msg void OnSize(UINT nType, int cx, int cy);
  DECLARE_MESSAGE_MAP()
};
