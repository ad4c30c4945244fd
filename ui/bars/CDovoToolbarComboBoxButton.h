#pragma once
#include <afxcoll.h>
#include <afxtempl.h>
#include <afxwin.h>

#include "ui/bars/CDovoToolbarButton.h"

class CDovoComboBox;
class CDovoComboEdit;

// A combo box on a toolbar. The button keeps the items, the selection and
// the text itself, so that it has them without a window: stored, copied,
// dragged or between two bars. On a toolbar window it makes the combo box
// and, for a flat drop-down one, the edit that lies over the combo the look
// draws. The controls that ask the look to draw a combo box pass one too;
// its flags tell the look who is asking.
class CDovoToolbarComboBoxButton : public CDovoToolbarButton {
  DECLARE_SERIAL(CDovoToolbarComboBoxButton)

 public:
  CDovoToolbarComboBoxButton();
  // A width of 0 takes the default width.
  CDovoToolbarComboBoxButton(UINT id, int image, DWORD comboStyle = CBS_DROPDOWNLIST, int width = 0);
  ~CDovoToolbarComboBoxButton() override;
  CDovoToolbarComboBoxButton(const CDovoToolbarComboBoxButton&) = delete;
  CDovoToolbarComboBoxButton& operator=(const CDovoToolbarComboBoxButton&) = delete;

  void Serialize(CArchive& ar) override;
  // Everything but the windows, the current text and the hot state.
  void CopyFrom(const CDovoToolbarButton& source) override;
  void OnDraw(CDC* pDC, const CRect& rect, CDovoToolBarImages* pImages, BOOL bHorz, BOOL bCustomizeMode,
              BOOL bHighlight, BOOL bDrawBorder, BOOL bGrayDisabledButtons) override;
  CSize OnCalculateSize(CDC* pDC, const CSize& sizeDefault, BOOL bHorz) override;
  BOOL OnClick(CWnd* pWnd, BOOL bDelay) override;
  // Makes the windows on a new bar and fills them from the stored items.
  void OnChangeParentWnd(CWnd* parent) override;
  // A menu item made from the button is named by the command's tip.
  BOOL PrepareMenuItemCopy(CDovoToolbarMenuButton& menuItem) override;
  void OnMove() override;
  void OnSize(int width) override;
  HWND GetHwnd() override;
  BOOL CanBeResized() const override { return TRUE; }
  // TRUE lets the bar pass the notification on to its owner.
  BOOL NotifyCommand(int nNotifyCode) override;
  void CopyFromSameCommandButton() override;
  HBRUSH OnCtlColor(CDC* pDC, UINT nCtlColor) override;
  void OnCancelMode() override;
  void OnGlobalFontsChanged() override;
  int OnDrawOnCustomizeList(CDC* pDC, const CRect& rect, BOOL bSelected) override;
  void OnShow(BOOL bShow) override;
  void SetStyle(UINT style) override;
  void EnableEmbeddedWindow(BOOL bEnable = TRUE) override;
  BOOL IsEmbeddedWindowVisible() override;
  BOOL IsEmbeddedWindowOrChild(HWND hWnd) override;
  BOOL EmbeddedWindowHasFocus() override;
  BOOL OnUpdateToolTip(CWnd* pWndParent, int iButtonIndex, CToolTipCtrl& wndToolTip, CString& strTipText) override;
  BOOL KeepsTextColorOnGlass() const override { return TRUE; }
  BOOL FillAccessibilityData(CWnd* pWnd, CDovoAccessibilityRecord& record) override;
  void SetOnGlass(BOOL bOnGlass) override;
  BOOL IsWithinStoredBounds() const override;

  // What a combo holds, live, stored and read back alike.
  static constexpr int kMaxItemLength = 32767;
  static constexpr int kMaxItems = 32767;
  static constexpr int kMaxPromptLength = 1024;

  // Items. A text already present (letter case aside) is not added again:
  // it takes the new data and its index is answered. A text longer than an
  // item may be, or one item more than a combo holds: -1.
  virtual int AddItem(LPCTSTR lpszItem, DWORD_PTR dwData = 0);
  // Inserted before the first item CompareItems puts after it.
  virtual int AddSortedItem(LPCTSTR lpszItem, DWORD_PTR dwData = 0);
  virtual CDovoComboBox* CreateCombo(CWnd* pWndParent, const CRect& rect);
  virtual CDovoComboEdit* CreateEdit(CWnd* pWndParent, const CRect& rect, DWORD dwEditStyle);
  virtual CDovoComboEdit* GetEditCtrl() { return m_pWndEdit; }
  // Around the item data list being emptied and filled again, for kinds
  // whose data point to something.
  virtual void OnItemDataRefilled() {}
  virtual void OnItemDataClearing() {}
  // Ordinal and case-sensitive.
  virtual int CompareItems(const CString& item1, const CString& item2) const;
  virtual CString GetPrompt() const { return m_strPrompt; }

