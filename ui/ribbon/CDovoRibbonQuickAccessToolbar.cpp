/*
 * Builds and edits the row of buttons: command IDs become copies of the ribbon's own elements, and
 * the row can be read back as IDs. SetCommands and ReplaceCommands differ in where the customize
 * button comes from, then both hand the work to Rebuild. GetCustomizeButton looks at the last
 * element alone, so Rebuild adds that button last, Add inserts before it and Remove stops short of
 * it. Each change to the row ends in RenumberKeys, because key tips follow position.
 */
#include "ui/ribbon/CDovoRibbonQuickAccessToolbar.h"

#include "ui/ribbon/CDovoRibbonBar.h"
#include "ui/ribbon/CDovoRibbonQuickAccessCustomizeButton.h"
#include "ui/ribbon/CDovoRibbonSeparator.h"

IMPLEMENT_DYNCREATE(CDovoRibbonQuickAccessToolbar, CDovoRibbonButtonsGroup)

namespace {

// 1 to 9, then 09 down to 01, then 0a to 0z; the rest have none.
CString KeyTipForPosition(int index) {
  CString keys;
  if (index < 9) {
    keys.Format(_T("%d"), index + 1);
  } else if (index < 18) {
    // Index 9 gives 18 - 9, so "09", and index 17 gives "01".
    keys.Format(_T("0%d"), 18 - index);
  } else if (index < 44) {
    // Index 18 gives "0a" and index 43 "0z"; from 44 on the text stays empty.
    keys.Format(_T("0%c"), static_cast<TCHAR>(_T('a') + index - 18));
  }
  return keys;
}

}  // namespace

CDovoRibbonQuickAccessCustomizeButton* CDovoRibbonQuickAccessToolbar::GetCustomizeButton() const {
  return m_arButtons.empty() ? nullptr : dynamic_cast<CDovoRibbonQuickAccessCustomizeButton*>(m_arButtons.back().get());
}

std::vector<UINT> CDovoRibbonQuickAccessToolbar::GetCommands() const {
  std::vector<UINT> commands;
  for (const auto& element : m_arButtons) {
    if (element->IsSeparator()) {
      // Rebuild reads 0 as a separator, so the result can be passed back to it. Other elements
      // without an ID are left out, or they would come back as separators.
      commands.push_back(0);
    } else if (element->GetID() != 0) {
      commands.push_back(element->GetID());
    }
  }
  return commands;
}

std::vector<UINT> CDovoRibbonQuickAccessToolbar::GetDefaultCommands() const {
  std::vector<UINT> commands;
  for (int index = 0; index < m_DefaultCommands.GetCount(); ++index) {
    if (m_DefaultCommands.IsVisible(index)) commands.push_back(m_DefaultCommands.GetCommand(index));
  }
  return commands;
}

void CDovoRibbonQuickAccessToolbar::SetCommands(CDovoRibbonBar& ribbon, const std::vector<UINT>& commands,
                                                LPCTSTR lpszToolTip) {
  auto customize = std::make_unique<CDovoRibbonQuickAccessCustomizeButton>();
  customize->SetToolTipText(lpszToolTip);
  // The defaults are recorded while none are held, so a later call records them if the earlier
  // ones copied no element.
  Rebuild(&ribbon, commands, std::move(customize), m_DefaultCommands.IsEmpty());
}

void CDovoRibbonQuickAccessToolbar::ReplaceCommands(const std::vector<UINT>& commands) {
  if (GetCustomizeButton() == nullptr) return;
  // Ownership leaves the row before Rebuild empties it. The check above has already proved the
  // type, so the static cast holds, and pop_back then drops the null slot.
  std::unique_ptr<CDovoRibbonQuickAccessCustomizeButton> customize(
      static_cast<CDovoRibbonQuickAccessCustomizeButton*>(m_arButtons.back().release()));
  m_arButtons.pop_back();
  Rebuild(m_pParentRibbonBar, commands, std::move(customize), FALSE);
}

void CDovoRibbonQuickAccessToolbar::Rebuild(CDovoRibbonBar* pRibbonBar, const std::vector<UINT>& commands,
                                            std::unique_ptr<CDovoRibbonQuickAccessCustomizeButton> customize,
                                            BOOL bRecordDefaults) {
  RemoveAll();
  m_pParentRibbonBar = pRibbonBar;
  m_pRibbonBar = pRibbonBar;
  for (const UINT command : commands) {
    if (command == 0) {
      auto separator = std::make_unique<CDovoRibbonSeparator>(TRUE);
      separator->SetParentRibbonBar(pRibbonBar);
      separator->m_bQuickAccessMode = TRUE;
      AddButton(std::move(separator));
      continue;
    }
    // The ribbon's own element, never a copy already on the toolbar.
    CDovoBaseRibbonElement* original =
        pRibbonBar != nullptr ? pRibbonBar->FindByID(command, FALSE, TRUE, TRUE) : nullptr;
    std::unique_ptr<CDovoBaseRibbonElement> copy(original != nullptr ? original->CreateQATCopy() : nullptr);
    // A command skipped here is not recorded as a default either, and separators never are.
    if (copy == nullptr) continue;
    copy->SetParentRibbonBar(pRibbonBar);
    AddButton(std::move(copy));
    if (bRecordDefaults) m_DefaultCommands.AddCommand(command, TRUE);
  }
  // A kept button may still list elements of the old row, which it does not own, so its list is
  // emptied.
  customize->SetHiddenElements({});
  customize->SetParentRibbonBar(pRibbonBar);
  AddButton(std::move(customize));
  RenumberKeys();
}

void CDovoRibbonQuickAccessToolbar::Add(const CDovoBaseRibbonElement& element) {
  std::unique_ptr<CDovoBaseRibbonElement> copy(const_cast<CDovoBaseRibbonElement&>(element).CreateQATCopy());
  if (copy == nullptr) return;
  copy->SetParentRibbonBar(m_pParentRibbonBar);
  copy->SetParentCategory(m_pParentCategory);
  copy->m_pParentGroup = this;
  // A command already on the toolbar gets a second copy, as nothing here looks for duplicates.
  const auto at = GetCustomizeButton() != nullptr ? m_arButtons.end() - 1 : m_arButtons.end();
  m_arButtons.insert(at, std::move(copy));
  RenumberKeys();
}

void CDovoRibbonQuickAccessToolbar::Remove(const CDovoBaseRibbonElement& element) {
  const auto last = GetCustomizeButton() != nullptr ? m_arButtons.end() - 1 : m_arButtons.end();
  for (auto it = m_arButtons.begin(); it != last; ++it) {
    if ((*it)->GetID() != element.GetID()) continue;
    // The argument may be the very copy erased here, so it is not read again. The hidden list is
    // made anew next, or it could keep a pointer to the destroyed copy.
    m_arButtons.erase(it);
    UpdateHiddenElements();
    RenumberKeys();
    return;
  }
}

int CDovoRibbonQuickAccessToolbar::GetActualWidth() const {
  return m_arButtons.empty() ? 0 : m_arButtons.back()->GetRect().right - m_rect.left;
}

void CDovoRibbonQuickAccessToolbar::RenumberKeys() {
  // The customize button gets no number, but separators use one up: after a button and a
  // separator, the next button gets "3".
  const int count = GetCustomizeButton() != nullptr ? GetCount() - 1 : GetCount();
  for (int index = 0; index < count; ++index)
    m_arButtons[static_cast<size_t>(index)]->SetKeys(KeyTipForPosition(index));
}
