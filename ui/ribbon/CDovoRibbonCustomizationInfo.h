#pragma once
#include <afxwin.h>

#include <map>
#include <vector>

#include "ui/ribbon/CDovoBaseRibbonInfo.h"

// The stored form of a ribbon customization: a "DOVO_RIBBON_CUSTOMIZATION"
// tag document. Items that hold their default are left out when written and
// keep it when read, so a document carries only what the user changed.
class CDovoRibbonCustomizationInfo : public CDovoBaseRibbonInfo {
 public:
  CDovoRibbonCustomizationInfo() : CDovoBaseRibbonInfo(1, 0) {}

  static constexpr UINT kNoPanelKey = 0xFFFFFFFF;

  struct XCustomElement {
    BOOL FromTag(const CString& strText);
    void ToTag(CString& strOut) const;

    UINT m_uiID = 0;
    CString m_strText;
    int m_nImage = -1;
  };

  struct XCustomPanel {
    BOOL FromTag(const CString& strText);
    void ToTag(CString& strOut) const;

    UINT m_uiID = 0;
    int m_nKey = 0;
    CString m_strText;
    int m_nIndex = -1;
    UINT m_uiOriginal = kNoPanelKey;
    std::vector<XCustomElement> m_arElements;
  };

  struct XCustomCategory {
    BOOL FromTag(const CString& strText);
    void ToTag(CString& strOut) const;

    UINT m_uiContext = 0;
    int m_nKey = 0;
    CString m_strText;
    std::vector<XCustomPanel> m_arPanels;
  };

  struct XDataCategory {
    BOOL FromTag(const CString& strText);
    void ToTag(CString& strOut) const;

    std::vector<int> m_arHidden;
    std::map<int, int> m_mapIndex;
    std::map<int, CString> m_mapNames;
    std::vector<XCustomCategory> m_arCustom;
  };

  struct XDataPanel {
    BOOL FromTag(const CString& strText);
    void ToTag(CString& strOut) const;

    std::vector<UINT> m_arHidden;
    std::map<UINT, int> m_mapIndex;
    std::map<UINT, CString> m_mapNames;
    std::map<UINT, XCustomPanel> m_mapCustom;
  };

  // FALSE, with nothing read, for text without the root item or its header.
  BOOL FromTag(const CString& strText) override;
  // Appends the whole document.
  void ToTag(CString& strOut) const override;

  XDataCategory m_Category;
  XDataPanel m_Panel;
};
