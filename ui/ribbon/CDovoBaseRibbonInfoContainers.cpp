/*
 * Turns the containers of a ribbon description (toolbar, panels, categories, contexts) into tagged
 * text and back. Reading works on a local copy of the tags and takes nested blocks out before the
 * container's own values, because nested parts use the same tag names, such as NAME, KEYS and ID.
 * Every FromTag here returns TRUE, so an absent tag is no failure. Writing starts with
 * XBase::ToTag and then adds the values, and the main and backstage categories may write nothing
 * at all.
 */
#include "ui/ribbon/CDovoBaseRibbonInfoContainers.h"

#include "ui/ribbon/RibbonInfoItems.h"

using namespace ribboninfo;

namespace {

// Numbers joined by ";"; blank pieces are skipped and a piece with no number
// reads 0.
std::vector<int> ParseCollapseOrder(const CString& text) {
  std::vector<int> order;
  CStringArray pieces;
  // Empty text ends here with an empty list. Otherwise "3;;1" gives 3 and 1, and "x;2" gives 0 and
  // 2.
  if (text.IsEmpty() || !CDovoTagManager::ParseString(text, L";", pieces, TRUE, FALSE)) return order;
  for (INT_PTR i = 0; i < pieces.GetSize(); ++i) order.push_back(_wtoi(pieces[i]));
  return order;
}

// The inverse of ParseCollapseOrder: 3, 1, 2 becomes "3;1;2", and an empty list becomes an empty
// string.
CString FormatCollapseOrder(const std::vector<int>& order) {
  CString text;
  for (const int number : order) {
    // The separator goes in front of every number but the first, so the text never starts or ends
    // with one.
    if (!text.IsEmpty()) text += L";";
    CString piece;
    piece.Format(L"%d", number);
    text += piece;
  }
  return text;
}

}  // namespace

BOOL CDovoBaseRibbonInfo::XQAT::FromTag(const CDovoTagManager& text) {
  CDovoTagManager tags(text);
  CString content;
  // ITEM blocks are searched for in the whole text, without first opening the ITEMS block that
  // ToTag wraps around them. Each pass takes one block out, which is what ends the loop.
  while (tags.ExcludeTag(L"ITEM", content)) {
    XQATItem item;
    CDovoTagManager itemTags(content);
    CString id;
    // Whether it shows is read only for an item that names a command.
    if (itemTags.ExcludeTag(L"ID", id) && item.m_ID.FromTag(id)) itemTags.ReadBool(L"VISIBLE", item.m_bVisible);
    // Added even when no command was read, so the items keep their number and order. Such an item
    // keeps m_bVisible at TRUE.
    m_arItems.push_back(item);
  }
  tags.ReadBool(L"QAT_TOP", m_bOnTop);
  return TRUE;
}

void CDovoBaseRibbonInfo::XQAT::ToTag(CString& strOut) const {
  XBase::ToTag(strOut);
  WriteBool(strOut, L"QAT_TOP", m_bOnTop, TRUE);
  CString items;
  // Every item is written, one without a command too, and whether it shows
  // only for an item that names a command, as the reader takes them.
  for (const XQATItem& item : m_arItems) {
    CString content;
    WriteId(content, L"ID", item.m_ID);
    if (!item.m_ID.IsEmpty()) WriteBool(content, L"VISIBLE", item.m_bVisible, TRUE);
    CDovoTagManager::AppendTag(items, L"ITEM", content, TRUE);
  }
  CDovoTagManager::AppendTag(strOut, L"ITEMS", items);
}

BOOL CDovoBaseRibbonInfo::XPanel::FromTag(const CDovoTagManager& text) {
  CDovoTagManager tags(text);
  // Elements and the launch button are read ahead of the panel's own values. Both can carry a KEYS
  // tag, and a panel without key tips could otherwise pick up one of theirs.
  ReadElements(tags, L"ELEMENTS", m_arElements);
  CDovoTagManager launch;
  if (tags.ExcludeTag(L"BUTTON_LAUNCH", launch)) m_btnLaunch.FromTag(launch);
  tags.ReadBool(L"JUSTIFY_COLUMNS", m_bJustifyColumns);
  tags.ReadBool(L"CENTER_COLUMN_VERT", m_bCenterColumnVert);
  tags.ReadInt(L"COLLAPSE_MODE", m_nCollapseMode);
  tags.ReadInt(L"INDEX", m_nIndex);
  tags.ReadEntityString(L"NAME", m_strName);
  tags.ReadEntityString(L"KEYS", m_strKeys);
  return TRUE;
}

