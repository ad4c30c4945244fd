#pragma once
#include <afxwin.h>

#include "ui/docking/CDovoTasksPane.h"

class CDovoToolBoxPage;

// A tool box shown in a tasks pane: every page is the hosted window of the
// first task of its own group, so all pages show at once under collapsible
// captions and the pane scrolls them together. Its group captions are dark
// bars that open and close with an expanding box.
class CDovoToolBoxEx : public CDovoTasksPane {
  DECLARE_DYNCREATE(CDovoToolBoxEx)

 public:
  CDovoToolBoxEx();

  // A page of tools from the strip `uiImagesResID` (images `sizeImage`
  // each), one a label; the page's index, or -1 when its window cannot be
  // made.
  int AddToolsPage(LPCTSTR lpszName, UINT uiImagesResID, CSize sizeImage, LPCTSTR lpszLabels, int nMode);
  // Posts the pane's control ID to the owner and clears every other page's
  // selection and hot tool; the page count.
  virtual int OnClickTool(int nPage, int nTool);
  // The owner's context menu for a page's tool (-1 none); FALSE here, which
  // leaves the bar's own.
  virtual BOOL OnShowToolContextMenu(CPoint /*point*/, CDovoToolBoxPage* /*pPage*/, int /*nTool*/) { return FALSE; }
  int GetPageCount() const { return GetGroupCount(); }
  CDovoToolBoxPage* GetPage(int nPage) const;
  int GetPageNumber(const CDovoToolBoxPage* pPage) const;

  BOOL IsToolBoxMode() const override { return TRUE; }
  // The ordinary answer of a docking pane.
  int GetDockMode() const override { return CDovoDockingControlBar::GetDockMode(); }
  void AdjustWindowTaskScroll(HWND hwnd, int offset) override;
  void OnFillBackground(CDC* pDC, CRect rect) override;
  // Each page's box takes the height of all its tools.
  void AdjustLayout() override;
  void NotifyAccessibilityFocus(BOOL /*hot*/) override {}

  // Accessibility: a container of the pages' windows.
  HRESULT get_accChildCount(long* count) override;
  HRESULT get_accChild(VARIANT child, IDispatch** dispatch) override;
  // The pane itself, or the client object of the window under the point.
  HRESULT accHitTest(long x, long y, VARIANT* child) override;

 protected:
  afx_msg int OnCreate(LPCREATESTRUCT lpCreateStruct);
  afx_msg void OnContextMenu(CWnd* pWnd, CPoint point);
  DECLARE_MESSAGE_MAP()
};
