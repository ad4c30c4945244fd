#include "ui/bars/CDovoToolBar.h"
#include "ui/bars/DovoButtonLabel.h"

namespace {

constexpr int kMaxCommandString = 256;

BOOL IsCommand(UINT nID) { return nID != 0 && nID != static_cast<UINT>(-1); }

// The short text of a command: what follows the first line feed of its
// string, after the status prompt.
CString CommandLabel(UINT nID) {
  TCHAR buffer[kMaxCommandString] = {};
  ::LoadString(AfxGetResourceHandle(), nID, buffer, kMaxCommandString);
  CString label;
  AfxExtractSubString(label, buffer, 1, L'\n');
  return label;
}

BOOL ShowsText(const CDovoToolbarButton& button) { return button.m_bText || button.m_bTextBelow; }

}  // namespace

BOOL CDovoToolBar::SetDefaultButtonText(CDovoToolbarButton* pButton) {
  if (pButton == nullptr || !IsCommand(pButton->m_nID)) return FALSE;
  const CString label = CommandLabel(pButton->m_nID);
  if (label.IsEmpty()) return FALSE;
  pButton->m_strText = label;
  return TRUE;
}

// The tools of the last refresh go by the IDs they were given: a separator
// leaves a gap in the IDs, so a count alone would miss the last tools.
void CDovoToolBar::UpdateTooltips() {
  if (m_pToolTip == nullptr || m_pToolTip->GetSafeHwnd() == nullptr) return;
  while (!m_toolTipIds.IsEmpty()) m_pToolTip->DelTool(this, m_toolTipIds.RemoveHead());
  m_nToolTipCount = 0;
  int index = 0;
  for (POSITION position = m_Buttons.GetHeadPosition(); position != nullptr; ++index) {
    CDovoToolbarButton* pButton = m_Buttons.GetNext(position);
    if (pButton == nullptr) break;
    if (pButton->m_nStyle == TBBS_SEPARATOR) continue;
    CString text = CommandLabel(pButton->m_nID);
    const UINT_PTR toolId = static_cast<UINT_PTR>(index) + 1;
    ++m_nToolTipCount;
    if (pButton->OnUpdateToolTip(this, index, *m_pToolTip, text)) continue;
    m_pToolTip->AddTool(this, LPSTR_TEXTCALLBACK, pButton->m_rect, toolId);
    m_toolTipIds.AddTail(toolId);
  }
}

// The tools died with the old control.
LRESULT CDovoToolBar::OnUpdateToolTips(WPARAM wParam, LPARAM) {
  if ((wParam & kToolTipType) == 0) return 0;
  CDovoTooltipManager::CreateToolTip(m_pToolTip, this, kToolTipType);
  m_toolTipIds.RemoveAll();
  UpdateTooltips();
  return 0;
}

void CDovoToolBar::RebuildMnemonics() {
  m_mnemonicMap.RemoveAll();
  for (POSITION position = m_Buttons.GetHeadPosition(); position != nullptr;) {
    CDovoToolbarButton* pButton = m_Buttons.GetNext(position);
    if (pButton == nullptr) break;
    if (pButton->IsSeparator() || !ShowsText(*pButton)) continue;
    if (const UINT key = LabelAccessKey(pButton->m_strText); key != 0) m_mnemonicMap.SetAt(key, pButton);
  }
}