void CDovoBaseRibbonInfo::XPanel::ToTag(CString& strOut) const {
  XBase::ToTag(strOut);
  WriteText(strOut, L"NAME", m_strName);
  WriteText(strOut, L"KEYS", m_strKeys);
  // The last argument of these WriteInt and WriteBool calls repeats the field's initial value in
  // the header. Keep the two in step when changing either.
  WriteInt(strOut, L"INDEX", m_nIndex, -1);
  WriteBool(strOut, L"JUSTIFY_COLUMNS", m_bJustifyColumns, FALSE);
  WriteBool(strOut, L"CENTER_COLUMN_VERT", m_bCenterColumnVert, FALSE);
  WriteInt(strOut, L"COLLAPSE_MODE", m_nCollapseMode, 0);
  // Built in a string of its own because the button may write nothing: without a command, launch
  // stays empty.
  CString launch;
  m_btnLaunch.ToTag(launch);
  CDovoTagManager::AppendTag(strOut, L"BUTTON_LAUNCH", launch);
  WriteElements(strOut, L"ELEMENTS", m_arElements);
}

BOOL CDovoBaseRibbonInfo::XCategory::FromTag(const CDovoTagManager& text) {
  CDovoTagManager tags(text);
  // Panels must go first. A panel has NAME, KEYS and ELEMENTS tags too, so reading the category's
  // elements earlier could take those of its first panel.
  ReadList(tags, L"PANELS", L"PANEL", m_arPanels);
  ReadElements(tags, L"ELEMENTS", m_arElements);
  tags.ReadEntityString(L"NAME", m_strName);
  tags.ReadEntityString(L"KEYS", m_strKeys);
  ReadImage(tags, L"IMAGE_SMALL", m_SmallImages);
  ReadImage(tags, L"IMAGE_LARGE", m_LargeImages);
  CString order;
  if (tags.ReadString(L"COLLAPSE_ORDER", order)) {
    // Numbers are added to those already held, as with panels of a list read twice, so FromTag
    // expects a freshly made category.
    for (const int number : ParseCollapseOrder(order)) m_arCollapseOrder.push_back(number);
  }
  return TRUE;
}

void CDovoBaseRibbonInfo::XCategory::ToTag(CString& strOut) const {
  XBase::ToTag(strOut);
  WriteText(strOut, L"NAME", m_strName);
  WriteText(strOut, L"KEYS", m_strKeys);
  WriteImage(strOut, L"IMAGE_SMALL", m_SmallImages);
  WriteImage(strOut, L"IMAGE_LARGE", m_LargeImages);
  WriteList(strOut, L"PANELS", L"PANEL", m_arPanels);
  WriteElements(strOut, L"ELEMENTS", m_arElements);
  WriteRaw(strOut, L"COLLAPSE_ORDER", FormatCollapseOrder(m_arCollapseOrder));
}

BOOL CDovoBaseRibbonInfo::XCategoryMain::FromTag(const CDovoTagManager& text) {
  CDovoTagManager tags(text);
  // Menu elements go first, since their text may hold tags that the menu reads for itself.
  ReadElements(tags, L"ELEMENTS", m_arElements);
  CString block;
  if (tags.ExcludeTag(L"RECENT_FILE_LIST", block)) {
    // The recent list and the search command both use ENABLE, LABEL and WIDTH. Each block gets a
    // tag manager of its own so that neither reads the other's values.
    CDovoTagManager recent(block);
    recent.ReadBool(L"ENABLE", m_bRecentListEnable);
    recent.ReadEntityString(L"LABEL", m_strRecentListLabel);
    recent.ReadInt(L"WIDTH", m_nRecentListWidth);
    recent.ReadBool(L"SHOW_PINS", m_bRecentListShowPins);
  }
  if (tags.ExcludeTag(L"SEARCH_COMMAND", block)) {
    CDovoTagManager search(block);
    search.ReadBool(L"ENABLE", m_bSearchEnable);
    search.ReadEntityString(L"LABEL", m_strSearchLabel);
    search.ReadEntityString(L"KEYS", m_strSearchKeys);
    search.ReadInt(L"WIDTH", m_nSearchWidth);
  }
  tags.ReadEntityString(L"NAME", m_strName);
  ReadImage(tags, L"IMAGE_SMALL", m_SmallImages);
  ReadImage(tags, L"IMAGE_LARGE", m_LargeImages);
  return TRUE;
}

