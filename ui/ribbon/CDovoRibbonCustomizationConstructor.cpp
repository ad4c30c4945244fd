/*
 * Copies a stored customization document into live customization data, from the whole down to
 * single elements. Construct takes the version and then passes the category part and the panel
 * part on. Both parts end in ConstructPanel, which fills a panel inside a custom category and a
 * panel added to a designed category alike.
 */
#include "ui/ribbon/CDovoRibbonCustomizationConstructor.h"

#include "ui/ribbon/CDovoRibbonCustomizationData.h"

void CDovoRibbonCustomizationConstructor::Construct(CDovoRibbonCustomizationData& data) const {
  data.m_nVersion = static_cast<int>(m_Info.m_uiVersionStamp);
  ConstructCategories(data, m_Info.m_Category);
  ConstructPanels(data, m_Info.m_Panel);
}

void CDovoRibbonCustomizationConstructor::ConstructCategories(
    CDovoRibbonCustomizationData& data, const CDovoRibbonCustomizationInfo::XDataCategory& info) const {
  // The hidden list is replaced, but insert keeps an entry whose key is already there and the
  // custom categories are appended. Data that is not empty would therefore end up as a mixture of
  // old and new.
  data.m_arHiddenCategories = info.m_arHidden;
  data.m_mapCategoryOrder.insert(info.m_mapIndex.begin(), info.m_mapIndex.end());
  data.m_mapCategoryNames.insert(info.m_mapNames.begin(), info.m_mapNames.end());
  for (const CDovoRibbonCustomizationInfo::XCustomCategory& category : info.m_arCustom) {
    data.m_arCustomCategories.emplace_back();
    // The new record is filled in place, before the next emplace_back can move the vector's
    // contents and invalidate the reference.
    ConstructCategory(data.m_arCustomCategories.back(), category);
  }
}

void CDovoRibbonCustomizationConstructor::ConstructPanels(CDovoRibbonCustomizationData& data,
                                                          const CDovoRibbonCustomizationInfo::XDataPanel& info) const {
  data.m_arHiddenPanels = info.m_arHidden;
  data.m_mapPanelOrder.insert(info.m_mapIndex.begin(), info.m_mapIndex.end());
  data.m_mapPanelNames.insert(info.m_mapNames.begin(), info.m_mapNames.end());
  // The index operator creates an empty record under the stored panel key, which ConstructPanel
  // then fills.
  for (const auto& entry : info.m_mapCustom) ConstructPanel(data.m_mapCustomPanels[entry.first], entry.second);
}

void CDovoRibbonCustomizationConstructor::ConstructCategory(
    CDovoRibbonCustomCategory& category, const CDovoRibbonCustomizationInfo::XCustomCategory& info) const {
  category.m_nKey = info.m_nKey;
  category.m_strName = info.m_strText;
  category.m_uiContextID = info.m_uiContext;
  for (const CDovoRibbonCustomizationInfo::XCustomPanel& panel : info.m_arPanels) {
    category.m_arPanels.emplace_back();
    ConstructPanel(category.m_arPanels.back(), panel);
  }
}

// A copy of a designed panel takes its elements from that panel when it is built.
void CDovoRibbonCustomizationConstructor::ConstructPanel(CDovoRibbonCustomPanel& panel,
                                                         const CDovoRibbonCustomizationInfo::XCustomPanel& info) const {
  panel.m_uiDefaultButtonID = info.m_uiID;
  panel.m_nKey = info.m_nKey;
  panel.m_strName = info.m_strText;
  panel.m_nIndex = info.m_nIndex;
  panel.m_uiSourcePanelKey = info.m_uiOriginal;
  // The test is signed: 0x00030005 counts as a source panel and the stored elements are skipped,
  // while 0 or a value from 0x80000000 up counts as none and the elements are read.
  if (static_cast<int>(info.m_uiOriginal) > 0) return;
  for (const CDovoRibbonCustomizationInfo::XCustomElement& item : info.m_arElements) {
    CDovoRibbonCustomElement element;
    element.m_uiID = item.m_uiID;
    element.m_strName = item.m_strText;
    element.m_nCustomIcon = item.m_nImage;
    panel.m_arElements.push_back(element);
  }
}
