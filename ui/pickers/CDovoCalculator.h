#pragma once
#include <afxcoll.h>
#include <afxtempl.h>
#include <afxwin.h>

#include <vector>

#include "ui/menus/CDovoPopupMenuBar.h"
#include "ui/pickers/DovoCalculatorEngine.h"
#include "ui/pickers/DovoCalculatorKeys.h"

class CCalculatorButton;
class CCalculatorDisplay;
class CDovoEdit;
class CDovoRibbonComboBox;

// The calculator's bar: a display over a pad of keys, each a button of the
// bar, in a popup, as a torn-off toolbar or as a dialog control. Under an
// edit or a ribbon combo box, "=" puts the result into it and closes the
// popup, Escape and clicks outside close it without writing, and as it goes
// it gives the owner the focus back.
class CDovoCalculator : public CDovoPopupMenuBar {
  DECLARE_DYNCREATE(CDovoCalculator)

 public:
  // The resource of the key images: 36 images of 25 x 20 pixels.
  static constexpr UINT kKeyImagesId = 17140;

  // The names that ribbon descriptions give the keys by: empty for a key ID
  // without one, and 0 for a name of no key (compared ignoring case).
  static CString GetCommandName(UINT uiCmd);
  static UINT GetCommandByName(LPCTSTR lpszName);

  // nID is the command whose status prompt shows while the mouse is over
  // the calculator. The edit is not owned; null for a calculator of its own.
  explicit CDovoCalculator(double dblValue = 0.0, UINT nID = 0, CDovoEdit* pParentEdit = nullptr);
  // Under a ribbon combo box, not owned: the result becomes its text.
  CDovoCalculator(double dblValue, UINT nID, CDovoRibbonComboBox* pParentCombo);

  // Keys after the pad: one per text, numbered from 100, and one per
  // function key ID.
  void SetExtraStringList(const CStringList& lstStrings);
  void SetExtraCommandIdList(const CList<UINT, UINT>& lstCommands);
  // The printf format, for one double, of the display.
  void SetDisplayFormat(LPCTSTR lpszFormat);
  void SetValue(double dblValue);

  double GetValue() const { return m_engine.GetValue(); }
  // What the display shows.
  CString GetDisplayText() const { return m_engine.GetShownText().c_str(); }
  BOOL HasMemory() const { return m_engine.GetMemory() != 0.0; }
  UINT GetPromptCommand() const { return m_nPromptCommand; }
  // Presses the key that answers to a keyboard code, as a character or as a
  // virtual key; FALSE when none does.
  virtual BOOL ProcessKey(UINT nCode, BOOL bVirtualKey);
  // The key in client coordinates, digits by their digit; empty without one.
  CRect GetKeyRect(UINT nKeyId, int nDigit = -1) const;
  CRect GetDisplayRect() const { return m_rectDisplay; }
  int GetRows() const { return m_nRows; }
  // The strip loaded from the key images, and its copy in the colour of
  // the digit keys.
  const CDovoToolBarImages& GetKeyImages() const { return m_images; }
  const CDovoToolBarImages& GetDigitImages() const { return m_imagesDigits; }

  // A child control of the parent filling the rectangle, whose status
  // prompt is that of its control ID.
  virtual BOOL CreateControl(CWnd* pParentWnd, const CRect& rect, UINT nID);

  // The bar's window takes an empty display rectangle until laid out.
  BOOL Create(CWnd* pParentWnd, DWORD dwStyle = WS_CHILD | WS_VISIBLE | CBRS_TOP, UINT nID = AFX_IDW_TOOLBAR) override;
  // The toolbar's part only; a read one brings the keys back.
  void Serialize(CArchive& ar) override;
  // Keys, and, under an owner, the clicks and keys that close the popup.
  BOOL PreTranslateMessage(MSG* pMsg) override;
  CSize CalcSize(BOOL bVertical) const override;
  // Floating or docked, never smaller than an empty popup menu.
  void GetMinSize(CSize& size) const override { size = GetEmptyMenuSize(); }
  void AdjustLocations() override;
  BOOL OnSendCommand(CDovoToolbarButton* pButton) override;
  // Whatever key is under the mouse, the prompt is the calculator's.
  void ShowCommandPrompt(UINT nID) override;
  // Stored text-label settings are not the calculator's.
  BOOL AllowChangeTextLabels() const override { return FALSE; }

