#pragma once
#include <afxwin.h>

#include "ui/docking/CDovoDockingControlBar.h"
#include "ui/pickers/CDovoToolBoxBar.h"

class CDovoToolBoxPage;

// A docking pane of tool pages, shown one at a time as the pages of an
// Outlook-style bar; a page whose tools do not fit scrolls by rows with the
// bar's scroll buttons. A click on a tool tells the owner with the pane's
// control ID.
class CDovoToolBox : public CDovoDockingControlBar {
  DECLARE_DYNCREATE(CDovoToolBox)

 public:
  // A page of tools from the strip `uiImagesResID` (images `sizeImage`
  // each), one a line of `lpszLabels`, the n-th showing the n-th image;
  // the page's number, or -1 when its window cannot be made.
  int AddToolsPage(LPCTSTR lpszName, UINT uiImagesResID, CSize sizeImage, LPCTSTR lpszLabels, int nMode);

  // Posts WM_COMMAND with the pane's control ID and window to the owner;
  // FALSE without one.
  virtual BOOL OnClickTool(int nPage, int nTool);
  // The scroll buttons follow the page: up while rows lie above, down
  // while rows lie below.
  virtual void OnActivatePage(int nPage);
  // The owner's context menu for a page's tool (-1 none) or for the bar
  // (no page); FALSE here, which leaves the bar's own.
  virtual BOOL OnShowToolContextMenu(CPoint /*point*/, CDovoToolBoxPage* /*pPage*/, int /*nTool*/) { return FALSE; }
  // The active page moves one row; the buttons say whether it can.
  virtual void ScrollPage(BOOL bDown);

  int GetActivePageNumber() const;
  int GetPageCount() const;
  // Null for an index that names no page.
  CDovoToolBoxPage* GetPage(int nPage) const;
  int GetPageNumber(const CDovoToolBoxPage* pPage) const;
  CDovoToolBoxBar& GetToolBoxBar() { return m_wndToolBox; }

  // The bar fills the pane.
  void AdjustLayout() override;

  // Accessibility: a container of the pages' windows.
  HRESULT get_accChildCount(long* count) override;
  HRESULT get_accChild(VARIANT child, IDispatch** dispatch) override;
  // The pane itself, or the client object of the window under the point.
  HRESULT accHitTest(long x, long y, VARIANT* child) override;

 protected:
  afx_msg int OnCreate(LPCREATESTRUCT lpCreateStruct);
  afx_msg void OnSize(UINT nType, int cx, int cy);
  DECLARE_MESSAGE_MAP()

  CDovoToolBoxBar m_wndToolBox;
};
