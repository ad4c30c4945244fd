#include "ui/ribbon/CDovoRibbonBackstageViewPanel.h"

#include "ui/ribbon/CDovoRibbonBackstageViewItemForm.h"
#include "ui/ribbon/CDovoRibbonButton.h"

namespace {

// The page a view command carries as its only sub-item, or null.
const CDovoRibbonBackstageViewItemForm* PageOf(const CDovoBaseRibbonElement* element) {
  const auto* button = dynamic_cast<const CDovoRibbonButton*>(element);
  if (button == nullptr || button->GetSubItemCount() != 1) return nullptr;
  return dynamic_cast<const CDovoRibbonBackstageViewItemForm*>(button->GetFirstSubItem());
}

}  // namespace

int CDovoRibbonBackstageViewPanel::FindViewByClass(CRuntimeClass* pClass, BOOL bDerived) const {
  if (pClass == nullptr) return -1;
  int page = 0;
  for (int index = 0; index < GetCount(); ++index) {
    const CDovoRibbonBackstageViewItemForm* form = PageOf(GetElement(index));
    if (form == nullptr) continue;
    const CRuntimeClass* dialogClass = form->GetDialogClass();
    if (dialogClass != nullptr && (dialogClass == pClass || (bDerived && dialogClass->IsDerivedFrom(pClass)))) {
      return page;
    }
    ++page;
  }
  return -1;
}
