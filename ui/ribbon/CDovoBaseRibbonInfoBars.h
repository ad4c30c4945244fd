/*
 * Holds the ribbon bar and status bar parts of a description as plain data that reads itself from
 * tagged text and writes itself back. Both are built from the categories, contexts, images and
 * elements declared further down the include chain, and those types must be complete here because
 * several are held by value.
 */
#pragma once
#include <afxwin.h>

#include <memory>
#include <vector>

#include "ui/ribbon/CDovoBaseRibbonInfoContainers.h"

// The ribbon bar's part of a description.
class CDovoBaseRibbonInfo::XRibbonBar : public CDovoBaseInfo::XBase {
 public:
  XRibbonBar() : XBase(L"RibbonBar") {}
  BOOL FromTag(const CDovoTagManager& text) override;
  void ToTag(CString& strOut) const override;

  BOOL m_bToolTip = TRUE;
  BOOL m_bToolTipDescr = TRUE;
  BOOL m_bKeyTips = TRUE;
  BOOL m_bPrintPreview = TRUE;
  BOOL m_bDrawUsingFont = FALSE;
  XImage m_Images;
  // Null stands for a bar without this button, and the main and backstage categories are optional
  // in the same way. The QAT and the tab elements are held by value, so they exist even when
  // empty.
  std::unique_ptr<XElementButtonMain> m_btnMain;
  std::unique_ptr<XCategoryMain> m_MainCategory;
  XQAT m_QAT;
  XElementGroup m_TabElements;
  std::vector<std::unique_ptr<XCategory>> m_arCategories;
  std::vector<std::unique_ptr<XContext>> m_arContexts;
  BOOL m_bHelpEnable = FALSE;
  CString m_strTooltipPrompt;
  BOOL m_bBackstageMode = FALSE;
  std::unique_ptr<XCategoryBackstage> m_BackstageCategory;
};

// The status bar's part: two lists of elements, each entry with its label
// and whether it shows.
class CDovoBaseRibbonInfo::XStatusBar : public CDovoBaseInfo::XBase {
 public:
  // Entry i of the labels and of the visibility flags belongs to element i, so the three vectors
  // have to grow and shrink together.
  struct XElementList {
    BOOL FromTag(const CDovoTagManager& text);
    void ToTag(CString& strOut) const;

    CDovoRibbonInfoElements m_arElements;
    std::vector<CString> m_arLabels;
    std::vector<BOOL> m_arVisible;
  };

  XStatusBar() : XBase(L"StatusBar") {}
  BOOL FromTag(const CDovoTagManager& text) override;
  void ToTag(CString& strOut) const override;

  XElementList m_Elements;
  XElementList m_ExElements;
  XImage m_Images;
};
