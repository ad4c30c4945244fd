#pragma once
#include <afxcmn.h>

#include "ui/controls/CDovoHeaderCtrl.h"

// The library's list view: its header is a CDovoHeaderCtrl, a column click
// sorts by that column (the sort mark in the header), each cell's colours
// and font can be chosen by a derived list, and in the look's style the
// colours come from the current look.
class CDovoListCtrl : public CListCtrl {
  DECLARE_DYNAMIC(CDovoListCtrl)

 public:
  virtual CDovoHeaderCtrl& GetHeaderCtrl() { return m_wndHeader; }
  virtual void Sort(int iColumn, BOOL bAscending = TRUE, BOOL bAdd = FALSE);
  // Orders two rows by their item data; every row is equal here.
  virtual int OnCompareItems(LPARAM lParam1, LPARAM lParam2, int iColumn);
  virtual COLORREF OnGetCellTextColor(int nRow, int nColumn);
  virtual COLORREF OnGetCellBkColor(int nRow, int nColumn);
  // Null draws the cell in the list's own font.
  virtual HFONT OnGetCellFont(int nRow, int nColumn, DWORD_PTR dwData = 0);
  // Subclasses the list view's own header window.
  virtual void InitHeader();

  int GetSortColumn() const { return m_iSortedColumn; }
  BOOL IsAscending() const { return m_bAscending; }
  BOOL IsVisualManagerStyle() const { return m_bVisualManagerStyle; }

 protected:
  void PreSubclassWindow() override;

  afx_msg int OnCreate(LPCREATESTRUCT lpCreateStruct);
  afx_msg void OnColumnClick(NMHDR* pNMHDR, LRESULT* pResult);
  afx_msg BOOL OnEraseBkgnd(CDC* pDC);
  afx_msg void OnSysColorChange();
  afx_msg void OnSize(UINT nType, int cx, int cy);
  afx_msg void OnNcPaint();
  afx_msg LRESULT OnPrint(WPARAM wParam, LPARAM lParam);
  afx_msg void OnCustomDraw(NMHDR* pNMHDR, LRESULT* pResult);
  afx_msg void OnStyleChanged(int nStyleType, LPSTYLESTRUCT lpStyleStruct);
  afx_msg LRESULT OnSetControlVMMode(WPARAM wParam, LPARAM lParam);
  DECLARE_MESSAGE_MAP()

  BOOL m_bVisualManagerStyle = FALSE;
  CDovoHeaderCtrl m_wndHeader;
  int m_iSortedColumn = -1;
  BOOL m_bAscending = TRUE;
  // The list's font while a cell is drawn in its own.
  HFONT m_hOldFont = nullptr;

 private:
  static int CALLBACK CompareProc(LPARAM lParam1, LPARAM lParam2, LPARAM lParamSort);
  BOOL InitList();
  LRESULT PrepareCell(NMLVCUSTOMDRAW* pDraw);
  void RestoreCellFont(NMLVCUSTOMDRAW* pDraw);
};
