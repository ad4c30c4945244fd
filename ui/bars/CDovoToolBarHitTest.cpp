/*
 * Maps a point on the bar to a button and turns that button into tooltip data. HitTest supplies
 * the index that OnToolHitTest works from, and ToolTipText picks the title from an override, the
 * button's own label or the command's string resource. PreTranslateMessage feeds the tooltip
 * control its messages, and takes Escape before the base class can see it.
 */
#include "ui/bars/CDovoToolBar.h"
#include "ui/controls/CDovoTooltipManager.h"
#include "ui/controls/DovoToolTipRelay.h"

namespace {

constexpr int kMaxCommandString = 256;

BOOL IsCommand(UINT nID) { return nID != 0 && nID != static_cast<UINT>(-1); }

// The tip part of the command's string: what follows its first line feed.
CString CommandTip(UINT nID) {
  // The zeroed buffer makes a failed load yield an empty tip.
  TCHAR buffer[kMaxCommandString] = {};
  ::LoadString(AfxGetResourceHandle(), nID, buffer, kMaxCommandString);
  CString tip;
  // From "Save the file\nSave" this extracts "Save"; a string without a line feed leaves the tip
  // empty.
  AfxExtractSubString(tip, buffer, 1, L'\n');
  return tip;
}

}  // namespace

BOOL CDovoToolBar::PreTranslateMessage(MSG* pMsg) {
  if (pMsg->message == WM_KEYDOWN && pMsg->wParam == VK_ESCAPE) {
    OnEscape(*pMsg);
    return TRUE;
  }
  if (m_pToolTip != nullptr && m_pToolTip->GetSafeHwnd() != nullptr && DovoIsToolTipRelayMessage(pMsg->message))
    m_pToolTip->RelayEvent(pMsg);
  return CDovoBaseToolBar::PreTranslateMessage(pMsg);
}

int CDovoToolBar::HitTest(CPoint point) const {
  int iButton = 0;
  for (POSITION position = m_Buttons.GetHeadPosition(); position != nullptr; ++iButton) {
    const CDovoToolbarButton* pButton = m_Buttons.GetNext(position);
    if (pButton == nullptr) break;
    // A hidden button may still have a rectangle, so the flag is tested too.
    if (pButton->m_bIsHidden || !pButton->m_rect.PtInRect(point)) continue;
    return pButton->IsSeparator() ? -1 : iButton;
  }
  return -1;
}

CString CDovoToolBar::ToolTipText(const CDovoToolbarButton& button) const {
  CString text;
  if (OnUserToolTip(const_cast<CDovoToolbarButton*>(&button), text)) return text;
  const UINT nID = button.m_nID;
  const BOOL bUserTool = IsUserToolCommand(nID);
  const BOOL bStandardImage = !button.m_bUserButton && button.m_iImage >= 0;
  text = button.m_strText;
  // The resource tip replaces the label when the button shows a standard image or has no label; a
  // user tool keeps its own label.
  if (IsCommand(nID) && (bStandardImage || text.IsEmpty())) text = bUserTool ? button.m_strText : CommandTip(nID);
  // A user tool's name is shown as the user typed it.
  if (!bUserTool) text.Remove(L'&');
  return text;
}

INT_PTR CDovoToolBar::OnToolHitTest(CPoint point, TOOLINFO* pTI) const {
  if (!m_bShowToolTips) return -1;
  const INT_PTR nChild = CDovoBaseToolBar::OnToolHitTest(point, pTI);
  if (nChild != -1) return nChild;
  const int iButton = HitTest(point);
  const CDovoToolbarButton* pButton = GetButton(iButton);
  if (pButton == nullptr || pButton->IsDroppedDown()) return -1;
  const UINT nID = pButton->m_nID;
  // -1 already means no hit, so a button whose ID is -1 reports 0.
  const INT_PTR nResult = nID == static_cast<UINT>(-1) ? 0 : static_cast<INT_PTR>(nID);
  if (pTI == nullptr) return nResult;

  CString text = ToolTipText(*pButton);
  if (text.IsEmpty()) return -1;
  CString shortcut;
  if (IsCommand(nID) && m_bShowShortcutKeys && pButton->GetKeyboardShortcutText(shortcut)) {
    text += L" (" + shortcut + L")";
  }
  CString description;
  CFrameWnd* pFrame = GetParentFrame();
  if (pFrame != nullptr && IsCommand(nID)) pFrame->GetMessageString(nID, description);

  CDovoTooltipManager::SetTooltipText(pTI, m_pToolTip, kToolTipType, text, description);
  GetItemRect(iButton, &pTI->rect);
  pTI->uId = static_cast<UINT_PTR>(nResult);
  pTI->hwnd = m_hWnd;
  return nResult;
}
