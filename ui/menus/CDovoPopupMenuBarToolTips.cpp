#include "ui/controls/CDovoTooltipManager.h"
#include "ui/menus/CDovoPopupMenu.h"
#include "ui/menus/CDovoPopupMenuBar.h"

namespace {

// Longer command strings are cut here.
constexpr int kMaxCommandString = 256;

// The tip part of the command's string: what follows its first line feed.
CString CommandTip(UINT command) {
  TCHAR buffer[kMaxCommandString] = {};
  ::LoadString(AfxGetResourceHandle(), command, buffer, kMaxCommandString);
  CString tip;
  AfxExtractSubString(tip, buffer, 1, L'\n');
  return tip;
}

}  // namespace

INT_PTR CDovoPopupMenuBar::OnToolHitTest(CPoint point, TOOLINFO* pTI) const {
  if (m_bPaletteMode) return CDovoToolBar::OnToolHitTest(point, pTI);
  const int index = HitTest(point);
  if (index < 0) return -1;
  auto* item = dynamic_cast<CDovoToolbarMenuButton*>(GetButton(index));
  if (item == nullptr) return index;
  if (pTI != nullptr) {
    pTI->uId = item->m_nID;
    pTI->hwnd = m_hWnd;
    pTI->rect = item->m_rect;
  }
  auto* self = const_cast<CDovoPopupMenuBar*>(this);
  CString frameText;
  if (!item->GetFrameToolTipText(self, frameText) || frameText.IsEmpty()) {
    // Tipped by its command, as any tool named after a command.
    CString tip;
    if (pTI != nullptr && OnUserToolTip(item, tip))
      CDovoTooltipManager::SetTooltipText(pTI, m_pToolTip, kToolTipType, tip);
    return item->m_nID;
  }
  if (pTI != nullptr) {
    CString description;
    if (CFrameWnd* frame = GetParentFrame()) frame->GetMessageString(item->m_nID, description);
    CDovoTooltipManager::SetTooltipText(pTI, m_pToolTip, kToolTipType, frameText, description);
  }
  return index;
}

// The toolbar whose button opened the menu knows its items' tips first.
BOOL CDovoPopupMenuBar::OnUserToolTip(CDovoToolbarButton* pButton, CString& strText) const {
  const CDovoPopupMenu* menu = GetParentMenu();
  const CDovoToolbarMenuButton* opener = menu != nullptr ? menu->m_pParentBtn : nullptr;
  const auto* openerBar = opener != nullptr ? dynamic_cast<CDovoToolBar*>(opener->m_pWndParent) : nullptr;
  if (openerBar != nullptr && openerBar->OnUserToolTip(pButton, strText)) return TRUE;
  if (pButton == nullptr) return FALSE;
  strText = CommandTip(pButton->m_nID);
  return !strText.IsEmpty();
}
