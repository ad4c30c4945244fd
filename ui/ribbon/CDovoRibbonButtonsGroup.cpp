/*
 * Keeps a row of ribbon elements together as one element and owns them. Most calls are handed on
 * to the buttons in order, so a panel can treat the group like a single button. State that the
 * group also needs itself, such as its category, menu and command button mode, goes through the
 * base class first. Copying a group creates new buttons of the same runtime classes, and
 * SetOriginal then ties each copy to its source by position.
 */
#include "ui/ribbon/CDovoRibbonButtonsGroup.h"

#include <algorithm>

// Lets CreateObject build a group from its runtime class, which CopyFrom needs when one group
// contains another.
IMPLEMENT_DYNCREATE(CDovoRibbonButtonsGroup, CDovoBaseRibbonElement)

void CDovoRibbonButtonsGroup::AddButton(std::unique_ptr<CDovoBaseRibbonElement> button) {
  // The button gets the group's present category and mode before it is stored. Later changes reach
  // it through the setters below. The pointer must not be null.
  button->SetParentCategory(m_pParentCategory);
  button->m_pParentGroup = this;
  if (IsCommandButtonMode()) button->SetCommandButtonMode();
  m_arButtons.push_back(std::move(button));
}

int CDovoRibbonButtonsGroup::GetButtonIndex(const CDovoBaseRibbonElement* pButton) const {
  if (pButton == nullptr) return -1;
  for (size_t i = 0; i < m_arButtons.size(); ++i) {
    // Compares addresses, so a button nested inside another element of the group is not found and
    // gives -1.
    if (m_arButtons[i].get() == pButton) return static_cast<int>(i);
  }
  return -1;
}

void CDovoRibbonButtonsGroup::SetPadding(const CSize& sizePadding) {
  for (const auto& button : m_arButtons) button->SetPadding(sizePadding);
}

void CDovoRibbonButtonsGroup::OnShow(BOOL bShow) {
  for (const auto& button : m_arButtons) button->OnShow(bShow);
}

CDovoBaseRibbonElement* CDovoRibbonButtonsGroup::HitTest(CPoint point) {
  for (const auto& button : m_arButtons) {
    // PtInRect leaves out the right and bottom edges, so a point on the border of two touching
    // buttons belongs to just one of them.
    if (button->GetRect().PtInRect(point)) return button.get();
  }
  return nullptr;
}

void CDovoRibbonButtonsGroup::SetParentRibbonBar(CDovoRibbonBar* pRibbonBar) {
  CDovoBaseRibbonElement::SetParentRibbonBar(pRibbonBar);
  m_pParentRibbonBar = pRibbonBar;
  for (const auto& button : m_arButtons) button->SetParentRibbonBar(pRibbonBar);
}

void CDovoRibbonButtonsGroup::SetParentCategory(CDovoRibbonCategory* pParent) {
  CDovoBaseRibbonElement::SetParentCategory(pParent);
  for (const auto& button : m_arButtons) button->SetParentCategory(pParent);
}

void CDovoRibbonButtonsGroup::SetParentMenu(CDovoRibbonPanelMenuBar* pMenuBar) {
  CDovoBaseRibbonElement::SetParentMenu(pMenuBar);
  for (const auto& button : m_arButtons) button->SetParentMenu(pMenuBar);
}