void CDovoBaseRibbonInfo::XCategoryMain::ToTag(CString& strOut) const {
  // Returning before XBase::ToTag leaves strOut as it was, without even a type name. A name,
  // images or search settings alone do not cause the menu to be written.
  if (m_arElements.empty() && !m_bRecentListEnable) return;
  XBase::ToTag(strOut);
  WriteText(strOut, L"NAME", m_strName);
  WriteImage(strOut, L"IMAGE_SMALL", m_SmallImages);
  WriteImage(strOut, L"IMAGE_LARGE", m_LargeImages);
  WriteElements(strOut, L"ELEMENTS", m_arElements);
  // Collected apart from strOut so that the shared names ENABLE, LABEL and WIDTH end up inside
  // their own block, where FromTag looks for them.
  CString recent;
  WriteBool(recent, L"ENABLE", m_bRecentListEnable, FALSE);
  WriteText(recent, L"LABEL", m_strRecentListLabel);
  WriteInt(recent, L"WIDTH", m_nRecentListWidth, 300);
  WriteBool(recent, L"SHOW_PINS", m_bRecentListShowPins, FALSE);
  CDovoTagManager::AppendTag(strOut, L"RECENT_FILE_LIST", recent);
  CString search;
  WriteBool(search, L"ENABLE", m_bSearchEnable, FALSE);
  WriteText(search, L"LABEL", m_strSearchLabel);
  WriteText(search, L"KEYS", m_strSearchKeys);
  WriteInt(search, L"WIDTH", m_nSearchWidth, 0);
  CDovoTagManager::AppendTag(strOut, L"SEARCH_COMMAND", search);
}

BOOL CDovoBaseRibbonInfo::XCategoryBackstage::FromTag(const CDovoTagManager& text) {
  CDovoTagManager tags(text);
  ReadElements(tags, L"ELEMENTS", m_arElements);
  tags.ReadEntityString(L"NAME", m_strName);
  ReadImage(tags, L"IMAGE_SMALL", m_SmallImages);
  return TRUE;
}

void CDovoBaseRibbonInfo::XCategoryBackstage::ToTag(CString& strOut) const {
  // As in the main category, this test has to come before XBase::ToTag, so that a backstage
  // without elements adds nothing to strOut.
  if (m_arElements.empty()) return;
  XBase::ToTag(strOut);
  WriteText(strOut, L"NAME", m_strName);
  WriteImage(strOut, L"IMAGE_SMALL", m_SmallImages);
  WriteElements(strOut, L"ELEMENTS", m_arElements);
}

BOOL CDovoBaseRibbonInfo::XContext::FromTag(const CDovoTagManager& text) {
  CDovoTagManager tags(text);
  // Categories are taken first because the elements inside them have ID and TEXT tags as well. A
  // context without a caption could otherwise take the text of a nested button.
  ReadList(tags, L"CATEGORIES", L"CATEGORY", m_arCategories);
  ReadId(tags, L"ID", m_ID);
  tags.ReadEntityString(L"TEXT", m_strText);
  tags.ReadInt(L"COLOR", m_Color);
  return TRUE;
}

void CDovoBaseRibbonInfo::XContext::ToTag(CString& strOut) const {
  XBase::ToTag(strOut);
  WriteId(strOut, L"ID", m_ID);
  WriteText(strOut, L"TEXT", m_strText);
  WriteInt(strOut, L"COLOR", m_Color, 0);
  WriteList(strOut, L"CATEGORIES", L"CATEGORY", m_arCategories);
}
