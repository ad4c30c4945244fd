/*
 * Makes a button act as the root of a tree of sub-items. Settings such as the category, the ribbon
 * bar and the custom mark are applied to the button first and then to its sub-items, which pass
 * them on to their own. Searches and collecting calls go the same way, depth first with the button
 * ahead of its sub-items. The button owns the sub-items, so the pointers handed out stay valid
 * only while the array keeps them.
 */
#include "ui/grid/CDovoGridRow.h"
#include "ui/ribbon/CDovoRibbonButton.h"

// On TRUE the button tree owns pElem; on FALSE nothing has taken it and it still belongs to the
// caller. Just the first match is replaced, even if the ID occurs again.
BOOL CDovoRibbonButton::ReplaceSubitemByID(UINT uiCmdID, CDovoBaseRibbonElement* pElem, BOOL bCopyContent) {
  if (pElem == nullptr) return FALSE;
  for (auto& item : m_arSubItems) {
    if (item->GetID() != uiCmdID) continue;
    // The copying must come before the reset below, which deletes the element being copied from.
    if (bCopyContent) {
      pElem->CopyFrom(*item);
    } else {
      pElem->CopyMissingFrom(*item);
    }
    // The array takes the new element and deletes the old one.
    item.reset(pElem);
    return TRUE;
  }
  // Deeper levels are searched after all direct sub-items, so a match at this level wins over a
  // nested one.
  for (auto& item : m_arSubItems) {
    if (item->ReplaceSubitemByID(uiCmdID, pElem, bCopyContent)) return TRUE;
  }
  return FALSE;
}

void CDovoRibbonButton::CopyMissingFrom(const CDovoBaseRibbonElement& src) {
  // Icons are never shared: the button is left without any.
  DestroyIcons();
  CDovoBaseRibbonElement::CopyMissingFrom(src);
  const auto* button = dynamic_cast<const CDovoRibbonButton*>(&src);
  // The two indexes are taken as a pair. A button with small index 4 and large index -1 keeps
  // both, so it does not mix its own image with one from the source.
  if (button == nullptr || m_nSmallImageIndex != -1 || m_nLargeImageIndex != -1) return;
  m_nSmallImageIndex = button->m_nSmallImageIndex;
  m_nLargeImageIndex = button->m_nLargeImageIndex;
}

void CDovoRibbonButton::SetParentCategory(CDovoRibbonCategory* pParent) {
  CDovoBaseRibbonElement::SetParentCategory(pParent);
  for (auto& item : m_arSubItems) {
    item->SetParentCategory(pParent);
    // Items that have no large form are shown as plain menu rows. The flag is worked out anew on
    // each call, replacing any value set earlier.
    item->m_bIsMenuMode = !item->HasLargeMode();
  }
}

void CDovoRibbonButton::SetParentRibbonBar(CDovoRibbonBar* pRibbonBar) {
  CDovoBaseRibbonElement::SetParentRibbonBar(pRibbonBar);
  for (auto& item : m_arSubItems) item->SetParentRibbonBar(pRibbonBar);
}

void CDovoRibbonButton::SetParentMenu(CDovoRibbonPanelMenuBar* pMenuBar) {
  CDovoBaseRibbonElement::SetParentMenu(pMenuBar);
  // A backstage command's page shows in the command's own popup.
  if (IsCommandButtonMode() && !m_arSubItems.empty()) m_arSubItems.front()->SetParentMenu(pMenuBar);
}

void CDovoRibbonButton::SetCustom() {
  CDovoBaseRibbonElement::SetCustom();
  for (auto& item : m_arSubItems) item->SetCustom();
}

void CDovoRibbonButton::OnChangeVisualManager() {
  CDovoBaseRibbonElement::OnChangeVisualManager();
  for (auto& item : m_arSubItems) item->OnChangeVisualManager();
}