void CDovoRibbonButtonsGroup::CopyFrom(const CDovoBaseRibbonElement& src) {
  CDovoBaseRibbonElement::CopyFrom(src);
  const auto* group = dynamic_cast<const CDovoRibbonButtonsGroup*>(&src);
  if (group == nullptr) return;
  // The old buttons go only once the source is known to be a group; any other source leaves them
  // in place.
  RemoveAll();
  for (const auto& source : group->m_arButtons) {
    CObject* created = source->GetRuntimeClass()->CreateObject();
    auto* copy = dynamic_cast<CDovoBaseRibbonElement*>(created);
    if (copy == nullptr) {
      // The object is of an unexpected class or null, and deleting null does nothing. The copy
      // then has fewer buttons than its source, and SetOriginal will not pair them.
      delete created;
      continue;
    }
    copy->CopyFrom(*source);
    AddButton(std::unique_ptr<CDovoBaseRibbonElement>(copy));
  }
  // The buttons' image indexes refer to these strips, so the strips must be copied along with
  // them. The cast is needed because CopyTo is not a const method, though the source is const
  // here.
  const_cast<CDovoRibbonButtonsGroup*>(group)->m_Images.CopyTo(m_Images);
  const_cast<CDovoRibbonButtonsGroup*>(group)->m_HotImages.CopyTo(m_HotImages);
  const_cast<CDovoRibbonButtonsGroup*>(group)->m_DisabledImages.CopyTo(m_DisabledImages);
}

void CDovoRibbonButtonsGroup::SetOriginal(CDovoBaseRibbonElement* pOriginal) {
  CDovoBaseRibbonElement::SetOriginal(pOriginal);
  auto* group = dynamic_cast<CDovoRibbonButtonsGroup*>(m_pOriginal);
  // Pairing goes by position, so it is done only for equal counts. Otherwise a button could
  // forward its drawing to the wrong original.
  if (group == nullptr || group->GetCount() != GetCount()) return;
  for (size_t i = 0; i < m_arButtons.size(); ++i) m_arButtons[i]->SetOriginal(group->m_arButtons[i].get());
}

void CDovoRibbonButtonsGroup::CleanUpSizes() {
  for (const auto& button : m_arButtons) button->CleanUpSizes();
}

CDovoBaseRibbonElement* CDovoRibbonButtonsGroup::Find(const CDovoBaseRibbonElement* pElement) {
  // The buttons are asked before the group, so the group itself is returned only when none of them
  // holds the element.
  if (CDovoBaseRibbonElement* found = FirstAnswer([pElement](auto& button) { return button.Find(pElement); })) {
    return found;
  }
  return CDovoBaseRibbonElement::Find(pElement);
}

CDovoBaseRibbonElement* CDovoRibbonButtonsGroup::FindByID(UINT uiCmdID) {
  // Unlike Find, this makes no base class call, so a match on the group's own ID is not reported.
  // The lookups that follow work the same way.
  return FirstAnswer([uiCmdID](auto& button) { return button.FindByID(uiCmdID); });
}

CDovoBaseRibbonElement* CDovoRibbonButtonsGroup::FindByIDNonCustom(UINT uiCmdID) {
  return FirstAnswer([uiCmdID](auto& button) { return button.FindByIDNonCustom(uiCmdID); });
}

CDovoBaseRibbonElement* CDovoRibbonButtonsGroup::FindByData(DWORD_PTR dwData) {
  return FirstAnswer([dwData](auto& button) { return button.FindByData(dwData); });
}

CDovoBaseRibbonElement* CDovoRibbonButtonsGroup::FindByOriginal(const CDovoBaseRibbonElement* pOriginal) {
  return FirstAnswer([pOriginal](auto& button) { return button.FindByOriginal(pOriginal); });
}

CDovoBaseRibbonElement* CDovoRibbonButtonsGroup::GetPressed() {
  return FirstAnswer([](auto& button) { return button.GetPressed(); });
}

CDovoBaseRibbonElement* CDovoRibbonButtonsGroup::GetDroppedDown() {
  return FirstAnswer([](auto& button) { return button.GetDroppedDown(); });
}

CDovoBaseRibbonElement* CDovoRibbonButtonsGroup::GetHighlighted() {
  return FirstAnswer([](auto& button) { return button.GetHighlighted(); });
}

CDovoBaseRibbonElement* CDovoRibbonButtonsGroup::GetFocused() {
  return FirstAnswer([](auto& button) { return button.GetFocused(); });
}

