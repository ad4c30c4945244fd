#pragma once
#include <afxwin.h>

#include <afxcoll.h>
#include <afxtempl.h>

#include <vector>

#include "ui/foundation/CDovoToolBarImages.h"

#include "ui/ribbon/CDovoRibbonEdit.h"

class CDovoCalculator;
class CDovoCalculatorPopup;
class CDovoToolbarMenuButton;

// A ribbon edit with a drop-down button and a list of items, each a text
// with a data word. With an edit box the user may type and the list follows
// the text; without one the element shows the selected item. Every combo
// with its command ID in one ribbon selects the same item.
class CDovoRibbonComboBox : public CDovoRibbonEdit {
  DECLARE_DYNCREATE(CDovoRibbonComboBox)
  // Builds elements from a description, setting what has no setter of its own.
  friend class CDovoRibbonConstructor;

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

  // --- Calculator mode: the drop-down button opens a calculator ---
  // Only with an edit box; the extra keys' labels and commands, and the
  // display's printf format, are handed to each calculator it opens.
  void EnableCalculator(BOOL bEnable = TRUE, const CStringList* pLstAdditionalButtons = nullptr,
                        const CList<UINT, UINT>* pLstAdditionalButtonsIDs = nullptr,
                        LPCTSTR lpszDisplayFormat = nullptr);
  BOOL IsCalculatorEnabled() const { return m_bIsCalculator; }
  // Null while none is open.
  CDovoCalculatorPopup* GetCalculatorPopup() const { return m_pCalcPopup; }
  // One of the calculator's extra keys was pressed.
  virtual void OnCalculatorUserCommand(CDovoCalculator* /*pCalculator*/, UINT /*uiCmd*/) {}
  // The calculator's window goes.
  void OnCalculatorClosed(CWnd* pPopup);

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

  // Opens the calculator at the number of the text, or closes it.
  void ToggleCalculator();

  std::vector<CString> m_lstItems;
  std::vector<DWORD_PTR> m_lstItemData;
  BOOL m_bHasEditBox = FALSE;
  int m_nSortOrder = SortNone;
  BOOL m_bIsCalculator = FALSE;
  // The open calculator; it deletes itself with its window.
  CDovoCalculatorPopup* m_pCalcPopup = nullptr;
  CStringList m_lstCalcAdditional;
  CList<UINT, UINT> m_lstCalcAdditionalIDs;
  CString m_strCalcDisplayFormat;
  CDovoToolBarImages m_imagesCalc;
};
