/*
 * Copies the ribbon's customization data into m_Info, the collector's own set of plain records.
 * Collect fills the category part and then the panel part; custom panels go through CollectPanel
 * whether they sit inside a custom category or are mapped on their own. Custom categories, panels
 * and elements are appended, so m_Info has to start empty: a second Collect on the same object
 * would add the custom categories again.
 */
#include "ui/ribbon/CDovoRibbonCustomizationCollector.h"

#include "ui/ribbon/CDovoRibbonCustomizationData.h"

void CDovoRibbonCustomizationCollector::Collect(const CDovoRibbonCustomizationData& data) {
  m_Info.m_uiVersionStamp = static_cast<UINT>(data.m_nVersion);
  CollectCategories(data, m_Info.m_Category);
  CollectPanels(data, m_Info.m_Panel);
}

void CDovoRibbonCustomizationCollector::CollectCategories(const CDovoRibbonCustomizationData& data,
                                                          CDovoRibbonCustomizationInfo::XDataCategory& info) {
  info.m_arHidden = data.m_arHiddenCategories;
  info.m_mapIndex.insert(data.m_mapCategoryOrder.begin(), data.m_mapCategoryOrder.end());
  info.m_mapNames.insert(data.m_mapCategoryNames.begin(), data.m_mapCategoryNames.end());
  for (const CDovoRibbonCustomCategory& category : data.m_arCustomCategories) {
    // The record is added first and filled in place; the reference from back() stays valid because
    // CollectCategory adds nothing to this vector.
    info.m_arCustom.emplace_back();
    CollectCategory(category, info.m_arCustom.back());
  }
}

void CDovoRibbonCustomizationCollector::CollectPanels(const CDovoRibbonCustomizationData& data,
                                                      CDovoRibbonCustomizationInfo::XDataPanel& info) {
  info.m_arHidden = data.m_arHiddenPanels;
  info.m_mapIndex.insert(data.m_mapPanelOrder.begin(), data.m_mapPanelOrder.end());
  info.m_mapNames.insert(data.m_mapPanelNames.begin(), data.m_mapPanelNames.end());
  // Indexing creates the entry under the same key as in the data, and CollectPanel fills it in
  // place.
  for (const auto& entry : data.m_mapCustomPanels) CollectPanel(entry.second, info.m_mapCustom[entry.first]);
}

void CDovoRibbonCustomizationCollector::CollectCategory(const CDovoRibbonCustomCategory& category,
                                                        CDovoRibbonCustomizationInfo::XCustomCategory& info) {
  info.m_nKey = category.m_nKey;
  info.m_strText = category.m_strName;
  info.m_uiContext = category.m_uiContextID;
  for (const CDovoRibbonCustomPanel& panel : category.m_arPanels) {
    info.m_arPanels.emplace_back();
    CollectPanel(panel, info.m_arPanels.back());
  }
}

// A copy of a designed panel is rebuilt from that panel, so its elements are not stored.
void CDovoRibbonCustomizationCollector::CollectPanel(const CDovoRibbonCustomPanel& panel,
                                                     CDovoRibbonCustomizationInfo::XCustomPanel& info) {
  info.m_uiID = panel.m_uiDefaultButtonID;
  info.m_nKey = panel.m_nKey;
  info.m_strText = panel.m_strName;
  info.m_nIndex = panel.m_nIndex;
  info.m_uiOriginal = panel.m_uiSourcePanelKey;
  // The signed cast makes kNoPanelKey, 0xFFFFFFFF, into -1, so it and 0 both go on to the
  // elements, while a key such as 0x00020003 returns here. CreatePanel chooses between copying and
  // building with the same test, so the two have to stay alike: a panel it builds from elements
  // needs them recorded.
  if (static_cast<int>(panel.m_uiSourcePanelKey) > 0) return;
  for (const CDovoRibbonCustomElement& element : panel.m_arElements) {
    CDovoRibbonCustomizationInfo::XCustomElement item;
    item.m_uiID = element.m_uiID;
    item.m_strText = element.m_strName;
    item.m_nImage = element.m_nCustomIcon;
    info.m_arElements.push_back(item);
  }
}
