#include "ui/ribbon/CDovoRibbonMainPanel.h"

#include <algorithm>

BOOL CDovoRibbonMainPanel::OnSearchKey(UINT nChar) {
  const BOOL resultsListed = std::any_of(m_arElements.begin(), m_arElements.end(),
                                         [](const auto& element) { return element->m_bIsSearchResult; });
  if (!resultsListed) return FALSE;
  switch (nChar) {
    case VK_UP:
    case VK_DOWN: {
      m_bNavigateSearchResults = TRUE;
      const BOOL used = OnKey(nChar);
      m_bNavigateSearchResults = FALSE;
      return used;
    }
    case VK_RETURN:
      return OnKey(nChar);
    default:
      return FALSE;
  }
}
