/*
 * Gives a ribbon popup one tooltip for its whole client area and supplies the text on demand for
 * the element under the cursor. PreTranslateMessage relays mouse messages to the control, the
 * control asks back through OnNeedToolTipText, and that looks up the element at the cursor. OnSize
 * keeps the tool's rectangle equal to the client area, and OnUpdateToolTips creates the control
 * anew when its type is in the mask. OnDestroy deletes it before the base class handles the
 * message.
 */
#include "ui/controls/CDovoToolTipCtrl.h"
#include "ui/controls/CDovoTooltipManager.h"
#include "ui/controls/DovoToolTipRelay.h"
#include "ui/menus/CDovoPopupMenu.h"
#include "ui/ribbon/CDovoRibbonBar.h"
#include "ui/ribbon/CDovoRibbonCategory.h"
#include "ui/ribbon/CDovoRibbonPanel.h"
#include "ui/ribbon/CDovoRibbonPanelMenuBar.h"
#include "ui/ribbon/RibbonEditPress.h"

namespace {

constexpr UINT kRibbonToolTipType = 0x200;
constexpr UINT kWholeClientTool = 1;
constexpr int kMaxTipWidth = 640;

}  // namespace

void CDovoRibbonPanelMenuBar::CreateRibbonToolTip() {
  if (!CDovoTooltipManager::CreateToolTip(m_pRibbonToolTip, this, kRibbonToolTipType)) return;
  m_pRibbonToolTip->SetMaxTipWidth(kMaxTipWidth);
  CRect client;
  GetClientRect(client);
  // LPSTR_TEXTCALLBACK makes the control ask for the text when it needs it, which lets one tool
  // serve all the elements.
  m_pRibbonToolTip->AddTool(this, LPSTR_TEXTCALLBACK, client, kWholeClientTool);
}

void CDovoRibbonPanelMenuBar::OnDestroy() {
  CDovoTooltipManager::DeleteToolTip(m_pRibbonToolTip);
  if (m_pCategory != nullptr) ReleaseCategoryTab();
  // The panel goes with the bar, and its key tips with it.
  if (CDovoRibbonBar* ribbon = GetTopLevelRibbonBar(); ribbon != nullptr && m_pPanel != nullptr) {
    // Done while the panel pointer is still valid, since the ribbon finds the level by it.
    ribbon->ForgetKeyTipLevel(m_pPanel.get());
  }
  CDovoPopupMenuBar::OnDestroy();
}

void CDovoRibbonPanelMenuBar::OnSize(UINT nType, int cx, int cy) {
  CDovoPopupMenuBar::OnSize(nType, cx, cy);
  if (m_pRibbonToolTip != nullptr && m_pRibbonToolTip->GetSafeHwnd() != nullptr) {
    m_pRibbonToolTip->SetToolRect(this, kWholeClientTool, CRect(0, 0, cx, cy));
  }
}

LRESULT CDovoRibbonPanelMenuBar::OnUpdateToolTips(WPARAM wParam, LPARAM lParam) {
  if ((wParam & kRibbonToolTipType) != 0) CreateRibbonToolTip();
  CDovoPopupMenuBar::OnUpdateToolTips(wParam, lParam);
  return 0;
}

void CDovoRibbonPanelMenuBar::PopTooltip() {
  if (m_pRibbonToolTip != nullptr && m_pRibbonToolTip->GetSafeHwnd() != nullptr) m_pRibbonToolTip->SendMessage(TTM_POP);
}

BOOL CDovoRibbonPanelMenuBar::PreTranslateMessage(MSG* pMsg) {
  if (m_pRibbonToolTip != nullptr && m_pRibbonToolTip->GetSafeHwnd() != nullptr &&
      DovoIsClientToolTipMessage(pMsg->message)) {
    // The control learns of the pointer through these relayed messages.
    m_pRibbonToolTip->RelayEvent(pMsg);
  }
  LeaveRibbonEditOnPress(*this, *pMsg);
  return CDovoPopupMenuBar::PreTranslateMessage(pMsg);
}

BOOL CDovoRibbonPanelMenuBar::OnNeedToolTipText(UINT /*nId*/, NMHDR* pNMH, LRESULT* pResult) {
  // FALSE leaves requests from other tooltip controls to further handlers.
  if (m_pRibbonToolTip == nullptr || pNMH->hwndFrom != m_pRibbonToolTip->GetSafeHwnd()) return FALSE;
  // One text for every popup: the control reads it after we return.
  static CString tipText;
  tipText.Empty();
  auto* info = reinterpret_cast<NMTTDISPINFOW*>(pNMH);
  // The empty text is set first, so that the early returns below show no tip.
  info->lpszText = const_cast<LPWSTR>(tipText.GetString());
  *pResult = 0;
  // A sub-menu open over this popup keeps its tips to itself.
  CDovoPopupMenu* active = CDovoPopupMenu::GetActiveMenu();
  if (active != nullptr && active != GetParentMenu()) return TRUE;
  CPoint point;
  m_pfnGetCursorPos(&point);
  ScreenToClient(&point);
  CDovoBaseRibbonElement* element = ShownElementAt(point);
  if (CDovoRibbonBar* ribbon = GetTopLevelRibbonBar()) {
    // An id of 0 is passed when no element is under the cursor, so the ribbon does not keep the
    // previous one.
    ribbon->TrackTooltipPromptCommand(element != nullptr ? element->GetID() : 0);
  }
  // The application menu's items with menus show their menus instead.
  if (element == nullptr || (element->HasMenu() && m_pPanel->IsMainPanel())) return TRUE;
  tipText = element->GetToolTipText();
  if (auto* libraryTip = dynamic_cast<CDovoToolTipCtrl*>(m_pRibbonToolTip)) {
    libraryTip->SetDescription(element->GetDescription());
  }
  // Assigning the text may have moved the string's buffer, so the pointer is taken again.
  info->lpszText = const_cast<LPWSTR>(tipText.GetString());
  return TRUE;
}
