#pragma once
#include <afxwin.h>

#include <vector>

#include "ui/menus/CDovoDropDownListBar.h"
#include "ui/menus/CDovoPopupMenu.h"

class CDovoRibbonComboBox;

// The drop-down list of a text box: a popup menu of one-line items under
// the box, with a scroll bar beside them while they do not all fit. The
// list keeps the keys it navigates with (Up, Down, Page Up, Page Down,
// Enter, Escape) and leaves every other key to the text box, which keeps
// the focus, so the user can go on typing while it is open.
class CDovoDropDownList : public CDovoPopupMenu {
 public:
  // The text box is not owned.
  explicit CDovoDropDownList(CWnd* pWndOwner);
  // The list of a ribbon combo box, for the combo's edit window; the combo
  // (not owned) hears the choice and may draw and size the items itself.
  explicit CDovoDropDownList(CDovoRibbonComboBox* pRibbonCombo);

  // The first item's command ID is -200, the next one's -201, and so on.
  void AddString(LPCTSTR lpszItem);
  int GetCount() const { return static_cast<int>(m_items.size()); }
  // -1 while no item is selected.
  int GetCurSel() const { return m_nCurSel; }
  // Answers the selection it replaces. Before the list opens, -1 or an index
  // past the items selects none; while it is open such an index changes
  // nothing and answers -1.
  int SetCurSel(int nIndex);
  // Empty past the items.
  void GetText(int nIndex, CString& strText) const;
  // Opens the list with its top left corner at the screen point, for the
  // owner window, which hears of it as of any menu opened from it. The
  // selected item opens as the top row, as far as the items reach.
  BOOL Track(CPoint point, CWnd* pWndOwner);

  static UINT GetItemCommand(int nIndex) { return static_cast<UINT>(kFirstItemCommand - nIndex); }
  static int GetItemIndex(UINT uidCmdID) { return kFirstItemCommand - static_cast<int>(uidCmdID); }

  // The user chose the item of this command ID; the list closes after it.
  // The list itself keeps nothing of the choice: a ribbon combo selects it.
  void OnChooseItem(UINT uidCmdID) override;
  // Chooses the item and closes the list.
  void ChooseItem(int nIndex);
  // The user moves the highlight to the item: it becomes the selection, and
  // OnChangeHotItem hears of a change.
  void MoveHighlightTo(int nIndex);
  // A ribbon combo hears which item the user highlights.
  void OnChangeHotItem(int index) override;
  // Draws the item's text in its row; the caller has set the text colour
  // and painted the highlight.
  virtual void OnDrawItem(CDC* pDC, CDovoToolbarMenuButton* pItem, BOOL bHighlight);
  // The size of the item's row; the size the item measured by default.
  virtual CSize OnGetItemSize(CDC* pDC, CDovoToolbarMenuButton* pItem, CSize sizeDefault);
  // A click outside a ribbon combo's list goes on to the ribbon.
  BOOL ConsumesOutsideClick() const override;

  CDovoPopupMenuBar* GetMenuBar() override { return &m_wndList; }
  CWnd* GetOwnerWindow() const { return m_pWndOwner; }
  // The first item shown at the top of the list.
  int GetTopIndex() const { return m_wndList.m_nFirstVisibleRow; }
  // The items the list shows at once: as many as its items bar holds, or
  // before it has a window, as many as the maximum height lets it show.
  int GetVisibleCount() const;
  int CalcVisibleCount() const;

  // The highest the list grows, in pixels; 0 or less for no limit.
  int m_nMaxHeight = 0;

 protected:
  afx_msg void OnKeyDown(UINT nChar, UINT nRepCnt, UINT nFlags);
  afx_msg int OnMouseActivate(CWnd* pDesktopWnd, UINT nHitTest, UINT message);
  afx_msg BOOL OnMouseWheel(UINT nFlags, short zDelta, CPoint point);
  DECLARE_MESSAGE_MAP()

  CWnd* m_pWndOwner;
  // Null for a text box's list; not owned.
  CDovoRibbonComboBox* m_pRibbonCombo = nullptr;

 private:
  static constexpr int kFirstItemCommand = -200;
  // Between a row's sides and its text.
  static constexpr int kItemTextMargin = 6;

  // Moves the selection by rows, within the items; from no selection, Down
  // goes to the first item and Up to the last.
  void MoveSelection(int rows);
  // The scroll bar, shown while the items do not fit, follows.
  void ScrollTo(int nTopIndex);

  std::vector<CString> m_items;
  int m_nCurSel = -1;
  CDovoDropDownListBar m_wndList;
};
