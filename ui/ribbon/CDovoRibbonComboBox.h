#pragma once
#include <afxwin.h>

#include <vector>

#include "ui/ribbon/CDovoRibbonEdit.h"

class CDovoToolbarMenuButton;

// A ribbon edit with a drop-down button and a list of items, each a text
// with a data word. With an edit box the user may type and the list follows
// the text; without one the element shows the selected item. Every combo
// with its command ID in one ribbon selects the same item.
class CDovoRibbonComboBox : public CDovoRibbonEdit {
  DECLARE_DYNCREATE(CDovoRibbonComboBox)

 public:
  // Why the element last sent its command, after the edit's reasons.
  enum NotifyReason { NotifyItemChosen = 4 };
  // 0 keeps the order of adding; sorting ignores case.
  enum SortOrder { SortNone = 0, SortAscending = 1, SortDescending = 2 };

  CDovoRibbonComboBox();
  // A width of -1 is 108 pixels.
  CDovoRibbonComboBox(UINT nID, BOOL bHasEditBox = TRUE, int nWidth = -1, LPCTSTR lpszLabel = nullptr, int nImage = -1,
                      int nSortOrder = SortNone);
  ~CDovoRibbonComboBox() override;

  // --- Items ---
  // Where the item stands: a text already listed (in any case) is not added
  // again, and the index of the one listed is answered.
  virtual int AddItem(LPCTSTR lpszItem, DWORD_PTR dwData = 0);
  // Before the item at nIndex; past the items, as AddItem.
  virtual int InsertItem(int nIndex, LPCTSTR lpszItem, DWORD_PTR dwData = 0);
  // -1 for the selected item; null past the items.
  LPCTSTR GetItem(int nIndex) const;
  DWORD_PTR GetItemData(int nIndex) const;
  int FindItem(LPCTSTR lpszItem) const;
  int GetCount() const { return static_cast<int>(m_lstItems.size()); }
  int GetCurSel() const { return m_iSelIndex; }
  // FALSE past the items; below -1 selects none.
  BOOL SelectItem(int nIndex);
  void RemoveAllItems();
  void EnableAutoComplete(BOOL bEnable = TRUE);
  BOOL HasEditBox() const { return m_bHasEditBox; }
  int m_nDropDownWidth = 150;
  BOOL m_bResizeDropDownList = TRUE;

  // The window the user types in, which owns the open list; null while the
  // element has none.
  virtual CWnd* GetEditWindow() const;

  // --- The list's questions ---
  // The user chose the item in the open list: it becomes the selection and
  // the command is sent; the keyboard goes back to the frame.
  virtual void OnSelectItem(int nItem);
  // Releases what the data words point to.
  virtual void ClearData() {}
  // FALSE leaves the item's text to the list to draw.
  virtual BOOL OnDrawDropListItem(CDC* /*pDC*/, int /*nIndex*/, CDovoToolbarMenuButton* /*pItem*/,
                                  BOOL /*bHighlight*/) {
    return FALSE;
  }
  // (0, 0) leaves the item the size the list gave it.
  virtual CSize OnGetDropListItemSize(CDC* /*pDC*/, int /*nIndex*/, CDovoToolbarMenuButton* /*pItem*/,
                                      CSize /*sizeDefault*/) {
    return CSize(0, 0);
  }

  // --- The element contract ---
  BOOL FillAccessibilityData(CWnd* pWnd, CDovoAccessibilityRecord& data) override;
  CSize GetIntermediateSize(CDC* pDC) override;
  void OnAfterChangeRect(CDC* pDC) override;
  void CopyFrom(const CDovoBaseRibbonElement& src) override;
  void OnDraw(CDC* pDC) override;
  void OnLButtonDown(CPoint point) override;
  int GetDropDownImageWidth() const override;
  void DropDownList() override;
  int FindItemByPrefix(LPCTSTR lpszPrefix, CString& strResult) override;

  // -1 while no item is selected.
  int m_iSelIndex = -1;

 protected:
  // Places the text and data in sort order; the index it went to.
  int PlaceItem(const CString& strItem, DWORD_PTR dwData);
  // After a choice: the popup that holds the element closes, or the frame
  // takes the keyboard.
  void LeaveAfterChoice();

  std::vector<CString> m_lstItems;
  std::vector<DWORD_PTR> m_lstItemData;
  BOOL m_bHasEditBox = FALSE;
  int m_nSortOrder = SortNone;
};
