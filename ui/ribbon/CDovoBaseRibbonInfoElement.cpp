/*
 * Reads and writes the parts shared by the ribbon elements, along with separators, groups and
 * plain buttons. XElementButton extends XElement by calling it: on reading it takes the sub-items
 * and its own values first, and on writing it lets XElement go first. Separators and groups go
 * straight to XBase and skip the shared values. Sub-items make the data a tree, so reading or
 * writing one button can run through the elements below it.
 */
#include "ui/ribbon/CDovoBaseRibbonInfoElement.h"

#include "ui/ribbon/RibbonInfoItems.h"

using namespace ribboninfo;

BOOL CDovoBaseRibbonInfo::XElement::FromTag(const CDovoTagManager& text) {
  CDovoTagManager tags(text);
  // The id is taken before the texts, as its block has tags of its own inside.
  ReadId(tags, L"ID", m_ID);
  tags.ReadEntityString(L"TEXT", m_strText);
  tags.ReadEntityString(L"TOOLTIP", m_strToolTip);
  tags.ReadEntityString(L"DESCRIPTION", m_strDescription);
  tags.ReadEntityString(L"KEYS", m_strKeys);
  tags.ReadEntityString(L"KEYS_MENU", m_strMenuKeys);
  tags.ReadBool(L"PALETTE_TOP", m_bIsOnPaletteTop);
  tags.ReadBool(L"ALWAYS_LARGE", m_bIsAlwaysLarge);
  return TRUE;
}

void CDovoBaseRibbonInfo::XElement::ToTag(CString& strOut) const {
  XBase::ToTag(strOut);
  WriteId(strOut, L"ID", m_ID);
  WriteText(strOut, L"TEXT", m_strText);
  WriteText(strOut, L"TOOLTIP", m_strToolTip);
  WriteText(strOut, L"DESCRIPTION", m_strDescription);
  WriteText(strOut, L"KEYS", m_strKeys);
  WriteText(strOut, L"KEYS_MENU", m_strMenuKeys);
  WriteBool(strOut, L"PALETTE_TOP", m_bIsOnPaletteTop, FALSE);
  WriteBool(strOut, L"ALWAYS_LARGE", m_bIsAlwaysLarge, FALSE);
}

BOOL CDovoBaseRibbonInfo::XElementSeparator::FromTag(const CDovoTagManager& text) {
  // The text is const, so the read runs on a temporary copy. XElement::FromTag is not called,
  // which leaves command and texts at their initial values.
  CDovoTagManager(text).ReadBool(L"HORIZ", m_bIsHoriz);
  return TRUE;
}

void CDovoBaseRibbonInfo::XElementSeparator::ToTag(CString& strOut) const {
  // Goes to XBase rather than XElement, so an id or text set on a separator is not written.
  XBase::ToTag(strOut);
  WriteBool(strOut, L"HORIZ", m_bIsHoriz, FALSE);
}

BOOL CDovoBaseRibbonInfo::XElementGroup::FromTag(const CDovoTagManager& text) {
  CDovoTagManager tags(text);
  // The nested elements come first, since one of them may have an IMAGE tag too, as the main
  // button does.
  ReadElements(tags, L"ELEMENTS", m_arButtons);
  ReadImage(tags, L"IMAGE", m_Images);
  return TRUE;
}

void CDovoBaseRibbonInfo::XElementGroup::ToTag(CString& strOut) const {
  XBase::ToTag(strOut);
  WriteImage(strOut, L"IMAGE", m_Images);
  WriteElements(strOut, L"ELEMENTS", m_arButtons);
}

BOOL CDovoBaseRibbonInfo::XElementButton::FromTag(const CDovoTagManager& text) {
  CDovoTagManager tags(text);
  // Sub-items must be read first. They are written with the same tag names, so a button without
  // INDEX_SMALL could otherwise take the index of its first sub-item.
  ReadElements(tags, L"ELEMENTS", m_arSubItems);
  tags.ReadInt(L"INDEX_SMALL", m_nSmallImageIndex);
  tags.ReadInt(L"INDEX_LARGE", m_nLargeImageIndex);
  tags.ReadBool(L"DEFAULT_COMMAND", m_bIsDefaultCommand);
  tags.ReadBool(L"ALWAYS_DESCRIPTION", m_bIsAlwaysShowDescription);
  int type = 0;
  tags.ReadInt(L"QAT_TYPE", type);
  // Goes through a local and ClampChoice, so the raw number from the text is not stored directly.
  // Without the tag, the 0 set above is used.
  m_QATType = ClampChoice(type, 2);
  // Passes on tags and not text: the sub-items have already been read from it, so XElement finds
  // the button's own ID, TEXT and KEYS rather than a nested one's.
  return XElement::FromTag(tags);
}

void CDovoBaseRibbonInfo::XElementButton::ToTag(CString& strOut) const {
  XElement::ToTag(strOut);
  // -1 means no image, since 0 is a usable index. It is the initial value in the header as well.
  WriteInt(strOut, L"INDEX_SMALL", m_nSmallImageIndex, -1);
  WriteInt(strOut, L"INDEX_LARGE", m_nLargeImageIndex, -1);
  WriteBool(strOut, L"DEFAULT_COMMAND", m_bIsDefaultCommand, TRUE);
  // Only a plain button shows it; the other kinds keep what they read.
  if (GetElementName() == L"Button") WriteBool(strOut, L"ALWAYS_DESCRIPTION", m_bIsAlwaysShowDescription, FALSE);
  WriteInt(strOut, L"QAT_TYPE", m_QATType, 0);
  WriteElements(strOut, L"ELEMENTS", m_arSubItems);
}
