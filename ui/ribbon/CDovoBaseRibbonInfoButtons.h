/*
 * Declares the button kinds that need more than XElementButton gives: extra values, or another
 * rule for writing. Each hands its type name to the XElementButton constructor, and the factory's
 * table lists the kind under that same name, so the two must stay equal for written text to be
 * read back as the same kind.
 */
#pragma once
#include <afxwin.h>

#include "ui/ribbon/CDovoBaseRibbonInfoElement.h"

class CDovoBaseRibbonInfo::XElementButtonHyperlink : public CDovoBaseRibbonInfo::XElementButton {
 public:
  XElementButtonHyperlink() : XElementButton(L"Button_Hyperlink") {}
  BOOL FromTag(const CDovoTagManager& text) override;
  void ToTag(CString& strOut) const override;

  // Kept as written: a link is never entity-translated.
  CString m_strLink;
};

// A panel's launch button: without a command it leaves no trace in the text.
class CDovoBaseRibbonInfo::XElementButtonLaunch : public CDovoBaseRibbonInfo::XElementButton {
 public:
  XElementButtonLaunch() : XElementButton(L"Button_Launch") {}
  // Only writing differs. Reading is the plain button's, so a panel can pass its BUTTON_LAUNCH
  // block straight to the inherited FromTag.
  void ToTag(CString& strOut) const override;
};

// The application button, with its two images.
class CDovoBaseRibbonInfo::XElementButtonMain : public CDovoBaseRibbonInfo::XElementButton {
 public:
  XElementButtonMain() : XElementButton(L"Button_Main") {}
  BOOL FromTag(const CDovoTagManager& text) override;
  void ToTag(CString& strOut) const override;

  XImage m_Image;
  XImage m_ImageScenic;
};

class CDovoBaseRibbonInfo::XElementButtonCommand : public CDovoBaseRibbonInfo::XElementButton {
 public:
  XElementButtonCommand() : XElementButton(L"Button_Command") {}
  BOOL FromTag(const CDovoTagManager& text) override;
  void ToTag(CString& strOut) const override;

  BOOL m_bIsMenuMode = FALSE;
};

class CDovoBaseRibbonInfo::XElementStatusPane : public CDovoBaseRibbonInfo::XElementButton {
 public:
  XElementStatusPane() : XElementButton(L"StatusPane") {}
  BOOL FromTag(const CDovoTagManager& text) override;
  void ToTag(CString& strOut) const override;

  CString m_strAlmostLargeText;
  // Starts as TRUE, the same value ToTag gives WriteBool as its last argument. Change the two
  // together, or a pane may come back with the other setting.
  BOOL m_bIsStatic = TRUE;
  int m_nTextAlign = 0;
};
