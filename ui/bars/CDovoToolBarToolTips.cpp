#include <cstdlib>
#include <cwchar>

#include "ui/bars/CDovoToolBar.h"
#include "ui/foundation/CDovoGlobalData.h"
#include "ui/frames/CDovoFrameWnd.h"
#include "ui/frames/CDovoMDIChildWnd.h"
#include "ui/frames/CDovoMDIFrameWnd.h"
#include "ui/frames/CDovoOleIPFrameWnd.h"

namespace {

// The text the last answered tooltip request points at; it must live until
// the control has copied it, which is before the next request.
CString& SharedTipText() {
  static CString text;
  return text;
}

// The platform's toolbar keeps "enabled" where the bar keeps "disabled".
BYTE SystemButtonState(UINT style) { return static_cast<BYTE>(((style >> 16) & 0xFF) ^ TBSTATE_ENABLED); }

}  // namespace

BOOL CDovoToolBar::OnUserToolTip(CDovoToolbarButton* pButton, CString& strText) const {
  CFrameWnd* frame = GetParentFrame();
  if (auto* mdiFrame = dynamic_cast<CDovoMDIFrameWnd*>(frame)) return mdiFrame->GetButtonToolTipText(pButton, strText);
  if (auto* plainFrame = dynamic_cast<CDovoFrameWnd*>(frame)) return plainFrame->GetButtonToolTipText(pButton, strText);
  if (auto* mdiChild = dynamic_cast<CDovoMDIChildWnd*>(frame)) return mdiChild->GetButtonToolTipText(pButton, strText);
  if (auto* inPlace = dynamic_cast<CDovoOleIPFrameWnd*>(frame)) return inPlace->GetButtonToolTipText(pButton, strText);
  return FALSE;
}

BOOL CDovoToolBar::OnNeedToolTipText(UINT /*nId*/, NMHDR* pNMH, LRESULT* pResult) {
  if (m_pToolTip == nullptr || pNMH->hwndFrom == nullptr || pNMH->hwndFrom != m_pToolTip->GetSafeHwnd()) {
    return FALSE;
  }
  CPoint point;
  ::GetCursorPos(&point);
  ScreenToClient(&point);
  TOOLINFO info = {};
  info.cbSize = sizeof(info);
  if (OnToolHitTest(point, &info) == -1 || info.lpszText == nullptr || info.lpszText == LPSTR_TEXTCALLBACK) {
    return FALSE;
  }
  // The hit test made the text for us to free.
  SharedTipText() = info.lpszText;
  free(info.lpszText);
  reinterpret_cast<NMTTDISPINFOW*>(pNMH)->lpszText = const_cast<LPWSTR>(SharedTipText().GetString());
  m_pToolTip->SendMessage(WM_SETFONT, reinterpret_cast<WPARAM>(dovoGlobalData.m_fontTip.GetSafeHandle()), FALSE);
  *pResult = 0;
  return TRUE;
}

LRESULT CDovoToolBar::OnSetControlAero(WPARAM wParam, LPARAM lParam) {
  CDovoBaseToolBar::OnSetControlAero(wParam, lParam);
  for (POSITION position = m_Buttons.GetHeadPosition(); position != nullptr;) {
    CDovoToolbarButton* pButton = m_Buttons.GetNext(position);
    if (pButton != nullptr) pButton->SetOnGlass(m_onGlass);
  }
  return 0;
}

LRESULT CDovoToolBar::OnButtonCount(WPARAM /*wParam*/, LPARAM /*lParam*/) { return GetCount(); }

// A query from outside names any index and any buffer: a missing button or
// buffer is refused rather than read or written.
LRESULT CDovoToolBar::OnGetItemRect(WPARAM wParam, LPARAM lParam) {
  auto* pRect = reinterpret_cast<LPRECT>(lParam);
  if (pRect == nullptr || GetButton(static_cast<int>(wParam)) == nullptr) return FALSE;
  GetItemRect(static_cast<int>(wParam), pRect);
  return TRUE;
}

LRESULT CDovoToolBar::OnGetButton(WPARAM wParam, LPARAM lParam) {
  auto* pInfo = reinterpret_cast<TBBUTTON*>(lParam);
  const CDovoToolbarButton* pButton = GetButton(static_cast<int>(wParam));
  if (pInfo == nullptr || pButton == nullptr) return FALSE;
  *pInfo = TBBUTTON{};
  pInfo->fsStyle = static_cast<BYTE>(pButton->m_nStyle & 0xFF);
  pInfo->fsState = SystemButtonState(pButton->m_nStyle);
  pInfo->idCommand = static_cast<int>(pButton->m_nID);
  return TRUE;
}

LRESULT CDovoToolBar::OnGetButtonText(WPARAM wParam, LPARAM lParam) {
  const int index = CommandToIndex(static_cast<UINT>(wParam));
  if (index < 0) return 0;
  const CString text = GetButtonText(index);
  auto* pBuffer = reinterpret_cast<LPWSTR>(lParam);
  if (pBuffer != nullptr) wmemcpy(pBuffer, text.GetString(), static_cast<size_t>(text.GetLength()) + 1);
  return text.GetLength();
}
