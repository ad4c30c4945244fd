#pragma once
#include <afxcoll.h>
#include <afxtempl.h>
#include <afxwin.h>
#include <shlobj.h>

#include <memory>

#include "ui/controls/CDovoLookFlagsCtrl.h"
#include "ui/foundation/CDovoToolBarImages.h"

class CDovoEditDropDownList;
class CToolTipCtrl;

// The library's edit control: its frame is drawn by the current look, and a
// browse button at its right edge, in the non-client area, opens a file,
// folder, calculator or dialog, or clears the text in search mode. An empty
// unfocused edit can show a grey prompt, and an error message covers the text
// until the user changes it. While the user types, the owner may propose
// texts that the edit lists under itself.
class CDovoEdit : public CDovoLookFlagsCtrl<CEdit> {
 public:
  enum BrowseMode {
    BrowseMode_None = 0,
    BrowseMode_Default = 1,
    BrowseMode_Calculator = 2,
    BrowseMode_File = 3,
    BrowseMode_Folder = 4,
    BrowseMode_PopupDialog = 5
  };

  CDovoEdit();
  ~CDovoEdit() override;

  // A button with a label and no image, or no button; its click is OnBrowse.
  void EnableBrowseButton(BOOL bEnable = TRUE, LPCTSTR szLabel = L"...");
  // The calculator opens under the edit; the lists add keys to it.
  void EnableCalculatorButton(const CStringList* plstAdditionalCommands = nullptr,
                              const CList<UINT, UINT>* plstAdditionalCommandIDs = nullptr,
                              LPCTSTR lpszDisplayFormat = nullptr);
  void EnableFileBrowseButton(LPCTSTR lpszDefExt = nullptr, LPCTSTR lpszFilter = nullptr);
  void EnableFolderBrowseButton(LPCTSTR lpszTitle = nullptr, UINT ulFlags = BIF_RETURNONLYFSDIRS);
  void EnablePopupDialog(CRuntimeClass* pDlgClass, UINT nIDTemplate, BOOL bResizable = FALSE);
  // A magnifier button while the edit is empty, a clear button while it is not.
  void EnableSearchMode(BOOL bEnable, LPCTSTR lpszPrompt = nullptr, COLORREF clrPrompt = static_cast<COLORREF>(-1),
                        BOOL bRedraw = TRUE);
  void SetPrompt(LPCTSTR lpszPrompt, COLORREF clrText = static_cast<COLORREF>(-1), BOOL bRedraw = TRUE);
  void SetErrorMessage(LPCTSTR lpszMessage, COLORREF clrText = static_cast<COLORREF>(-1), BOOL bRedraw = TRUE);
  // The library's folder, file and calculator images.
  void LoadDefaultImage();

  int GetMode() const { return m_Mode; }
  BOOL IsSearchMode() const { return m_bSearchMode; }
  CString GetPrompt() const { return m_strSearchPrompt; }
  CString GetErrorMessage() const { return m_strErrorMessage; }
  // The button strip in client coordinates; empty without a button.
  CRect GetBrowseButtonRect() const { return m_rectBtn; }
  int GetBrowseButtonWidth() const { return m_nBrowseButtonWidth; }
  BOOL IsBrowseButtonPressed() const { return m_bIsButtonPressed; }
  BOOL IsBrowseButtonHighlighted() const { return m_bIsButtonHighlighted; }

  // Closes the popup that hosts the dialog opened from this edit by posting
  // WM_CLOSE to the popup frame, and forgets the dialog; both arguments are
  // left to derived edits.
  virtual void ClosePopupDialog(BOOL bOK, DWORD_PTR userData);
  virtual void OnBrowse();
  virtual void OnDrawBrowseButton(CDC* pDC, CRect rect, BOOL bIsButtonPressed, BOOL bIsButtonHot);
  virtual void OnChangeLayout();
  virtual void OnAfterUpdate();
  virtual BOOL IsValidCalculatorChar(UINT nChar);
  virtual void OnCalculatorUserCommand(CWnd* pCalculator, UINT uiCmd);
  virtual BOOL OnIllegalFileName(CString& strFileName);
  virtual BOOL IsDrawPrompt();
  virtual void DoPaint(CDC* pDC, BOOL bDrawPrompt, BOOL bIsPrint);
  virtual void DoDrawBrowseButton(CDC* pDC, BOOL bNoClip);
  // Asks the owner for the proposals for the edit's text, which the owner
  // reads itself; TRUE when it gave some. Without an owner, none.
  virtual BOOL OnFillAutoCompleteList(const CString& strText, CStringList& lstAutocomplete);
  // Opens a new list of the strings under the edit, closing an open one.
  void CreateAutocompleteList(const CStringList& lstAutocomplete);
  void CloseAutocompleteList();

  BOOL PreTranslateMessage(MSG* pMsg) override;

  // The dialog shown in this edit's popup while it is open; the popup owns it.
  CWnd* m_pWndPopupDlg = nullptr;
  // The open calculator popup; it destroys itself, and clears this as it goes.
  CWnd* m_pCalcPopup = nullptr;

