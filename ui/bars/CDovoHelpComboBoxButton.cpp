#include "ui/bars/CDovoHelpComboBoxButton.h"

IMPLEMENT_SERIAL(CDovoHelpComboBoxButton, CDovoToolbarComboBoxButton, VERSIONABLE_SCHEMA | 1)

namespace {

constexpr int kMaxPromptLength = 1024;

}  // namespace

CDovoHelpComboBoxButton::CDovoHelpComboBoxButton(UINT id, int width, LPCTSTR prompt)
    : CDovoToolbarComboBoxButton(id, -1, CBS_DROPDOWN, width) {
  m_strPrompt = prompt != nullptr ? prompt : _T("");
}

void CDovoHelpComboBoxButton::Serialize(CArchive& ar) {
  CDovoToolbarComboBoxButton::Serialize(ar);
  if (ar.IsStoring()) {
    ar << m_strPrompt;
    return;
  }
  ar >> m_strPrompt;
  if (m_strPrompt.GetLength() > kMaxPromptLength) AfxThrowArchiveException(CArchiveException::badIndex);
}
