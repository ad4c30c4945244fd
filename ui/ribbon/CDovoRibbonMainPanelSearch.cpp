/*
 * Replaces the menu's commands with copies of the ribbon elements whose names match the typed
 * text. Each search drops the previous copies, appends new ones, lays the panel out again and
 * highlights the first. The results must stay last in m_arElements, because their removal and the
 * layout both find them by counting back from the end.
 */
#include <algorithm>

#include "ui/ribbon/CDovoRibbonBar.h"
#include "ui/ribbon/CDovoRibbonCmdUI.h"
#include "ui/ribbon/CDovoRibbonMainPanel.h"
#include "ui/ribbon/CDovoRibbonPanelMenuBar.h"
#include "ui/ribbon/RibbonFont.h"

namespace {

// The frame whose update handlers decide whether a command is enabled.
CFrameWnd* SearchUpdateTarget(CDovoRibbonBar& bar) {
  if (auto* owner = dynamic_cast<CFrameWnd*>(bar.GetOwner())) return owner;
  return bar.GetParentFrame();
}

BOOL IsDisabledForSearch(CDovoBaseRibbonElement& element, CDovoRibbonBar& bar) {
  CDovoRibbonCmdUI state;
  // The update handler runs first, so that the disabled state read below is current.
  element.OnUpdateCmdUI(&state, SearchUpdateTarget(bar), TRUE);
  return element.IsDisabled();
}

}  // namespace

void CDovoRibbonMainPanel::RemoveSearchResults() {
  for (; m_nResultCount > 0; --m_nResultCount) Remove(GetCount() - 1, TRUE);
  m_bShowResults = FALSE;
}

void CDovoRibbonMainPanel::OnSearch(const CString& strText) {
  if (m_pApplicationButton == nullptr || m_pParentMenuBar == nullptr) return;
  CDovoRibbonBar* bar = m_pApplicationButton->GetParentRibbonBar();
  if (bar == nullptr) return;
  RemoveSearchResults();
  if (strText.GetLength() >= 2) {
    m_bShowResults = TRUE;
    std::vector<CDovoBaseRibbonElement*> found;
    bar->GetElementsByName(strText, found);
    for (CDovoBaseRibbonElement* element : found) {
      if (m_bSearchHidesDisabled && IsDisabledForSearch(*element, *bar)) continue;
      auto* copy = static_cast<CDovoBaseRibbonElement*>(element->GetRuntimeClass()->CreateObject());
      if (copy == nullptr) continue;
      // This flag alone puts a gallery in button mode, so a gallery found here shows as one button
      // and not as its icons.
      copy->m_bIsSearchResult = TRUE;
      copy->CopyFrom(*element);
      copy->SetParentMenu(m_pParentMenuBar);
      copy->SetOriginal(element);
      copy->m_pParentPanel = this;
      if (copy->m_strText.IsEmpty()) copy->m_strText = copy->m_strToolTip;
      // The copy keeps its category, whose images it shows.
      m_arElements.emplace_back(copy);
      ++m_nResultCount;
    }
  }
  if (bar->GetSafeHwnd() != nullptr) {
    CClientDC dc(bar);
    RibbonFont font(dc, bar);
    // The popup is already open: with this flag set the layout leaves m_rect and the panel's width
    // as they are.
    m_bLayoutInPlace = TRUE;
    Reposition(&dc, m_rect);
    m_bLayoutInPlace = FALSE;
  }
  if (m_nResultCount > 0) {
    CDovoBaseRibbonElement* first = GetElement(GetCount() - m_nResultCount);
    m_pHighlighted = first;
    first->m_bIsFocused = first->m_bIsHighlighted = TRUE;
  }
  if (m_pParentMenuBar->GetSafeHwnd() != nullptr) {
    m_pParentMenuBar->Invalidate();
    m_pParentMenuBar->UpdateWindow();
  }
}
