/*
 * Declares the editable elements as a chain: the font combo box extends the combo box, which
 * extends the edit, which extends the button. The public constructors give the kind's own type
 * name, and the protected ones let a derived kind pass its name down the chain to the base.
 */
#pragma once
#include <afxwin.h>

#include <vector>

#include "ui/ribbon/CDovoBaseRibbonInfoElement.h"

class CDovoBaseRibbonInfo::XElementEdit : public CDovoBaseRibbonInfo::XElementButton {
 public:
  XElementEdit() : XElementEdit(L"Edit") {}
  BOOL FromTag(const CDovoTagManager& text) override;
  void ToTag(CString& strOut) const override;

  int m_nWidth = 0;
  int m_nWidthFloaty = 0;
  int m_nTextAlign = 0;
  BOOL m_bHasSpinButtons = FALSE;
  /* INT_MAX is the starting value of both limits and also the default ToTag passes when writing
     them. Both fields matter to the text only while m_bHasSpinButtons is set. */
  int m_nMin = INT_MAX;
  int m_nMax = INT_MAX;
  CString m_strValue;
  BOOL m_bSearchMode = FALSE;
  CString m_strSearchPrompt;

 protected:
  explicit XElementEdit(const CString& strElementName) : XElementButton(strElementName) {}
};

class CDovoBaseRibbonInfo::XElementComboBox : public CDovoBaseRibbonInfo::XElementEdit {
 public:
  XElementComboBox() : XElementComboBox(L"ComboBox") {}
  BOOL FromTag(const CDovoTagManager& text) override;
  void ToTag(CString& strOut) const override;

  BOOL m_bAllowEdit = FALSE;
  BOOL m_bHasDropDownList = TRUE;
  BOOL m_bResizeDropDownList = TRUE;
  std::vector<CString> m_arItems;
  BOOL m_bCalculatorMode = FALSE;
  std::vector<UINT> m_lstCalculatorExt;
  BOOL m_bAutoComplete = FALSE;
  int m_nSortOrder = 0;

 protected:
  /* The width is set in the body because a base class member cannot appear in this initializer
     list. The font combo box comes through here too and so also starts at 108. */
  explicit XElementComboBox(const CString& strElementName) : XElementEdit(strElementName) { m_nWidth = 108; }
};

class CDovoBaseRibbonInfo::XElementFontComboBox : public CDovoBaseRibbonInfo::XElementComboBox {
 public:
  /* Overrides the FALSE that the combo box starts with. An EDIT_BOX tag read later still replaces
     it. */
  XElementFontComboBox() : XElementComboBox(L"ComboBox_Font") { m_bAllowEdit = TRUE; }
  BOOL FromTag(const CDovoTagManager& text) override;
  void ToTag(CString& strOut) const override;

  int m_nFontType = 7;
  BYTE m_nCharSet = 1;
  BYTE m_nPitchAndFamily = 0;
};
