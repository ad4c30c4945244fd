#include "ui/ribbon/CDovoRibbonCustomElement.h"

#include "ui/ribbon/CDovoBaseRibbonElement.h"

CDovoRibbonCustomElement::CDovoRibbonCustomElement(const CDovoBaseRibbonElement& element)
    : m_uiID(element.GetID()), m_strName(element.GetText()) {
  m_strName.Remove(_T('&'));
}
