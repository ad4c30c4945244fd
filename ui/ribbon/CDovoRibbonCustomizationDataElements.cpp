/*
 * Edits the element lists inside the records of panels the user made. An element leads to its
 * parent panel, the panel to its record, and the command ID to the entry in that record. Where a
 * link in this chain is absent, getters return a fallback and setters do nothing. The list order
 * in the record is the user's order, which MoveElement changes and GetCustomElements reads back.
 */
#include <algorithm>

#include "ui/ribbon/CDovoBaseRibbonElement.h"
#include "ui/ribbon/CDovoRibbonCustomizationData.h"
#include "ui/ribbon/CDovoRibbonPanel.h"

namespace {

// Null for an element outside a panel and for a panel that has no record.
CDovoRibbonCustomPanel* PanelRecordOf(CDovoRibbonCustomizationData& data, const CDovoBaseRibbonElement& element) {
  const CDovoRibbonPanel* panel = element.GetParentPanel();
  return panel != nullptr ? data.FindCustomPanel(*panel) : nullptr;
}

}  // namespace

CDovoRibbonCustomElement* CDovoRibbonCustomizationData::FindCustomElement(const CDovoBaseRibbonElement& element) {
  CDovoRibbonCustomPanel* record = PanelRecordOf(*this, element);
  return record != nullptr ? record->FindElement(element.GetID()) : nullptr;
}

LPCTSTR CDovoRibbonCustomizationData::GetElementName(const CDovoBaseRibbonElement& element) {
  const CDovoRibbonCustomElement* record = FindCustomElement(element);
  // Points into the record's own string, so it is valid only until that name changes or the record
  // goes away.
  return record != nullptr ? static_cast<LPCTSTR>(record->m_strName) : nullptr;
}

void CDovoRibbonCustomizationData::SetElementName(const CDovoBaseRibbonElement& element, LPCTSTR lpszName) {
  if (CDovoRibbonCustomElement* record = FindCustomElement(element)) record->m_strName = lpszName;
}

int CDovoRibbonCustomizationData::GetElementImage(const CDovoBaseRibbonElement& element) {
  const CDovoRibbonCustomElement* record = FindCustomElement(element);
  return record != nullptr ? record->m_nCustomIcon : -1;
}

void CDovoRibbonCustomizationData::SetElementImage(const CDovoBaseRibbonElement& element, int nImage) {
  if (CDovoRibbonCustomElement* record = FindCustomElement(element)) record->m_nCustomIcon = nImage;
}

// Takes the panel as an argument instead of asking the element, so the element need not be in the
// panel yet. An ID already recorded is not added again.
void CDovoRibbonCustomizationData::AddCustomElement(const CDovoRibbonPanel& panel,
                                                    const CDovoBaseRibbonElement& element) {
  CDovoRibbonCustomPanel* record = FindCustomPanel(panel);
  if (record != nullptr && record->FindElement(element.GetID()) == nullptr) record->m_arElements.emplace_back(element);
}

// Finds the record through the element's parent, so call it while the element is still in its
// panel.
void CDovoRibbonCustomizationData::RemoveCustomElement(const CDovoBaseRibbonElement& element) {
  if (CDovoRibbonCustomPanel* record = PanelRecordOf(*this, element)) record->RemoveElement(element.GetID());
}

BOOL CDovoRibbonCustomizationData::MoveElement(const CDovoBaseRibbonElement& element, int nDistance) {
  // No distance counts as success before a record is even looked for.
  if (nDistance == 0) return TRUE;
  CDovoRibbonCustomPanel* record = PanelRecordOf(*this, element);
  if (record == nullptr) return FALSE;
  auto& elements = record->m_arElements;
  const auto found = std::find_if(elements.begin(), elements.end(), [&](const CDovoRibbonCustomElement& custom) {
    return custom.m_uiID == element.GetID();
  });
  if (found == elements.end()) return FALSE;
  const int from = static_cast<int>(found - elements.begin());
  // Widened so that a distance near the int limits cannot overflow.
  const long long wanted = static_cast<long long>(from) + nDistance;
  // The list holds at least the found entry, so the upper bound is 0 or more. In a list of four,
  // moving entry 1 by 5 wants 6 and gets 3.
  const int to = static_cast<int>(std::clamp<long long>(wanted, 0, static_cast<long long>(elements.size()) - 1));
  // Taken out before erase, which invalidates found. The target counts in the finished list:
  // moving B by 1 in A, B, C, D leaves A, C, D, and inserting at 2 gives A, C, B, D.
  CDovoRibbonCustomElement moved = std::move(*found);
  elements.erase(found);
  elements.insert(elements.begin() + to, std::move(moved));
  return TRUE;
}

void CDovoRibbonCustomizationData::GetCustomElements(CDovoRibbonPanel& panel,
                                                     std::vector<CDovoBaseRibbonElement*>& arElements) {
  const CDovoRibbonCustomPanel* record = FindCustomPanel(panel);
  if (record == nullptr) return;
  for (const CDovoRibbonCustomElement& custom : record->m_arElements) {
    // An entry whose command the panel does not contain is skipped, and its record stays.
    if (CDovoBaseRibbonElement* element = panel.FindByID(custom.m_uiID)) arElements.push_back(element);
  }
}
