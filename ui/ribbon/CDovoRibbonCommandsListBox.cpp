#include "ui/ribbon/CDovoRibbonCommandsListBox.h"

#include "ui/ribbon/CDovoBaseRibbonElement.h"

CDovoBaseRibbonElement* CDovoRibbonCommandsListBox::FindListedCommand(UINT uiCmdID) const {
  if (GetSafeHwnd() == nullptr) return nullptr;
  const int count = GetCount();
  for (int index = 0; index < count; ++index) {
    auto* element = reinterpret_cast<CDovoBaseRibbonElement*>(GetItemData(index));
    if (element != nullptr && element != reinterpret_cast<CDovoBaseRibbonElement*>(LB_ERR) &&
        element->GetID() == uiCmdID) {
      return element;
    }
  }
  return nullptr;
}
