#include "ui/ribbon/CDovoRibbonCustomPanel.h"

#include <algorithm>

#include "ui/ribbon/CDovoRibbonCustomizationData.h"
#include "ui/ribbon/CDovoRibbonPanel.h"

CDovoRibbonCustomPanel::CDovoRibbonCustomPanel(const CDovoRibbonPanel& panel, int nIndex)
    : m_uiDefaultButtonID(panel.GetDefaultButton().GetID()),
      m_nKey(panel.m_nCustomKey),
      m_strName(panel.GetName()),
      m_nIndex(nIndex) {
  if (const CDovoRibbonPanel* source = panel.GetSourcePanel()) {
    m_uiSourcePanelKey = CDovoRibbonCustomizationData::GetPanelKey(*source);
  }
  for (int index = 0; index < panel.GetCount(); ++index) m_arElements.emplace_back(*panel.GetElement(index));
}

CDovoRibbonCustomElement* CDovoRibbonCustomPanel::FindElement(UINT uiCmdID) {
  const auto found =
      std::find_if(m_arElements.begin(), m_arElements.end(),
                   [uiCmdID](const CDovoRibbonCustomElement& element) { return element.m_uiID == uiCmdID; });
  return found != m_arElements.end() ? &*found : nullptr;
}

BOOL CDovoRibbonCustomPanel::RemoveElement(UINT uiCmdID) {
  const auto found =
      std::find_if(m_arElements.begin(), m_arElements.end(),
                   [uiCmdID](const CDovoRibbonCustomElement& element) { return element.m_uiID == uiCmdID; });
  if (found == m_arElements.end()) return FALSE;
  m_arElements.erase(found);
  return TRUE;
}
