#include "ui/ribbon/CDovoRibbonCustomPanel.h"

#include <algorithm>

#include "ui/ribbon/CDovoRibbonBar.h"
#include "ui/ribbon/CDovoRibbonCategory.h"
#include "ui/ribbon/CDovoRibbonCustomizationData.h"
#include "ui/ribbon/CDovoRibbonPanel.h"

CDovoRibbonCustomPanel::CDovoRibbonCustomPanel(const CDovoRibbonPanel& panel, int nIndex)
    : m_uiDefaultButtonID(panel.GetDefaultButton().GetID()),
      m_nKey(RecordKey(panel)),
      m_strName(panel.GetName()),
      m_nIndex(nIndex) {
  if (const CDovoRibbonPanel* source = panel.GetSourcePanel()) {
    m_uiSourcePanelKey = CDovoRibbonCustomizationData::GetPanelKey(*source);
  }
  for (int index = 0; index < panel.GetCount(); ++index) m_arElements.emplace_back(*panel.GetElement(index));
}

int CDovoRibbonCustomPanel::RecordKey(const CDovoRibbonPanel& panel) {
  return panel.m_bIsUserCreated ? panel.m_nCustomKey : panel.m_nID;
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

std::unique_ptr<CDovoRibbonPanel> CDovoRibbonCustomPanel::CreatePanel(CDovoRibbonBar& ribbonBar,
                                                                      CDovoRibbonCategory& category) const {
  // A key no panel key can carry comes from a damaged record: it would take the bar's panel IDs past that
  // range, and no panel made after it could be hidden, moved or renamed.
  if (m_nKey < 1 || m_nKey > CDovoRibbonCustomizationData::kLargestPanelID) return nullptr;
  if (static_cast<int>(m_uiSourcePanelKey) > 0) {
    CDovoRibbonPanel* source = ribbonBar.FindPanelByKey(static_cast<int>(m_uiSourcePanelKey & 0xFFFF),
                                                        static_cast<int>(m_uiSourcePanelKey >> 16));
    std::unique_ptr<CDovoRibbonPanel> copy(source != nullptr ? source->CreateCustomCopy(&category) : nullptr);
    // It takes its record's key, or the next apply would find no panel of the record and add another copy.
    if (copy != nullptr) copy->m_nID = m_nKey;
    return copy;
  }
  auto panel = std::make_unique<CDovoRibbonPanel>(m_strName, &category);
  panel->m_nID = m_nKey;
  panel->m_nCustomKey = m_nKey;
  panel->GetDefaultButton().SetID(m_uiDefaultButtonID);
  for (const CDovoRibbonCustomElement& record : m_arElements) {
    std::unique_ptr<CDovoBaseRibbonElement> element(record.CreateElement(ribbonBar));
    if (element == nullptr) continue;
    element->SetParentCategory(&category);
    element->SetCustom();
    panel->Add(std::move(element));
  }
  panel->m_bIsUserCreated = TRUE;
  // The next panel the user makes takes a key none of the recorded ones has.
  ribbonBar.SetNextPanelKey(std::max(ribbonBar.GetNextPanelKey(), m_nKey + 1));
  return panel;
}
