#pragma once
#include <afxwin.h>

#include "platform/mfc/CMiniFrameWnd.h"
#include "ui/grid/CDovoGridColumnListBox.h"

class CDovoGridCtrl;

// The floating "Field Chooser" of a grid: a mini frame listing the grid's
// hidden columns, or an empty text while none is. The grid makes it on the
// first show and destroys it with itself; closing only hides it. The frame
// deletes itself with its window and then tells the grid.
class CDovoGridColumnChooser : public CMiniFrameWnd {
 public:
  explicit CDovoGridColumnChooser(CDovoGridColumnsInfo& columns) : m_wndList(columns) {}
  ~CDovoGridColumnChooser() override;

  // A tool window at the screen rectangle, owned by the parent; the grid is
  // not owned.
  BOOL Create(CDovoGridCtrl* grid, const RECT& rect, CWnd* parent);
  // The hidden columns again; without any the frame shows its empty text.
  void RebuildList();
  // The list's width less a scroll bar, for a name dragged out of it; 0
  // without a window.
  int GetListWidth() const;
  void SetThemed(BOOL themed) { m_wndList.SetThemed(themed); }

  CDovoGridCtrl* GetGrid() const { return m_pGrid; }
  CDovoGridColumnListBox& GetList() { return m_wndList; }
  BOOL IsEmpty() const { return m_bIsEmpty; }
  // The text shown while no column is hidden.
  CString GetEmptyText() const;

 protected:
  afx_msg int OnCreate(LPCREATESTRUCT lpCreateStruct);
  afx_msg void OnSize(UINT nType, int cx, int cy);
  afx_msg void OnClose();
  afx_msg void OnWindowPosChanged(WINDOWPOS* lpwndpos);
  afx_msg void OnPaint();
  DECLARE_MESSAGE_MAP()

 private:
  void MoveIntoWorkArea();
  void PrepareSystemMenu();

  CDovoGridColumnListBox m_wndList;
  CDovoGridCtrl* m_pGrid = nullptr;
  BOOL m_bIsEmpty = TRUE;
  CString m_strEmptyText;
};
