/*
 * Reads and writes the button kinds that differ from a plain button. On reading, a kind takes its
 * own tags first and then leaves the shared ones to XElementButton::FromTag; on writing, the
 * shared part goes first and the kind's own tags follow. The tag names must agree in both
 * directions, or a value is lost between writing and reading.
 */
#include "ui/ribbon/CDovoBaseRibbonInfoButtons.h"

#include "ui/ribbon/RibbonInfoItems.h"

using namespace ribboninfo;

BOOL CDovoBaseRibbonInfo::XElementButtonHyperlink::FromTag(const CDovoTagManager& text) {
  OwnItems own(text);
  // ReadString pairs with WriteRaw in ToTag. Moving only one of the two to the entity calls could
  // change a link that holds an ampersand.
  own.Tags().ReadString(L"LINK", m_strLink);
  return XElementButton::FromTag(own.Rest());
}

void CDovoBaseRibbonInfo::XElementButtonHyperlink::ToTag(CString& strOut) const {
  XElementButton::ToTag(strOut);
  WriteRaw(strOut, L"LINK", m_strLink);
}

void CDovoBaseRibbonInfo::XElementButtonLaunch::ToTag(CString& strOut) const {
  // An id value of 0 means no command. Then strOut stays untouched, even if a tooltip or key tip
  // is set, and XPanel::ToTag is left with an empty launch text.
  if (m_ID.m_Value != 0) XElementButton::ToTag(strOut);
}

BOOL CDovoBaseRibbonInfo::XElementButtonMain::FromTag(const CDovoTagManager& text) {
  OwnItems own(text);
  ReadImage(own.Tags(), L"IMAGE", m_Image);
  ReadImage(own.Tags(), L"IMAGE_SCENIC", m_ImageScenic);
  return XElementButton::FromTag(own.Rest());
}

void CDovoBaseRibbonInfo::XElementButtonMain::ToTag(CString& strOut) const {
  XElementButton::ToTag(strOut);
  WriteImage(strOut, L"IMAGE", m_Image);
  WriteImage(strOut, L"IMAGE_SCENIC", m_ImageScenic);
}

BOOL CDovoBaseRibbonInfo::XElementButtonCommand::FromTag(const CDovoTagManager& text) {
  // The temporary lives until the end of this statement, which is long enough for the read. The
  // base then gets the full text, MENU_MODE included, a tag it does not look for.
  OwnItems(text).Tags().ReadBool(L"MENU_MODE", m_bIsMenuMode);
  return XElementButton::FromTag(text);
}

void CDovoBaseRibbonInfo::XElementButtonCommand::ToTag(CString& strOut) const {
  XElementButton::ToTag(strOut);
  WriteBool(strOut, L"MENU_MODE", m_bIsMenuMode, FALSE);
}

BOOL CDovoBaseRibbonInfo::XElementStatusPane::FromTag(const CDovoTagManager& text) {
  OwnItems own(text);
  CDovoTagManager& tags = own.Tags();
  tags.ReadEntityString(L"ALMOST_LARGE_TEXT", m_strAlmostLargeText);
  tags.ReadBool(L"STATIC", m_bIsStatic);
  tags.ReadInt(L"TEXT_ALIGN", m_nTextAlign);
  return XElementButton::FromTag(own.Rest());
}

void CDovoBaseRibbonInfo::XElementStatusPane::ToTag(CString& strOut) const {
  XElementButton::ToTag(strOut);
  WriteText(strOut, L"ALMOST_LARGE_TEXT", m_strAlmostLargeText);
  WriteBool(strOut, L"STATIC", m_bIsStatic, TRUE);
  WriteInt(strOut, L"TEXT_ALIGN", m_nTextAlign, 0);
}
