#pragma once
#include <afxwin.h>

#include <memory>

#include "ui/ribbon/CDovoBaseInfo.h"

// The scope of every object a ribbon description holds, and their factory by
// element name. The objects are plain data read from and written to tag
// text; they know nothing of windows.
class CDovoBaseRibbonInfo : public CDovoBaseInfo {
 public:
  class XElement;
  class XElementSeparator;
  class XElementGroup;
  class XElementButton;
  class XElementLabel;
  class XElementButtonCheck;
  class XElementButtonRadio;
  class XElementButtonMainPanel;
  class XElementButtonHyperlink;
  class XElementButtonLaunch;
  class XElementButtonMain;
  class XElementButtonCommand;
  class XElementStatusPane;
  class XElementEdit;
  class XElementComboBox;
  class XElementFontComboBox;
  class XElementButtonPalette;
  class XElementButtonColor;
  class XElementButtonUndo;
  class XElementSlider;
  class XElementProgressBar;
  class XQAT;
  class XPanel;
  class XCategory;
  class XCategoryMain;
  class XCategoryBackstage;
  class XContext;
  class XRibbonBar;
  class XStatusBar;

  // The object of the element name (compared exactly), with its defaults;
  // null for a name of no kind.
  static std::unique_ptr<XBase> CreateBaseFromName(const CString& strElementName);
  // The object the text's "ELEMENT_NAME" names, read from the same text.
  static std::unique_ptr<XBase> CreateBaseFromTag(const CDovoTagManager& text);

 protected:
  CDovoBaseRibbonInfo(UINT uiVersion, DWORD dwParts) : CDovoBaseInfo(uiVersion, dwParts) {}
};