  // -1: the system's or the look's colour.
  COLORREF m_clrBackground = static_cast<COLORREF>(-1);
  COLORREF m_clrText = static_cast<COLORREF>(-1);
  COLORREF m_clrPromptDefault = static_cast<COLORREF>(-1);
  COLORREF m_clrBorder = static_cast<COLORREF>(-1);
  COLORREF m_clrBorderFocused = static_cast<COLORREF>(-1);
  // Paints the background instead of the look's brush when it has a handle.
  CBrush m_brBackground;

 protected:
  // On glass the platform edit draws its caret moves and selections without
  // alpha; the edit repaints itself after them.
  LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

  afx_msg void OnNcCalcSize(BOOL bCalcValidRects, NCCALCSIZE_PARAMS* lpncsp);
  afx_msg LRESULT OnNcHitTest(CPoint point);
  afx_msg void OnNcPaint();
  afx_msg void OnNcMouseMove(UINT nHitTest, CPoint point);
  afx_msg void OnNcLButtonDblClk(UINT nHitTest, CPoint point);
  afx_msg void OnMouseMove(UINT nFlags, CPoint point);
  afx_msg void OnLButtonDown(UINT nFlags, CPoint point);
  afx_msg void OnLButtonUp(UINT nFlags, CPoint point);
  afx_msg void OnCancelMode();
  afx_msg HBRUSH CtlColor(CDC* pDC, UINT nCtlColor);
  afx_msg LRESULT OnPrint(WPARAM wParam, LPARAM lParam);
  afx_msg void OnPaint();
  afx_msg LRESULT OnPrintClient(WPARAM wParam, LPARAM lParam);
  afx_msg BOOL OnNeedTipText(UINT id, NMHDR* pNMH, LRESULT* pResult);
  afx_msg BOOL OnChange();
  afx_msg void OnKeyDown(UINT nChar, UINT nRepCnt, UINT nFlags);
  afx_msg void OnKillFocus(CWnd* pNewWnd);
  afx_msg void OnDestroy();
  DECLARE_MESSAGE_MAP()

  CRect m_rectBtn;
  BOOL m_bIsButtonPressed = FALSE;
  BOOL m_bIsButtonHighlighted = FALSE;
  BOOL m_bIsButtonCaptured = FALSE;
  int m_Mode = BrowseMode_None;
  CDovoToolBarImages m_ImageBrowse;
  BOOL m_bDefaultImage = TRUE;
  CSize m_sizeImage{0, 0};
  CString m_strLabel;
  CString m_strDefFileExt;
  CString m_strFileFilter;
  CString m_strFolderBrowseTitle;
  UINT m_ulBrowseFolderFlags = BIF_RETURNONLYFSDIRS;
  int m_nBrowseButtonWidth;
  BOOL m_bSearchMode = FALSE;
  BOOL m_bHasPrompt = FALSE;
  CString m_strSearchPrompt;
  COLORREF m_clrPrompt = static_cast<COLORREF>(-1);
  CString m_strErrorMessage;
  COLORREF m_clrErrorText = static_cast<COLORREF>(-1);
  CDovoToolBarImages m_ImageSearch;
  CDovoToolBarImages m_ImageClear;
  BOOL m_bTextIsEmpty = TRUE;
  // Made through the tooltip manager, which deletes it too.
  CToolTipCtrl* m_pToolTip = nullptr;
  BOOL m_bDefaultPrintClient = FALSE;
  BOOL m_bIsPromptTruncated = FALSE;
  CStringList m_lstCalcAdditionalCommands;
  CList<UINT, UINT> m_lstCalcAdditionalCommandIDs;
  CString m_strCalcDisplayFormat;
  CRuntimeClass* m_pDlgClass = nullptr;
  UINT m_nIDDlgTemplate = 0;
  BOOL m_bIsResizablePopup = FALSE;
  // The auto-complete list, open or closed; replaced by each new list.
  std::unique_ptr<CDovoEditDropDownList> m_pDropDownPopup;
  // Set while the list writes the edit's text, which must not reopen it.
  BOOL m_bAutoCompleteSuppressed = FALSE;

 private:
  friend class CDovoEditDropDownList;

  void RedrawFrame();
  CBrush& BackgroundBrush();
  COLORREF PromptColor(COLORREF clrOwn) const;
  void DrawBorder(CDC* pDC, CRect rectWindow, BOOL bPrint);
  void DrawImageCentred(CDovoToolBarImages& images, CDC* pDC, CRect rect, int index);
  void FillButtonBackground(CDC* pDC, CRect rect);
  void BrowseCalculator(const CRect& rectWindow);
  void BrowseFile();
  void BrowseFolder();
  void BrowsePopupDialog(const CRect& rectWindow);
  void TakeBrowseResult(const CString& result, const CString& previous);
  void DrawPromptText(CDC* pDC);
  BOOL IsAutoCompleteListOpen() const;
  void UpdateAutoCompleteList();
  // The open list takes its selected item into the edit and closes.
  void TakeAutoCompleteSelection();
};
