#pragma once
#include <afxcoll.h>
#include <afxtempl.h>
#include <afxwin.h>

#include <vector>

#include "ui/menus/CDovoPopupMenuBar.h"
#include "ui/pickers/DovoCalculatorEngine.h"

class CDovoEdit;
class CDovoRibbonComboBox;

// The calculator's bar: a display over a pad of keys, in a popup or standing
// alone. Under an edit, its result goes into the edit, Escape closes it
// without writing, and as it goes it gives the edit the focus back.
class CDovoCalculator : public CDovoPopupMenuBar {
 public:
  // Key command codes: above 99 the user's; the operation keys are the
  // extended group; digits and the point the number group.
  enum Command : UINT {
    kCommandNone = 0,
    kCommandClear = 1,
    kCommandBackspace = 2,
    kCommandSign = 3,
    kCommandAdd = 4,
    kCommandSubtract = 5,
    kCommandMultiply = 6,
    kCommandDivide = 7,
    kCommandResult = 8,
    kCommandDigit0 = 20,
    kCommandPoint = 30
  };

  // The names that ribbon descriptions give the keys by: empty for a code
  // without one, and 0 for a name of no key (compared ignoring case).
  static CString GetCommandName(UINT uiCmd);
  static UINT GetCommandByName(LPCTSTR lpszName);

  // The edit is not owned; null for a calculator of its own.
  explicit CDovoCalculator(double dblValue = 0.0, UINT nID = 0, CDovoEdit* pParentEdit = nullptr);
  // Under a ribbon combo box, not owned: the result becomes its text.
  CDovoCalculator(double dblValue, UINT nID, CDovoRibbonComboBox* pParentCombo);

  // Keys after the calculator's own, with these labels and, in the same
  // order, these command IDs.
  void SetExtraStringList(const CStringList& lstStrings);
  void SetExtraCommandIdList(const CList<UINT, UINT>& lstCommands);
  // The printf format, for one double, of the value written into the edit.
  void SetDisplayFormat(LPCTSTR lpszFormat);

  double GetValue() const { return m_engine.GetValue(); }
  CString GetDisplayText() const;
  // Presses the key of the command, as a click on it does.
  void ExecuteCommand(UINT nCommand);
  // The key of the command in client coordinates; empty without one.
  CRect GetKeyRect(UINT nCommand) const;

  CSize CalcSize(BOOL bVertical) const override;

  // Set when the calculator stands in a dialog.
  BOOL IsDialogControl() const { return m_bIsDlgControl; }
  // Set when it draws in the look's style rather than the system's.
  BOOL IsVisualManagerStyle() const { return m_bVisualManagerStyle; }

 protected:
  struct Key {
    CString label;
    UINT command;
  };

  afx_msg void OnPaint();
  afx_msg BOOL OnEraseBkgnd(CDC* pDC);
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
  std::vector<Key> AllKeys() const;
  CRect DisplayRect() const;
  CRect KeyRectAt(int index) const;
  int HitTestKey(CPoint point) const;
  void PutResultIntoEdit();
  void ClosePopup();
  void DrawKey(CDC& dc, const Key& key, CRect rect, int state);

  DovoCalculatorEngine m_engine;
  // It works for the one or the other.
  BOOL HasOwner() const { return m_pParentEdit != nullptr || m_pParentCombo != nullptr; }

  CDovoEdit* m_pParentEdit;
  CDovoRibbonComboBox* m_pParentCombo = nullptr;
  CStringList m_lstExtraStrings;
  CList<UINT, UINT> m_lstExtraCommands;
  CString m_strDisplayFormat;
  // The key under the pressed button, -1 for none.
  int m_nPressedKey = -1;
};
