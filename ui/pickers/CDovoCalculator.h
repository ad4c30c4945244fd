#pragma once
#include <afxcoll.h>
#include <afxtempl.h>
#include <afxwin.h>

#include <vector>

#include "ui/menus/CDovoPopupMenuBar.h"
#include "ui/pickers/DovoCalculatorEngine.h"
#include "ui/pickers/DovoCalculatorKeys.h"

class CDovoEdit;
class CDovoRibbonComboBox;

// The calculator's bar: a display over a pad of keys, in a popup or standing
// alone. Under an edit, its result goes into the edit, Escape closes it
// without writing, and as it goes it gives the edit the focus back.
class CDovoCalculator : public CDovoPopupMenuBar {
 public:
  // The names that ribbon descriptions give the keys by: empty for a key ID
  // without one, and 0 for a name of no key (compared ignoring case).
  static CString GetCommandName(UINT uiCmd);
  static UINT GetCommandByName(LPCTSTR lpszName);

  // The edit is not owned; null for a calculator of its own.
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
  // Presses the key that answers to a keyboard code, as a character or as a
  // virtual key; FALSE when none does.
  virtual BOOL ProcessKey(UINT nCode, BOOL bVirtualKey);
  // The key in client coordinates, digits by their digit; empty without one.
  CRect GetKeyRect(UINT nKeyId, int nDigit = -1) const;
  CRect GetDisplayRect() const { return m_rectDisplay; }
  int GetRows() const { return m_nRows; }

  CSize CalcSize(BOOL bVertical) const override;

  // Set when the calculator stands in a dialog.
  BOOL IsDialogControl() const { return m_bIsDlgControl; }
  // Set when it draws in the look's style rather than the system's.
  BOOL IsVisualManagerStyle() const { return m_bVisualManagerStyle; }

 protected:
  // A key from the texts when no edit or combo box owns the calculator.
  virtual void OnUserCommand(UINT /*uiCmd*/) {}

  afx_msg int OnCreate(LPCREATESTRUCT lpCreateStruct);
  afx_msg void OnPaint();
  afx_msg BOOL OnEraseBkgnd(CDC* pDC);
  afx_msg void OnSize(UINT nType, int cx, int cy);
  afx_msg void OnLButtonDown(UINT nFlags, CPoint point);
  afx_msg void OnLButtonUp(UINT nFlags, CPoint point);
  afx_msg void OnKeyDown(UINT nChar, UINT nRepCnt, UINT nFlags);
  afx_msg void OnChar(UINT nChar, UINT nRepCnt, UINT nFlags);
  afx_msg UINT OnGetDlgCode();
  afx_msg void OnDestroy();
  DECLARE_MESSAGE_MAP()

  BOOL m_bIsDlgControl = FALSE;
  BOOL m_bVisualManagerStyle = FALSE;

 private:
  void Rebuild();
  void Layout();
  void PressKey(size_t index);
  int HitTestKey(CPoint point) const;
  void PutResultIntoOwner();
  void ClosePopup();
  void DrawKey(CDC& dc, const DovoCalculatorKeyDef& key, const CRect& rect, int state);

  // It works for the one or the other.
  BOOL HasOwner() const { return m_pParentEdit != nullptr || m_pParentCombo != nullptr; }

  DovoCalculatorEngine m_engine;
  CDovoEdit* m_pParentEdit;
  CDovoRibbonComboBox* m_pParentCombo = nullptr;
  std::vector<std::wstring> m_extraStrings;
  std::vector<unsigned> m_extraKeyIds;
  std::vector<DovoCalculatorKeyDef> m_keys;
  std::vector<CRect> m_keyRects;
  CRect m_rectDisplay;
  int m_nRows = 5;
  int m_nColumns = 5;
  int m_nMargin = 3;
  // The key under the pressed button, -1 for none.
  int m_nPressedKey = -1;
};
