#include "ui/ribbon/CDovoRibbonBackstageViewPanel.h"

#include <algorithm>

#include "ui/ribbon/CDovoRibbonBackstageViewItemForm.h"
#include "ui/ribbon/CDovoRibbonButton.h"

namespace {

// The page a view command carries as its only sub-item, or null.
CDovoRibbonBackstageViewItemForm* PageOf(const CDovoBaseRibbonElement* element) {
  const auto* button = dynamic_cast<const CDovoRibbonButton*>(element);
  if (button == nullptr || button->GetSubItemCount() != 1) return nullptr;
  return dynamic_cast<CDovoRibbonBackstageViewItemForm*>(button->GetFirstSubItem());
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

void CDovoRibbonBackstageViewPanel::Reposition(CDC* pDC, const CRect& rect) {
  // Laid out as a list in an empty rectangle, every command takes the widest one's width.
  RepositionMenu(pDC, CRect(rect.left, rect.top, rect.left, rect.top));
  m_rect = rect;
  m_rectCommands = CRect(rect.left, rect.top, rect.left + m_nContentWidth, rect.bottom);
  m_rectPages = CRect(m_rectCommands.right, rect.top, std::max(rect.right, m_rectCommands.right), rect.bottom);
  for (int index = 0; index < GetCount(); ++index) {
    if (CDovoRibbonBackstageViewItemForm* page = PageOf(GetElement(index))) page->SetRect(m_rectPages);
  }
}

int CDovoRibbonBackstageViewPanel::GetMinimumWidth(CDC* pDC) {
  RepositionMenu(pDC, CRect(0, 0, 0, 0));
  int widestPage = 0;
  for (int index = 0; index < GetCount(); ++index) {
    if (CDovoRibbonBackstageViewItemForm* page = PageOf(GetElement(index))) {
      widestPage = std::max(widestPage, static_cast<int>(page->GetRegularSize(pDC).cx));
    }
  }
  return m_nContentWidth + widestPage;
}
