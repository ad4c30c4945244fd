#include "ui/ribbon/CDovoRibbonCustomPanel.h"

#include "ui/ribbon/CDovoRibbonBar.h"

CDovoBaseRibbonElement* CDovoRibbonCustomPanel::CreateElement(const CDovoRibbonBar& ribbonBar, const Item& item) {
  // The quick access toolbar and other panels hold copies: only the ribbon's own element is copied.
  CDovoBaseRibbonElement* source = ribbonBar.FindByID(item.m_nID, FALSE, TRUE, TRUE);
  if (source == nullptr) return nullptr;
  CDovoBaseRibbonElement* element = source->CreateCustomCopy();
  if (element == nullptr) return nullptr;
  element->ApplyCustomElement(item.m_custom);
  return element;
}
