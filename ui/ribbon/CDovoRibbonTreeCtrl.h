#pragma once
#include <afxwin.h>

#include <vector>

#include "ui/grid/CDovoGridCtrl.h"

class CDovoBaseRibbonElement;
class CDovoRibbonBar;
class CDovoRibbonCategory;
class CDovoRibbonCustomizationData;
class CDovoRibbonPanel;

// A one-column grid that shows a ribbon's tabs, their groups and the groups'
// commands as a tree, or a sorted flat list of commands. Every row's data is
// the category, panel or element it stands for; caption rows between the
// tabs of different contexts carry none. With customization data the tree
// shows the user's names, order and hidden marks, and a check box per tab.
class CDovoRibbonTreeCtrl : public CDovoGridCtrl {
  DECLARE_DYNAMIC(CDovoRibbonTreeCtrl)

 public:
  enum FillKind { kAllTabs = 0, kMainTabs = 1, kToolTabs = 2 };

  // Neither the data (may be null) nor the bar is owned; both outlive the tree.
  // bShowHidden lists the main tabs the bar hides too.
  CDovoRibbonTreeCtrl(CDovoRibbonCustomizationData* pCustomizationData, CDovoRibbonBar* pRibbonBar,
                      BOOL bShowHidden = FALSE);

  // Rebuilds the tree from the bar; lpszMainTabsCaption heads the main tabs.
  void FillTree(int nKind, LPCTSTR lpszMainTabsCaption);
  // The elements as a flat list, sorted by name.
  void FillFlat(const std::vector<CDovoBaseRibbonElement*>& arElements);
  void AddCategory(CDovoRibbonCategory* pCategory);

  // 0 for a main tab.
  UINT GetContextID(const CDovoRibbonCategory& category) const;
  // The context of the row's tab, or of the tab nStep top-level rows before
  // (-1) or after (+1) it; 0 when that row is no tab or there is none.
  UINT GetRowContextID(CDovoGridRow* pRow, int nStep = 0) const;
  // Selects the next (or previous) row of the same level; FALSE when there is none.
  BOOL SelectNeighbourRow(BOOL bForward);
  // The selection cannot move up (down) within its group.
  BOOL IsFirstInGroup() const;
  BOOL IsLastInGroup() const;
  // Some element under the panel's row sends the command.
  BOOL PanelRowsContainID(CDovoRibbonPanel* pPanel, UINT uiCmdID) const;

  BOOL IsFlatMode() const { return m_bFlatMode; }
  // The look's grid colours with the window's, the selection's and the
  // caption rows' taken from the system, as the dialog around the tree has them.
  static CDovoGridColors TreeColors();
  // The object a row stands for; null for a caption row or a row of another kind.
  static CDovoRibbonCategory* CategoryOf(const CDovoGridRow* pRow);
  static CDovoRibbonPanel* PanelOf(const CDovoGridRow* pRow);
  static CDovoBaseRibbonElement* ElementOf(const CDovoGridRow* pRow);

 protected:
  BOOL OnDrawRow(CDC* dc, CDovoGridRow* row) override;

  afx_msg void OnLButtonDown(UINT nFlags, CPoint point);
  afx_msg void OnLButtonUp(UINT nFlags, CPoint point);
  afx_msg void OnChar(UINT nChar, UINT nRepCnt, UINT nFlags);
  afx_msg void OnRButtonUp(UINT nFlags, CPoint point);
  afx_msg void OnContextMenu(CWnd* pWnd, CPoint point);
  DECLARE_MESSAGE_MAP()

 private:
  BOOL KeepsCategory(const CDovoRibbonCategory& category, int nKind) const;
  CString CategoryName(const CDovoRibbonCategory& category) const;
  CString PanelName(const CDovoRibbonPanel& panel) const;
  void AddPanel(CDovoGridRow* pCategoryRow, CDovoRibbonPanel& panel);
  void AddElement(CDovoGridRow* pPanelRow, CDovoBaseRibbonElement& element);
  // The top-level rows of the row list, caption rows included, in order.
  std::vector<CDovoGridRow*> TopLevelRows() const;
  BOOL IsGreyed(const CDovoBaseRibbonElement& element) const;
  void DrawElementRow(CDC* dc, CDovoGridRow* row, CDovoBaseRibbonElement& element);
  // The check item of the selected row, or null.
  CDovoGridItem* SelectedCheckItem() const;

  CDovoRibbonCustomizationData* m_pCustomizationData;
  CDovoRibbonBar* m_pRibbonBar;
  BOOL m_bFlatMode = FALSE;
  BOOL m_bShowHidden;
};
