/*
 * Reads and writes the parts shared by ribbon documents as tagged text items. An element is made
 * by the caller's factory from its name and then reads its own items from the same text;
 * identifiers and images are stored as name and number items.
 */
#include "ui/ribbon/CDovoBaseInfo.h"

#include "ui/foundation/CDovoTagManager.h"

CDovoBaseInfo::CDovoBaseInfo(UINT uiVersion, DWORD dwParts) : m_uiVersion(uiVersion), m_dwParts(dwParts) {}

CDovoBaseInfo::~CDovoBaseInfo() = default;

CDovoBaseInfo::XBase::XBase(const CString& strElementName) : m_strElementName(strElementName) {}

CDovoBaseInfo::XBase::~XBase() = default;

void CDovoBaseInfo::XBase::ToTag(CString& strOut) const {
  CDovoTagManager::AppendItem(strOut, CDovoTagManager::WriteItem(L"ELEMENT_NAME", m_strElementName));
}

std::unique_ptr<CDovoBaseInfo::XBase> CDovoBaseInfo::XBase::CreateFromTag(const CDovoTagManager& text,
                                                                          Factory factory) {
  CDovoTagManager tags(text);
  CString name;
  if (!tags.ReadString(L"ELEMENT_NAME", name) || name.IsEmpty()) return nullptr;
  std::unique_ptr<XBase> element = factory(name);
  // The result of FromTag is not passed on, so an element whose items could not be read is still
  // returned.
  if (element != nullptr) element->FromTag(text);
  return element;
}

BOOL CDovoBaseInfo::XID::FromTag(const CString& strText) {
  CDovoTagManager tags(strText);
  // Both reads run before the test, so a name that is found does not keep the number from being
  // read.
  const BOOL hasName = tags.ReadString(L"NAME", m_Name);
  const BOOL hasValue = tags.ReadUInt(L"VALUE", m_Value);
  return hasName || hasValue;
}

void CDovoBaseInfo::XID::ToTag(CString& strOut) const {
  CDovoTagManager::AppendItem(strOut, CDovoTagManager::WriteItem(L"NAME", m_Name));
  CDovoTagManager::AppendItem(strOut, CDovoTagManager::WriteItem(L"VALUE", CDovoTagManager::WriteUInt(m_Value, 0)));
}

BOOL CDovoBaseInfo::XImage::FromTag(const CString& strText) {
  if (!m_ID.FromTag(strText)) {
    m_ID.m_Name = strText;
    m_ID.m_Name.Trim();
  }
  return TRUE;
}

void CDovoBaseInfo::XImage::ToTag(CString& strOut) const {
  if (m_Image.GetImageWell() != nullptr) m_ID.ToTag(strOut);
}
