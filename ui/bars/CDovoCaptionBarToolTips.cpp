/*
 * Gives four areas of the caption bar their tool tips: the close box, the text, the image and the
 * button. AddTools registers them with empty rectangles and UpdateTooltips gives them their
 * places, so it has to run after AddTools and again when a rectangle or text changes. Window
 * messages reach the control through PreTranslateMessage, and the control then asks
 * OnNeedToolTipText for the words to show.
 */
#include "ui/bars/CDovoCaptionBar.h"
#include "ui/controls/CDovoToolTipCtrl.h"
#include "ui/controls/CDovoTooltipManager.h"
#include "ui/controls/DovoToolTipRelay.h"
#include "ui/menus/CDovoPopupMenu.h"

namespace {

constexpr int kMaxTipWidth = 640;
// The library's text for the close box's tip.
constexpr UINT kCloseTipString = 16032;

}  // namespace

void CDovoCaptionBar::AddTools() {
  CDovoTooltipManager::CreateToolTip(m_pToolTip, this, kToolTipType);
  if (m_pToolTip == nullptr || m_pToolTip->GetSafeHwnd() == nullptr) return;
  m_pToolTip->SetMaxTipWidth(kMaxTipWidth);
  for (UINT tool = TOOL_CLOSE; tool <= TOOL_BUTTON; tool++) {
    // The callback text makes the control ask by notification when it needs the text, so a changed
    // caption needs no new registration.
    m_pToolTip->AddTool(this, LPSTR_TEXTCALLBACK, CRect(0, 0, 0, 0), tool);
  }
}

// The tools died with the old control.
LRESULT CDovoCaptionBar::OnUpdateToolTips(WPARAM wParam, LPARAM /*lParam*/) {
  if ((wParam & kToolTipType) == 0) return 0;
  AddTools();
  UpdateTooltips();
  return 0;
}

void CDovoCaptionBar::UpdateTooltips() {
  if (m_pToolTip == nullptr || m_pToolTip->GetSafeHwnd() == nullptr) return;
  const CRect none(0, 0, 0, 0);
  m_pToolTip->SetToolRect(this, TOOL_CLOSE, m_rectClose);
  // An empty rectangle switches a tool off without removing it: text that fits, or an image
  // without a tip, leaves nothing to hover over.
  m_pToolTip->SetToolRect(this, TOOL_TEXT, m_bTextIsTruncated ? m_rectDrawText : none);
  m_pToolTip->SetToolRect(this, TOOL_IMAGE, m_strImageToolTip.IsEmpty() ? none : m_rectImage);
  m_pToolTip->SetToolRect(this, TOOL_BUTTON, m_strButtonToolTip.IsEmpty() ? none : m_rectButton);
}

BOOL CDovoCaptionBar::PreTranslateMessage(MSG* pMsg) {
  if (m_pToolTip != nullptr && m_pToolTip->GetSafeHwnd() != nullptr && DovoIsClientToolTipMessage(pMsg->message)) {
    m_pToolTip->RelayEvent(pMsg);
  }
  return CDovoControlBar::PreTranslateMessage(pMsg);
}

BOOL CDovoCaptionBar::OnNeedToolTipText(UINT /*id*/, NMHDR* pNMH, LRESULT* pResult) {
  if (m_pToolTip == nullptr || pNMH->hwndFrom != m_pToolTip->GetSafeHwnd()) return FALSE;
  if (CDovoPopupMenu::GetActiveMenu() != nullptr) return FALSE;
  // One text for every caption bar: the control reads it after we return.
  static CString tipText;
  CString description;
  tipText.Empty();
  switch (pNMH->idFrom) {
    case TOOL_CLOSE:
      tipText.LoadString(kCloseTipString);
      break;
    case TOOL_TEXT:
      tipText = m_strText;
      // Remove takes a character, not a count: characters with code 8 go and the rest of the
      // caption stays.
      tipText.Remove(8);
      break;
    case TOOL_IMAGE:
      tipText = m_strImageToolTip;
      description = m_strImageDescription;
      break;
    case TOOL_BUTTON:
      tipText = m_strButtonToolTip;
      description = m_strButtonDescription;
      break;
    default:
      return FALSE;
  }
  if (tipText.IsEmpty()) return TRUE;
  // Passed on even when empty, so the close box does not keep a description set for the image
  // before it.
  if (auto* libraryTip = dynamic_cast<CDovoToolTipCtrl*>(m_pToolTip)) libraryTip->SetDescription(description);
  reinterpret_cast<NMTTDISPINFOW*>(pNMH)->lpszText = const_cast<LPWSTR>(tipText.GetString());
  *pResult = 0;
  return TRUE;
}
