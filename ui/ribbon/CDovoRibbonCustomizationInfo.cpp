/*
 * Handles the outer layer of the customization document: a root item with a header of two version
 * numbers, then a category part and a panel part. The parts convert their own contents, and this
 * layer wraps and unwraps their text.
 */
#include "ui/ribbon/CDovoRibbonCustomizationInfo.h"

#include "ui/foundation/CDovoTagManager.h"
#include "ui/ribbon/RibbonCustomizationTags.h"

using ribbon_customization_tags::ReadNumber;

BOOL CDovoRibbonCustomizationInfo::FromTag(const CString& strText) {
  CDovoTagManager document(strText);
  CString root;
  if (!document.ExcludeTag(L"DOVO_RIBBON_CUSTOMIZATION", root)) return FALSE;
  CDovoTagManager parts(root);
  CString header;
  if (!parts.ExcludeTag(L"HEADER", header)) return FALSE;

  CDovoTagManager headerItems(header);
  // The results are not checked: a header without these items is still accepted.
  ReadNumber(headerItems, L"VERSION", m_uiVersion);
  ReadNumber(headerItems, L"VERSION_STAMP", m_uiVersionStamp);
  CString part;
  // A missing part is no error. Its lists and maps are then simply not filled, and the result is
  // still TRUE.
  if (parts.ExcludeTag(L"DATA_CATEGORY", part)) m_Category.FromTag(part);
  if (parts.ExcludeTag(L"DATA_PANEL", part)) m_Panel.FromTag(part);
  return TRUE;
}

void CDovoRibbonCustomizationInfo::ToTag(CString& strOut) const {
  CString header;
  CDovoTagManager::AppendItem(header,
                              CDovoTagManager::WriteItem(L"VERSION", CDovoTagManager::WriteUInt(m_uiVersion, 0)));
  CDovoTagManager::AppendItem(
      header, CDovoTagManager::WriteItem(L"VERSION_STAMP", CDovoTagManager::WriteUInt(m_uiVersionStamp, 0)));
  CString categoryPart;
  m_Category.ToTag(categoryPart);
  CString panelPart;
  m_Panel.ToTag(panelPart);

  CString root;
  CDovoTagManager::AppendTag(root, L"HEADER", header);
  CDovoTagManager::AppendTag(root, L"DATA_CATEGORY", categoryPart);
  CDovoTagManager::AppendTag(root, L"DATA_PANEL", panelPart);
  CDovoTagManager::AppendTag(strOut, L"DOVO_RIBBON_CUSTOMIZATION", root);
}
