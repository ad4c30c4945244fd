#pragma once
#include <afxcoll.h>
#include <afxwin.h>

#include "ui/grid/CDovoGridFilterListDlg.h"
#include "ui/grid/CDovoGridFilterPopupMenuBar.h"
#include "ui/menus/CDovoPopupMenu.h"

// A popup menu that carries, under its items, the value list of a filter:
// a search box, a check list of values headed by a select-all entry, and
// OK and Cancel. The popup grows with its list when the user resizes it.
// A derived popup says where the choice is kept.
class CDovoBaseFilterPopupMenu : public CDovoPopupMenu {
  DECLARE_DYNAMIC(CDovoBaseFilterPopupMenu)

 public:
  CDovoBaseFilterPopupMenu(UINT commandId, const CStringList& values);

  void RecalcLayout(BOOL bNotify = TRUE) override;
  CDovoPopupMenuBar* GetMenuBar() override { return &m_wndFilterBar; }

  // The choice being edited: every value passes, or only those added.
  // SetAll empties the values either way.
  virtual BOOL IsAll() const = 0;
  virtual void SetAll(BOOL all) = 0;
  virtual BOOL IsValueSelected(const CString& value) const = 0;
  virtual void AddValue(const CString& value) = 0;
  // The choice was made: WM_COMMAND with the command id to the target, when
  // it has a window.
  virtual void Apply(CWnd* target, UINT commandId);

  // The filter popup open now, of any grid; null when none is. The grids
  // show no clipped-text tips under it.
  static CDovoBaseFilterPopupMenu* GetOpenMenu() { return s_pOpenMenu; }

  CDovoGridFilterListDlg& GetListDialog() { return m_wndList; }
  int GetDialogWidth() const { return m_nDialogWidth; }
  int GetBandHeight() const { return m_nSideBandSize; }

 protected:
  afx_msg int OnCreate(LPCREATESTRUCT lpCreateStruct);
  afx_msg void OnDestroy();
  afx_msg void OnWindowPosChanging(WINDOWPOS* lpwndpos);
  afx_msg void OnKeyDown(UINT nChar, UINT nRepCnt, UINT nFlags);
  DECLARE_MESSAGE_MAP()

 private:
  CRect GetListDialogRect() const;

  static CDovoBaseFilterPopupMenu* s_pOpenMenu;

  CDovoGridFilterPopupMenuBar m_wndFilterBar;
  // The dialog's width and the items' image gutter; 0 until the dialog exists.
  int m_nDialogWidth = 0;
  CDovoGridFilterListDlg m_wndList;
};
