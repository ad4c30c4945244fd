/*
 * Declares the containers that give a ribbon description its shape: a context owns categories, a
 * category owns panels, and panels and categories own elements. Ownership runs strictly downwards
 * through unique_ptr, so dropping a container drops everything below it, and nothing here points
 * back to a parent. The initial values are the ones that apply when a tag is absent from the text,
 * and ToTag passes the same values as defaults.
 */
#pragma once
#include <afxwin.h>

#include <memory>
#include <vector>

#include "ui/ribbon/CDovoBaseRibbonInfoButtons.h"

// The quick access toolbar's commands, held by value.
class CDovoBaseRibbonInfo::XQAT : public CDovoBaseInfo::XBase {
 public:
  // An item with an empty id keeps its place in the list, but its visibility is neither written
  // nor read.
  struct XQATItem {
    XID m_ID;
    BOOL m_bVisible = TRUE;
  };

  XQAT() : XBase(L"QAT") {}
  BOOL FromTag(const CDovoTagManager& text) override;
  void ToTag(CString& strOut) const override;

  std::vector<XQATItem> m_arItems;
  BOOL m_bOnTop = TRUE;
};

class CDovoBaseRibbonInfo::XPanel : public CDovoBaseInfo::XBase {
 public:
  XPanel() : XBase(L"Panel") {}
  BOOL FromTag(const CDovoTagManager& text) override;
  void ToTag(CString& strOut) const override;

  CString m_strName;
  CString m_strKeys;
  // -1 stands for no index given, since 0 would be a valid one.
  int m_nIndex = -1;
  BOOL m_bJustifyColumns = FALSE;
  BOOL m_bCenterColumnVert = FALSE;
  int m_nCollapseMode = 0;
  // Held by value, so a panel has this object even when it shows no launch button. A command id of
  // 0 marks that case.
  XElementButtonLaunch m_btnLaunch;
  CDovoRibbonInfoElements m_arElements;
};

// A tab: its panels, and elements outside them.
class CDovoBaseRibbonInfo::XCategory : public CDovoBaseInfo::XBase {
 public:
  XCategory() : XBase(L"Category") {}
  BOOL FromTag(const CDovoTagManager& text) override;
  void ToTag(CString& strOut) const override;

  CString m_strName;
  CString m_strKeys;
  XImage m_SmallImages;
  XImage m_LargeImages;
  // The unique_ptr entries make a category movable but not copyable. The same goes for any
  // container here that owns elements.
  std::vector<std::unique_ptr<XPanel>> m_arPanels;
  CDovoRibbonInfoElements m_arElements;
  // Kept in the order read, duplicates included, and stored in the text as one string with ";"
  // between the numbers.
  std::vector<int> m_arCollapseOrder;
};

// The application menu: written only when it has elements or a recent file
// list.
class CDovoBaseRibbonInfo::XCategoryMain : public CDovoBaseInfo::XBase {
 public:
  XCategoryMain() : XBase(L"Category_Main") {}
  BOOL FromTag(const CDovoTagManager& text) override;
  void ToTag(CString& strOut) const override;

  CString m_strName;
  XImage m_SmallImages;
  XImage m_LargeImages;
  CDovoRibbonInfoElements m_arElements;
  BOOL m_bRecentListEnable = FALSE;
  CString m_strRecentListLabel;
  // In force until a WIDTH is read from the RECENT_FILE_LIST block. XCategoryMain::ToTag names 300
  // as well, so both places must change together.
  int m_nRecentListWidth = 300;
  BOOL m_bRecentListShowPins = FALSE;
  BOOL m_bSearchEnable = FALSE;
  CString m_strSearchLabel;
  CString m_strSearchKeys;
  int m_nSearchWidth = 0;
};

// The backstage: written only when it has elements.
class CDovoBaseRibbonInfo::XCategoryBackstage : public CDovoBaseInfo::XBase {
 public:
  XCategoryBackstage() : XBase(L"Category_Backstage") {}
  BOOL FromTag(const CDovoTagManager& text) override;
  void ToTag(CString& strOut) const override;

  CString m_strName;
  XImage m_SmallImages;
  CDovoRibbonInfoElements m_arElements;
};

// A set of contextual categories under one caption.
class CDovoBaseRibbonInfo::XContext : public CDovoBaseInfo::XBase {
 public:
  XContext() : XBase(L"Context") {}
  BOOL FromTag(const CDovoTagManager& text) override;
  void ToTag(CString& strOut) const override;

  XID m_ID;
  CString m_strText;
  // A plain int, as ReadInt and WriteInt handle it.
  int m_Color = 0;
  std::vector<std::unique_ptr<XCategory>> m_arCategories;
};
