#include <algorithm>

#include "ui/foundation/CDovoRegistryHolder.h"
#include "ui/ribbon/CDovoRibbonStatusBar.h"

namespace {

constexpr TCHAR kHiddenPanesValue[] = _T("StatusBarPanes");

}  // namespace

BOOL CDovoRibbonStatusBar::SaveState(LPCTSTR lpszProfileName, int nBarID, UINT uiIndex) {
  const int barId = nBarID == -1 ? GetDlgCtrlID() : nBarID;
  CDovoRegistryHolder holder;
  CDovoRegistry& registry = holder.Create(FALSE, FALSE);
  if (registry.CreateKey(StateKey(lpszProfileName, barId, uiIndex))) {
    // Elements without a command cannot be told apart when read back.
    CDWordArray hidden;
    for (const auto* elements : {&m_arElements, &m_arExElements}) {
      for (const auto& element : *elements) {
        if (!element->IsVisible() && element->GetID() != 0) hidden.Add(element->GetID());
      }
    }
    registry.Write(kHiddenPanesValue, hidden);
  }
  // The docking values are written whatever became of the list.
  return CDovoControlBar::SaveState(lpszProfileName, nBarID, uiIndex);
}

BOOL CDovoRibbonStatusBar::LoadState(LPCTSTR lpszProfileName, int nBarID, UINT uiIndex) {
  const int barId = nBarID == -1 ? GetDlgCtrlID() : nBarID;
  CDovoRegistryHolder holder;
  CDovoRegistry& registry = holder.Create(FALSE, TRUE);
  if (!registry.Open(StateKey(lpszProfileName, barId, uiIndex))) return FALSE;
  // The stored count is outside input: a value it overruns is read as no list at all.
  CDWordArray hidden;
  if (!registry.Read(kHiddenPanesValue, hidden)) hidden.RemoveAll();
  const DWORD* first = hidden.GetData();
  const DWORD* last = first + hidden.GetSize();
  // Only hides: what the program hid stays hidden. Elements without a command are never listed.
  for (const auto* elements : {&m_arElements, &m_arExElements}) {
    for (const auto& element : *elements) {
      if (element->GetID() != 0 && std::find(first, last, element->GetID()) != last) element->SetVisible(FALSE);
    }
  }
  RecalcLayout();
  return CDovoControlBar::LoadState(lpszProfileName, nBarID, uiIndex);
}
