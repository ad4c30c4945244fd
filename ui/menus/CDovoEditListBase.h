#pragma once
#include <afxtempl.h>
#include <afxwin.h>

class CDovoButton;

// An editable list under a small caption: the title on the left, tool
// buttons (New, Delete, Move Up, Move Down and any of a subclass) on the
// right. Items are texts with a data value; what a list does with them is
// left to the item operations of a derived class, and the hooks tell a
// subclass of every change.
class CDovoEditListBase : public CStatic {
 public:
  enum StandardButton : UINT { kNewButton = 1, kDeleteButton = 2, kUpButton = 4, kDownButton = 8 };
  enum StandardButtonId : int { kNewId = -11, kDeleteId = -12, kUpId = -13, kDownId = -14 };

  CDovoEditListBase() = default;
  ~CDovoEditListBase() override;

  // FALSE before the window exists.
  BOOL SetStandardButtons(UINT uiBtns);
  // A button of the caption; its key (with the FCONTROL, FSHIFT, FALT bits)
  // clicks it from the list, and its tooltip names the key.
  BOOL AddButton(UINT uiImageId, LPCTSTR lpszTooltip, WORD wKeyAccelerator = 0, BYTE fVirt = 0, UINT uiButtonID = 0,
                 LPCTSTR lpszCaption = nullptr);
  int GetButtonId(int iButton) const;
  CDovoButton* GetButton(int iButton) const;

  // The item operations.
  virtual int AddItem(const CString& strIext, DWORD_PTR dwData = 0, int iIndex = -1) = 0;
  virtual BOOL RemoveItem(int iIndex) = 0;
  virtual int GetCount() const = 0;
  virtual int GetSelItem() const = 0;
  virtual BOOL SelectItem(int iItem) = 0;
  virtual CString GetItemText(int iIndex) const = 0;
  virtual void SetItemText(int iIndex, const CString& strText) = 0;
  virtual DWORD_PTR GetItemData(int iIndex) const = 0;
  virtual void SetItemData(int iIndex, DWORD_PTR dwData) = 0;
  virtual BOOL EditItem(int iIndex) = 0;

  // A caption button was clicked.
  virtual void OnClickButton(int iButton);
  // A key no button took: Space or F2 rename the selection; otherwise the
  // key's character.
  virtual int OnKey(WORD wKey, BYTE fFlags);
  // Label editing ended; an empty text is a cancel.
  virtual void OnEndEditLabel(LPCTSTR lpszLabel);
  // Hooks.
  virtual int OnGetImage(int /*iItem*/) { return -1; }
  virtual void OnSelectionChanged() {}
  virtual BOOL OnBeforeRemoveItem(int /*iItem*/) { return TRUE; }
  virtual void OnAfterAddItem(int /*iItem*/) {}
  virtual void OnAfterRenameItem(int /*iItem*/) {}
  virtual void OnAfterMoveItemUp(int /*iItem*/) {}
  virtual void OnAfterMoveItemDown(int /*iItem*/) {}
  virtual void OnBrowse() {}

  virtual void CreateNewItem();
  virtual HWND GetListHwnd() const = 0;

  // The tooltip text of a button, key included.
  CString GetButtonToolTip(int iButton) const;

  BOOL m_bGrayDisabledButtons = FALSE;
  // The in-place editor shows a browse button.
  BOOL m_bBrowseButton = FALSE;

 protected:
  virtual void CreateList() = 0;
  virtual void OnSizeList() = 0;
  virtual void OnDrawCaption(CDC* pDC);

  void PreSubclassWindow() override;
  BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;

  afx_msg int OnCreate(LPCREATESTRUCT lpCreateStruct);
  afx_msg void OnPaint();
  afx_msg void OnSize(UINT nType, int cx, int cy);
  afx_msg BOOL OnEraseBkgnd(CDC* pDC);
  afx_msg void OnSetFocus(CWnd* pOldWnd);
  afx_msg void OnEnable(BOOL bEnable);
  afx_msg UINT OnGetDlgCode();
  afx_msg LRESULT OnSetFont(WPARAM wParam, LPARAM lParam);
  afx_msg LRESULT OnGetFont(WPARAM wParam, LPARAM lParam);
  afx_msg LRESULT OnSetText(WPARAM wParam, LPARAM lParam);
  afx_msg LRESULT OnPrintClient(WPARAM wParam, LPARAM lParam);
  afx_msg LRESULT OnSetControlVMMode(WPARAM wParam, LPARAM lParam);
  DECLARE_MESSAGE_MAP()

  void Init();
  void AdjustLayout();
  // The caption button whose key this is clicked: TRUE.
  BOOL ClickButtonOfKey(WORD wKey, BYTE fModifiers);
  void EnableButtons(BOOL bEnable);
  HFONT GetCaptionFont() const;

  CList<CDovoButton*, CDovoButton*> m_Buttons;
  CList<DWORD, DWORD> m_lstKeyAccell;
  CMap<int, int, UINT, UINT> m_mapButtonIDs;
  CSize m_sizeButton = CSize(0, 0);
  CRect m_rectCaption;
  UINT m_uiStandardBtns = 0;
  BOOL m_bNewItem = FALSE;
  CFont m_font;
  CString m_strCaption;
  BOOL m_bDefaultCaption = TRUE;
  // Drawn by the current look rather than in the system's colours.
  BOOL m_bVisualManagerStyle = FALSE;
};
