#include <algorithm>
#include <memory>

#include "ui/ribbon/CDovoRibbonBar.h"
#include "ui/ribbon/CDovoRibbonCategory.h"

CDovoRibbonCategory* CDovoRibbonBar::AddContextCategory(LPCTSTR lpszName, LPCTSTR lpszContextName, UINT uiContextID,
                                                        int nContextColor) {
  CDovoRibbonCategory* category = AddCategory(lpszName);
  category->m_bIsVisible = FALSE;
  CDovoRibbonContextCaption* caption = FindContextCaption(uiContextID);
  if (caption == nullptr) {
    m_arContextCaptions.push_back(std::make_unique<CDovoRibbonContextCaption>(this, nContextColor, 0));
    caption = m_arContextCaptions.back().get();
    caption->SetContextID(uiContextID);
  }
  caption->SetText(lpszContextName);
  caption->SetColor(nContextColor);
  category->m_nContextColor = nContextColor;
  category->m_uiContextID = uiContextID;
  return category;
}

CDovoRibbonContextCaption* CDovoRibbonBar::FindContextCaption(UINT uiContextID) const {
  const auto found =
      std::find_if(m_arContextCaptions.begin(), m_arContextCaptions.end(),
                   [uiContextID](const auto& caption) { return caption->GetContextID() == uiContextID; });
  return found != m_arContextCaptions.end() ? found->get() : nullptr;
}

BOOL CDovoRibbonBar::GetContextName(UINT uiContextID, CString& strName) const {
  const CDovoRibbonContextCaption* caption = uiContextID != 0 ? FindContextCaption(uiContextID) : nullptr;
  if (caption == nullptr) return FALSE;
  strName = caption->GetText();
  return TRUE;
}

int CDovoRibbonBar::GetContextColor(UINT uiContextID) const {
  const CDovoRibbonContextCaption* caption = uiContextID != 0 ? FindContextCaption(uiContextID) : nullptr;
  return caption != nullptr ? caption->GetColor() : 0;
}

int CDovoRibbonBar::GetContextCategoryCount() const {
  return static_cast<int>(std::count_if(m_arCategories.begin(), m_arCategories.end(),
                                        [](const auto& category) { return category->m_uiContextID != 0; }));
}
