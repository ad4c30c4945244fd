#include "ui/ribbon/CDovoRibbonCustomElement.h"

#include "ui/ribbon/CDovoBaseRibbonElement.h"
#include "ui/ribbon/CDovoRibbonBar.h"

CDovoRibbonCustomElement::CDovoRibbonCustomElement(const CDovoBaseRibbonElement& element)
    : m_uiID(element.GetID()), m_strName(element.GetText()) {
  m_strName.Remove(_T('&'));
}

CDovoBaseRibbonElement* CDovoRibbonCustomElement::CreateElement(const CDovoRibbonBar& ribbonBar) const {
  // The quick access toolbar and other panels hold copies: only the ribbon's own element is copied.
  CDovoBaseRibbonElement* source = ribbonBar.FindByID(m_uiID, FALSE, TRUE, TRUE);
  if (source == nullptr) return nullptr;
  CDovoBaseRibbonElement* element = source->CreateCustomCopy();
  if (element == nullptr) return nullptr;
  element->ApplyCustomElement(*this);
  return element;
}