int CDovoRibbonButton::AddToListBox(CDovoRibbonCommandsListBox* pWndListBox, BOOL bDeep) {
  const int index = CDovoBaseRibbonElement::AddToListBox(pWndListBox, bDeep);
  // The index returned is that of the button itself, whether or not sub-items were added after it.
  if (!bDeep) return index;
  for (auto& item : m_arSubItems) {
    // An item with ID 0, such as a separator, is left out together with anything below it.
    if (item->GetID() != 0) item->AddToListBox(pWndListBox, bDeep);
  }
  return index;
}

void CDovoRibbonButton::GetElementsByID(UINT uiCmdID, std::vector<CDovoBaseRibbonElement*>& arElements) {
  CDovoBaseRibbonElement::GetElementsByID(uiCmdID, arElements);
  for (auto& item : m_arSubItems) item->GetElementsByID(uiCmdID, arElements);
}

void CDovoRibbonButton::GetElementsByName(LPCTSTR lpszName, std::vector<CDovoBaseRibbonElement*>& arElements,
                                          DWORD dwFlags) {
  CDovoBaseRibbonElement::GetElementsByName(lpszName, arElements, dwFlags);
  for (auto& item : m_arSubItems) item->GetElementsByName(lpszName, arElements, dwFlags);
}

void CDovoRibbonButton::GetElements(std::vector<CDovoBaseRibbonElement*>& arElements) {
  CDovoBaseRibbonElement::GetElements(arElements);
  for (auto& item : m_arSubItems) item->GetElements(arElements);
}

void CDovoRibbonButton::GetItemIDsList(CList<UINT, UINT>& lstItems) const {
  CDovoBaseRibbonElement::GetItemIDsList(lstItems);
  for (const auto& item : m_arSubItems) item->GetItemIDsList(lstItems);
}

CDovoBaseRibbonElement* CDovoRibbonButton::FindByID(UINT uiCmdID) {
  // The button itself is tested first, so with duplicate IDs it wins over its sub-items, and an
  // earlier branch wins over a later one.
  if (CDovoBaseRibbonElement* found = CDovoBaseRibbonElement::FindByID(uiCmdID)) return found;
  for (auto& item : m_arSubItems) {
    if (CDovoBaseRibbonElement* found = item->FindByID(uiCmdID)) return found;
  }
  return nullptr;
}

CDovoBaseRibbonElement* CDovoRibbonButton::FindByIDNonCustom(UINT uiCmdID) {
  if (CDovoBaseRibbonElement* found = CDovoBaseRibbonElement::FindByIDNonCustom(uiCmdID)) return found;
  for (auto& item : m_arSubItems) {
    if (CDovoBaseRibbonElement* found = item->FindByIDNonCustom(uiCmdID)) return found;
  }
  return nullptr;
}

CDovoBaseRibbonElement* CDovoRibbonButton::FindByData(DWORD_PTR dwData) {
  if (CDovoBaseRibbonElement* found = CDovoBaseRibbonElement::FindByData(dwData)) return found;
  for (auto& item : m_arSubItems) {
    if (CDovoBaseRibbonElement* found = item->FindByData(dwData)) return found;
  }
  return nullptr;
}

CDovoGridRow* CDovoRibbonButton::AddToTree(CDovoGridCtrl* pGrid, CDovoGridRow* pParentRow) {
  CDovoGridRow* row = CDovoBaseRibbonElement::AddToTree(pGrid, pParentRow);
  if (row == nullptr || m_arSubItems.empty()) return row;
  if (pParentRow != nullptr) row->AllowSubItems();
  for (auto& item : m_arSubItems) {
    // With no parent row the sub-items are also added without one, so they become rows at the top
    // level instead of children of this button's row.
    if (item->GetID() != 0) item->AddToTree(pGrid, pParentRow != nullptr ? row : nullptr);
  }
  // A menu's commands show once the user opens its row.
  if (row->GetSubItemsCount() > 0) row->Expand(FALSE);
  return row;
}
