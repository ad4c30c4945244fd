#pragma once
#include <afxcmn.h>
#include <afxwin.h>

#include "app/shell/CMyNewTreeCtl.h"

// The upper left pane: a "Folder List" caption strip over the check-box
// tree of the mailbox folders and files the user chose. Space and the up
// and down keys meant for the tree are taken here, before the tree sees them.
class CZephodeFolderView : public CView {
  DECLARE_DYNCREATE(CZephodeFolderView)

 public:
  // Image 0 marks a folder, image 1 a mailbox file.
  CImageList m_treeImages;
  CStatic m_wndCaption;
  CMyNewTreeCtl m_wndTree;

  BOOL PreTranslateMessage(MSG* pMsg) override;

 protected:
  CZephodeFolderView() = default;
  ~CZephodeFolderView() override = default;

  void OnDraw(CDC*) override {}

  afx_msg int OnCreate(LPCREATESTRUCT lpCreateStruct);
  afx_msg void OnSize(UINT nType, int cx, int cy);
  afx_msg BOOL OnEraseBkgnd(CDC* pDC);
  afx_msg HBRUSH OnCtlColor(CDC* pDC, CWnd* pWnd, UINT nCtlColor);
  afx_msg LRESULT OnFillTree(WPARAM wParam, LPARAM lParam);
  DECLARE_MESSAGE_MAP()

 private:
  void CreateTreeImages();
  void ToggleSelectedSubtree();
  void LoadSelectedItem();

  CBrush m_captionBrush;
};
