#pragma once
#include <afxcmn.h>
#include <afxwin.h>

#include <memory>
#include <vector>

#include "ui/bars/CDovoControlBar.h"
#include "ui/bars/CDovoToolBoxButton.h"
#include "ui/bars/ToolBoxPageLayout.h"
#include "ui/foundation/CDovoToolBarImages.h"

class CDovoToolBox;
class CDovoToolBoxEx;

// One page of a tool box: its tools as a grid of icons (labels as tips) or
// as a list of icon-and-label rows. A click selects a tool, one a page, and
// tells the owning tool box. The page deletes itself with its window.
class CDovoToolBoxPage : public CDovoControlBar {
  DECLARE_DYNCREATE(CDovoToolBoxPage)

 public:
  static constexpr int kIconMode = 1;
  static constexpr int kListMode = 0;
  // The tooltip type of tool box pages.
  static constexpr UINT kTooltipType = 0x80;

  CDovoToolBoxPage();
  ~CDovoToolBoxPage() override;

  // A child of `parent` with the tools' strip and mode; the tools come
  // from AddTool.
  BOOL Create(CWnd* parent, UINT nID, LPCTSTR lpszName, UINT uiImagesResID, CSize sizeImage, int nMode);
  // The new tool's index.
  int AddTool(LPCTSTR lpszLabel, int nImage, int nToolID);
  // One tool a line of `lpszLabels`, the n-th showing the n-th image.
  void AddTools(LPCTSTR lpszLabels);
  CDovoToolBarImages& GetImages() { return m_images; }
  CSize GetImageSize() const { return m_sizeImage; }
  BOOL IsIconMode() const { return m_nMode == kIconMode; }
  int GetToolCount() const { return static_cast<int>(m_tools.size()); }
  CDovoToolBoxButton* GetTool(int index) const;
  int GetSelected() const { return m_nSelected; }
  int GetHot() const { return m_nHot; }
  // At most one owner: setting one clears the other.
  void SetOwner(CDovoToolBoxEx* pOwner) {
    m_pToolBoxEx = pOwner;
    m_pToolBox = nullptr;
  }
  void SetOwner(CDovoToolBox* pOwner) {
    m_pToolBox = pOwner;
    m_pToolBoxEx = nullptr;
  }
  // Row scrolling inside a tool box: the first row shown, and how many row
  // breaks the last layout found at or below the bottom edge.
  int GetFirstVisibleRow() const { return m_nFirstRow; }
  int GetRowsBelow() const { return m_nRowsBelow; }
  // Unchecked: the tool box's scroll buttons say whether a move is possible.
  void SetFirstVisibleRow(int row);

  // The tool under a client point of this page, or -1.
  virtual int HitTest(CPoint point);
  // Selects the tool and tells the owner; FALSE for an index out of range.
  virtual BOOL OnClickTool(int nTool);
  // Moves the selection (-1 clears it) and tells no one; FALSE past the tools.
  BOOL SelectTool(int nTool);
  void SetHotTool(int nTool);
  void RedrawTool(int nTool);
  CDovoToolBoxButton* FindToolById(int nToolID) const;
  int GetRequiredHeight() const;
  // Pixels of the page above the visible part; replaces row scrolling.
  void SetScrollOffset(int pixels);
  CDovoToolBoxButton* GetToolByChildId(long childId) const;
  void AdjustLayout() override;
  void AdjustButtons();
  void DoPaint(CDC* pDC) override;
  BOOL PreTranslateMessage(MSG* pMsg) override;
  // Inside a tool box a pan scrolls the page a row at a time, and what
  // cannot scroll goes to the overshoot.
  BOOL OnGesturePan(CPoint previous, CPoint current, CSize& overshoot) override;

  // Accessibility: the page is a list of its tools.
  HRESULT get_accChildCount(long* count) override;
  // The owning tool box's window.
  HRESULT get_accParent(IDispatch** parent) override;
  HRESULT get_accName(VARIANT child, BSTR* name) override;
  HRESULT get_accDescription(VARIANT child, BSTR* description) override;
  HRESULT get_accRole(VARIANT child, VARIANT* role) override;
  HRESULT get_accState(VARIANT child, VARIANT* state) override;
  HRESULT get_accDefaultAction(VARIANT child, BSTR* action) override;
  HRESULT accSelect(long flags, VARIANT child) override;
  HRESULT accDoDefaultAction(VARIANT child) override;

 protected:
  ToolBoxPageMetrics GetMetrics() const;
  // A VT_I4 child that names a tool, else null.
  CDovoToolBoxButton* ToolOfChild(const VARIANT& child) const;
  void CreateToolTips();

  afx_msg BOOL OnEraseBkgnd(CDC* pDC);
  afx_msg void OnPaint();
  afx_msg void OnSize(UINT nType, int cx, int cy);
  afx_msg void OnLButtonDown(UINT nFlags, CPoint point);
  afx_msg void OnLButtonDblClk(UINT nFlags, CPoint point);
  afx_msg void OnMouseMove(UINT nFlags, CPoint point);
  afx_msg void OnContextMenu(CWnd* pWnd, CPoint point);
  afx_msg void OnDestroy();
  afx_msg BOOL OnNeedToolTip(UINT id, NMHDR* pNMH, LRESULT* pResult);
  afx_msg LRESULT OnUpdateToolTips(WPARAM wParam, LPARAM lParam);
  DECLARE_MESSAGE_MAP()
  void PostNcDestroy() override { delete this; }

  std::vector<std::unique_ptr<CDovoToolBoxButton>> m_tools;
  CSize m_sizeImage{16, 16};
  int m_nSelected = -1;
  int m_nHot = -1;
  // Not owned.
  CDovoToolBoxEx* m_pToolBoxEx = nullptr;
  CDovoToolBox* m_pToolBox = nullptr;
  int m_nFirstRow = 0;
  int m_nRowsBelow = 0;
  int m_nPixelScroll = 0;
  CDovoToolBarImages m_images;
  UINT m_uiImagesResID = 0;
  int m_nMode = kListMode;
  // Made and deleted through the tooltip manager.
  CToolTipCtrl* m_pToolTip = nullptr;
};