  // -1 when no item has the text, letter case aside.
  int FindItem(LPCTSTR lpszText) const;
  // Index -1 is the selection; null for none.
  LPCTSTR GetItem(int iIndex = -1) const;
  DWORD_PTR GetItemData(int iIndex = -1) const;
  int GetCount() const { return static_cast<int>(m_lstItems.GetCount()); }
  int GetCurSel() const { return m_iSelIndex; }
  LPCTSTR GetText() const { return m_strEdit; }
  // The edit's typed text becomes the button's, before its command goes out.
  void TakeTypedText(const CString& text) { m_strEdit = text.Left(kMaxItemLength); }
  // FALSE for an index past the items or a selection the window refuses.
  BOOL SelectItem(int iIndex, BOOL bNotify = TRUE);
  // Places the combo, its drop button and the edit in the button's rectangle.
  void AdjustRect();
  // The edit is hovered or focused.
  void SetHotEdit(BOOL bHot = TRUE);
  BOOL IsHotEdit() const { return m_bIsHotEdit; }
  BOOL IsFlatMode() const { return m_bFlat; }
  CDovoComboBox* GetComboBox() const { return m_pWndCombo; }
  DWORD GetComboStyle() const { return m_dwStyle; }
  int GetWidth() const { return m_iWidth; }
  int GetDropDownHeight() const { return m_nDropDownHeight; }
  void SetDropDownHeight(int height) { m_nDropDownHeight = height; }
  void SetPrompt(LPCTSTR prompt, COLORREF colour = static_cast<COLORREF>(-1)) {
    m_strPrompt = CString(prompt).Left(kMaxPromptLength);
    m_clrPrompt = colour;
  }
  COLORREF GetPromptColor() const { return m_clrPrompt; }
  void SetContextMenuID(UINT id) { m_uiMenuResID = id; }
  UINT GetContextMenuID() const { return m_uiMenuResID; }
  const CRect& GetComboRect() const { return m_rectCombo; }
  const CRect& GetDropButtonRect() const { return m_rectButton; }

  // All combo buttons: the look draws the combo and the edit takes the typing.
  static inline BOOL m_bFlat = TRUE;
  // All combo buttons sit in the middle of their toolbar row.
  static inline BOOL m_bCenterVert = FALSE;

  // The button stands for a dialog's own combo box.
  BOOL m_bDialogCombo = FALSE;
  // Ribbon edits and combo boxes.
  BOOL m_bRibbon = FALSE;
  // Copied by a ribbon combo box from its element: the skin's own frame.
  BOOL m_bRibbonElementStyle = FALSE;

 protected:
  // A new text goes at the end, or sorted before the first item it
  // precedes; a present one takes the data.
  int InsertItem(LPCTSTR lpszItem, DWORD_PTR dwData, BOOL sorted);
  int SortedPosition(LPCTSTR lpszItem) const;
  // The stored lists take what the window holds.
  void ReadItemsFromWindow();
  // The typed text picks the item it names and becomes the combo's text.
  void TakeEditChange();
  // The text of every other combo button of the command.
  void SpreadTextToSameCommand();
  void SpreadSelectionToSameCommand();
  void DestroyWindows();
  BOOL IsShownDisabledNow() const;
  void SetEditText(const CString& text);
  // The button's place in its bar, invalidated and updated at once.
  void RedrawInParent();
  void DrawComboText(CDC* pDC, const CRect& rectCombo, BOOL bDisabled, BOOL bHighlight, BOOL bDropped);
  void DrawLabelBelow(CDC* pDC, const CRect& rect, BOOL bHighlight);

  DWORD m_dwStyle = 0;
  // Both windows are the button's own, made on a bar window and destroyed
  // with the button or when it leaves the bar.
  CDovoComboBox* m_pWndCombo = nullptr;
  CDovoComboEdit* m_pWndEdit = nullptr;
  CStringList m_lstItems;
  CList<DWORD_PTR, DWORD_PTR> m_lstItemData;
  int m_iWidth = 150;
  int m_iSelIndex = -1;
  CString m_strEdit;
  CRect m_rectCombo;
  CRect m_rectButton;
  int m_nDropDownHeight = 150;
  BOOL m_bIsHotEdit = FALSE;
  UINT m_uiMenuResID = 0;
  CString m_strPrompt;
  COLORREF m_clrPrompt = static_cast<COLORREF>(-1);
};