  // Drawing, called by the keys and the display.
  void DrawKey(CDC& dc, CCalculatorButton& key, const CRect& rect, BOOL bCustomizeMode, BOOL bHighlight);
  void DrawDisplay(CDC& dc, CCalculatorDisplay& display, const CRect& rect);

  // Set when the calculator stands in a dialog.
  BOOL IsDialogControl() const { return m_bIsDlgControl; }
  // Set when it draws in the look's style rather than the system's.
  BOOL IsVisualManagerStyle() const { return m_bVisualManagerStyle; }

 protected:
  // A key from the texts when no edit or combo box owns the calculator.
  virtual void OnUserCommand(UINT /*uiCmd*/) {}
  // The face of a key (state 0 idle, 1 pressed, 2 hot) and of the display;
  // FALSE draws nothing more.
  virtual BOOL OnDrawKey(CDC* pDC, CRect rect, CCalculatorButton* pKey, int nState, UINT nKeyId);
  virtual BOOL OnDrawDisplay(CDC* pDC, CRect rect, const CString& strText, BOOL bMemory);
  // Removes every key and makes them again.
  virtual void Rebuild();
  virtual void OnDigit(int nDigit);

  afx_msg int OnCreate(LPCREATESTRUCT lpCreateStruct);
  afx_msg void OnSize(UINT nType, int cx, int cy);
  afx_msg void OnMouseMove(UINT nFlags, CPoint point);
  afx_msg void OnLButtonDown(UINT nFlags, CPoint point);
  afx_msg void OnLButtonUp(UINT nFlags, CPoint point);
  afx_msg void OnLButtonDblClk(UINT nFlags, CPoint point);
  afx_msg void OnMouseLeave();
  afx_msg void OnKeyDown(UINT nChar, UINT nRepCnt, UINT nFlags);
  afx_msg void OnChar(UINT nChar, UINT nRepCnt, UINT nFlags);
  afx_msg UINT OnGetDlgCode();
  afx_msg void OnDestroy();
  afx_msg LRESULT OnChangeVisualManager(WPARAM wParam, LPARAM lParam);
  DECLARE_MESSAGE_MAP()

  BOOL m_bIsDlgControl = FALSE;
  BOOL m_bVisualManagerStyle = FALSE;

 private:
  friend class CDovoCalculatorPopup;

  void RebuildAndLayOut();
  // The display key shows the engine's text and memory, redrawn at once.
  void UpdateDisplay();
  // The key images in the look's key text colours.
  void MakeTints();
  void PutResultIntoOwner();
  void ClosePopup();
  CCalculatorDisplay* GetDisplay() const;

  // It works for the one or the other.
  BOOL HasOwner() const { return m_pParentEdit != nullptr || m_pParentCombo != nullptr; }

  DovoCalculatorEngine m_engine;
  UINT m_nPromptCommand;
  CDovoEdit* m_pParentEdit;
  CDovoRibbonComboBox* m_pParentCombo = nullptr;
  std::vector<std::wstring> m_extraStrings;
  std::vector<unsigned> m_extraKeyIds;
  CRect m_rectDisplay;
  int m_nRows = 5;
  int m_nColumns = 5;
  int m_nMargin = 3;
  CDovoToolBarImages m_images;
  CDovoToolBarImages m_imagesDigits;
  CDovoToolBarImages m_imagesOperations;
  CDovoToolBarImages m_imagesExtraText;
};
