#pragma once
#include <afxwin.h>

#include <memory>
#include <vector>

#include "ui/ribbon/CDovoBaseRibbonInfo.h"

// What every element of a description has: its command, texts and key tips.
class CDovoBaseRibbonInfo::XElement : public CDovoBaseInfo::XBase {
 public:
  // The kind of the type name, with its defaults; null for a name of no
  // element kind.
  static std::unique_ptr<XElement> CreateFromName(const CString& strElementName);

  BOOL FromTag(const CDovoTagManager& text) override;
  void ToTag(CString& strOut) const override;

  XID m_ID;
  CString m_strText;
  CString m_strToolTip;
  CString m_strDescription;
  CString m_strKeys;
  CString m_strMenuKeys;
  BOOL m_bIsOnPaletteTop = FALSE;
  BOOL m_bIsAlwaysLarge = FALSE;

 protected:
  explicit XElement(const CString& strElementName) : XBase(strElementName) {}
};

using CDovoRibbonInfoElements = std::vector<std::unique_ptr<CDovoBaseRibbonInfo::XElement>>;

// Separators and groups are elements without the element's own items.
class CDovoBaseRibbonInfo::XElementSeparator : public CDovoBaseRibbonInfo::XElement {
 public:
  XElementSeparator() : XElement(L"Separator") {}
  BOOL FromTag(const CDovoTagManager& text) override;
  void ToTag(CString& strOut) const override;

  BOOL m_bIsHoriz = FALSE;
};

class CDovoBaseRibbonInfo::XElementGroup : public CDovoBaseRibbonInfo::XElement {
 public:
  XElementGroup() : XElement(L"Group") {}
  BOOL FromTag(const CDovoTagManager& text) override;
  void ToTag(CString& strOut) const override;

  XImage m_Images;
  CDovoRibbonInfoElements m_arButtons;
};

class CDovoBaseRibbonInfo::XElementButton : public CDovoBaseRibbonInfo::XElement {
 public:
  XElementButton() : XElementButton(L"Button") {}
  BOOL FromTag(const CDovoTagManager& text) override;
  void ToTag(CString& strOut) const override;

  int m_nSmallImageIndex = -1;
  int m_nLargeImageIndex = -1;
  BOOL m_bIsDefaultCommand = TRUE;
  BOOL m_bIsAlwaysShowDescription = FALSE;
  int m_QATType = 0;
  CDovoRibbonInfoElements m_arSubItems;

 protected:
  explicit XElementButton(const CString& strElementName) : XElement(strElementName) {}
};

// Kinds that read and write exactly as a button does.
class CDovoBaseRibbonInfo::XElementLabel : public CDovoBaseRibbonInfo::XElementButton {
 public:
  XElementLabel() : XElementButton(L"Label") {}
};

class CDovoBaseRibbonInfo::XElementButtonCheck : public CDovoBaseRibbonInfo::XElementButton {
 public:
  XElementButtonCheck() : XElementButton(L"Button_Check") {}
};

class CDovoBaseRibbonInfo::XElementButtonRadio : public CDovoBaseRibbonInfo::XElementButton {
 public:
  XElementButtonRadio() : XElementButton(L"Button_Radio") {}
};

class CDovoBaseRibbonInfo::XElementButtonMainPanel : public CDovoBaseRibbonInfo::XElementButton {
 public:
  XElementButtonMainPanel() : XElementButton(L"Button_Main_Panel") {}
};
