#include "ui/bars/CDovoHelpComboBoxButton.h"

IMPLEMENT_SERIAL(CDovoHelpComboBoxButton, CDovoToolbarComboBoxButton, VERSIONABLE_SCHEMA | 1)

CDovoHelpComboBoxButton::CDovoHelpComboBoxButton(UINT id, int width, LPCTSTR prompt)
    : CDovoToolbarComboBoxButton(id, -1, CBS_DROPDOWN, width) {
  SetPrompt(prompt != nullptr ? prompt : _T(""));
}

void CDovoHelpComboBoxButton::Serialize(CArchive& ar) {
  CDovoToolbarComboBoxButton::Serialize(ar);
  if (ar.IsStoring()) {
    ar << m_strPrompt;
    return;
  }
  // Past its bound the button is left out whole, by the list it is read into.
  ar >> m_strPrompt;
}