CDovoBaseRibbonElement* CDovoRibbonButtonsGroup::GetFirstTabStop() {
  return FirstAnswer([](auto& button) { return button.GetFirstTabStop(); });
}

CDovoBaseRibbonElement* CDovoRibbonButtonsGroup::GetLastTabStop() {
  // Walks backwards, so that moving back through the ribbon enters the group at its last stop.
  for (auto it = m_arButtons.rbegin(); it != m_arButtons.rend(); ++it) {
    if (CDovoBaseRibbonElement* stop = (*it)->GetLastTabStop()) return stop;
  }
  return nullptr;
}

void CDovoRibbonButtonsGroup::AddToKeyList(std::vector<CDovoRibbonKeyTip*>& arElems) {
  for (const auto& button : m_arButtons) button->AddToKeyList(arElems);
}

void CDovoRibbonButtonsGroup::GetElementsByID(UINT uiCmdID, std::vector<CDovoBaseRibbonElement*>& arElements) {
  // Only the buttons add themselves; the group does not appear in the list, which keeps callers
  // from treating it as a command.
  for (const auto& button : m_arButtons) button->GetElementsByID(uiCmdID, arElements);
}

void CDovoRibbonButtonsGroup::GetVisibleElements(std::vector<CDovoBaseRibbonElement*>& arElements) {
  for (const auto& button : m_arButtons) button->GetVisibleElements(arElements);
}

void CDovoRibbonButtonsGroup::GetElementsByName(LPCTSTR lpszName, std::vector<CDovoBaseRibbonElement*>& arElements,
                                                DWORD dwFlags) {
  for (const auto& button : m_arButtons) button->GetElementsByName(lpszName, arElements, dwFlags);
}

void CDovoRibbonButtonsGroup::OnRTLChanged(BOOL bIsRTL) {
  for (const auto& button : m_arButtons) button->OnRTLChanged(bIsRTL);
}

void CDovoRibbonButtonsGroup::GetItemIDsList(CList<UINT, UINT>& lstItems) const {
  for (const auto& button : m_arButtons) button->GetItemIDsList(lstItems);
}

void CDovoRibbonButtonsGroup::SetCommandButtonMode(BOOL bSet) {
  // The group remembers the mode as well, because AddButton reads it for buttons added later.
  CDovoBaseRibbonElement::SetCommandButtonMode(bSet);
  for (const auto& button : m_arButtons) button->SetCommandButtonMode(bSet);
}

BOOL CDovoRibbonButtonsGroup::AllowsNeverCollapse() const {
  // One button that may collapse is enough to make the answer FALSE; an empty group gives TRUE.
  return std::all_of(m_arButtons.begin(), m_arButtons.end(),
                     [](const auto& button) { return button->AllowsNeverCollapse(); });
}

void CDovoRibbonButtonsGroup::OnUpdateCmdUI(CDovoRibbonCmdUI* pCmdUI, CFrameWnd* pTarget, BOOL bDisableIfNoHndler) {
  for (const auto& button : m_arButtons) button->OnUpdateCmdUI(pCmdUI, pTarget, bDisableIfNoHndler);
}

BOOL CDovoRibbonButtonsGroup::CanDrawGroupSeparator() const {
  // The last button decides, since the separator follows it. The emptiness test must come first,
  // as back() is not allowed on an empty array.
  return !m_arButtons.empty() && m_arButtons.back()->CanDrawGroupSeparator();
}

void CDovoRibbonButtonsGroup::OnChangeVisualManager() {
  for (const auto& button : m_arButtons) button->OnChangeVisualManager();
}

void CDovoRibbonButtonsGroup::SetCustom() {
  // The group is marked as well as its buttons, so the whole branch counts as custom.
  CDovoBaseRibbonElement::SetCustom();
  for (const auto& button : m_arButtons) button->SetCustom();
}
