/*
 * Passes typed text and keys from the edit box to the application menu's panel; in any other panel
 * both methods do nothing.
 */
#include "ui/ribbon/CDovoRibbonSearchBox.h"

#include "ui/ribbon/CDovoRibbonMainPanel.h"

IMPLEMENT_DYNCREATE(CDovoRibbonSearchBox, CDovoRibbonEdit)

CDovoRibbonSearchBox::CDovoRibbonSearchBox() : CDovoRibbonEdit(0, 0) { m_bSearchMode = TRUE; }

BOOL CDovoRibbonSearchBox::OnEditChange() {
  if (auto* panel = dynamic_cast<CDovoRibbonMainPanel*>(GetParentPanel())) panel->OnSearch(GetEditText());
  return FALSE;
}

BOOL CDovoRibbonSearchBox::OnProcessKey(UINT nChar) {
  auto* panel = dynamic_cast<CDovoRibbonMainPanel*>(GetParentPanel());
  if (panel == nullptr) return FALSE;
  CDovoBaseRibbonElement* highlighted = panel->GetHighlighted();
  // FALSE leaves the key unhandled here, so the box or the open popup can use it.
  if (highlighted == this || (highlighted != nullptr && highlighted->IsDroppedDown())) return FALSE;
  return panel->OnSearchKey(nChar);
}
