#include "ui/ribbon/CDovoRibbonCustomizationInfo.h"
#include "ui/ribbon/RibbonCustomizationTags.h"

using namespace ribbon_customization_tags;

BOOL CDovoRibbonCustomizationInfo::XCustomElement::FromTag(const CString& strText) {
  CDovoTagManager items(strText);
  ReadNumber(items, L"ID", m_uiID);
  items.ReadEntityString(L"TEXT", m_strText);
  ReadNumber(items, L"IMAGE", m_nImage);
  return TRUE;
}

// A record is written even when all its items hold their defaults, so that
// lists keep their length and a panel entry its panel.
void CDovoRibbonCustomizationInfo::XCustomElement::ToTag(CString& strOut) const {
  CString items;
  AppendUInt(items, L"ID", m_uiID, 0);
  AppendText(items, L"TEXT", m_strText);
  AppendInt(items, L"IMAGE", m_nImage, -1);
  CDovoTagManager::AppendTag(strOut, L"ELEMENT", items, TRUE);
}

// The elements go first: their ID and TEXT items would otherwise be taken for the panel's.
BOOL CDovoRibbonCustomizationInfo::XCustomPanel::FromTag(const CString& strText) {
  CDovoTagManager items(strText);
  CString elements;
  if (items.ExcludeTag(L"ELEMENTS", elements)) {
    ForEachItem(elements, L"ELEMENT", [this](const CString& text) {
      m_arElements.emplace_back();
      m_arElements.back().FromTag(text);
    });
  }
  ReadNumber(items, L"ID", m_uiID);
  ReadNumber(items, L"KEY", m_nKey);
  items.ReadEntityString(L"TEXT", m_strText);
  ReadNumber(items, L"INDEX", m_nIndex);
  ReadNumber(items, L"ORIGINAL", m_uiOriginal);
  return TRUE;
}

void CDovoRibbonCustomizationInfo::XCustomPanel::ToTag(CString& strOut) const {
  CString items;
  AppendUInt(items, L"ID", m_uiID, 0);
  AppendInt(items, L"KEY", m_nKey, 0);
  AppendText(items, L"TEXT", m_strText);
  AppendInt(items, L"INDEX", m_nIndex, -1);
  AppendUInt(items, L"ORIGINAL", m_uiOriginal, kNoPanelKey);
  CString elements;
  for (const XCustomElement& element : m_arElements) element.ToTag(elements);
  CDovoTagManager::AppendTag(items, L"ELEMENTS", elements);
  CDovoTagManager::AppendTag(strOut, L"PANEL", items, TRUE);
}

// The panels go first: their KEY and TEXT items would otherwise be taken for the category's.
BOOL CDovoRibbonCustomizationInfo::XCustomCategory::FromTag(const CString& strText) {
  CDovoTagManager items(strText);
  CString panels;
  if (items.ExcludeTag(L"PANELS", panels)) {
    ForEachItem(panels, L"PANEL", [this](const CString& text) {
      m_arPanels.emplace_back();
      m_arPanels.back().FromTag(text);
    });
  }
  ReadNumber(items, L"CONTEXT", m_uiContext);
  ReadNumber(items, L"KEY", m_nKey);
  items.ReadEntityString(L"TEXT", m_strText);
  return TRUE;
}

void CDovoRibbonCustomizationInfo::XCustomCategory::ToTag(CString& strOut) const {
  CString items;
  AppendUInt(items, L"CONTEXT", m_uiContext, 0);
  AppendInt(items, L"KEY", m_nKey, 0);
  AppendText(items, L"TEXT", m_strText);
  CString panels;
  for (const XCustomPanel& panel : m_arPanels) panel.ToTag(panels);
  CDovoTagManager::AppendTag(items, L"PANELS", panels);
  CDovoTagManager::AppendTag(strOut, L"CATEGORY", items, TRUE);
}
