/*
 * Works out, measures and draws an element's key tips, and acts when one is typed. GetKeyTipSize
 * stores the tip it settles on in m_strKeys, which OnDrawKeyTip then draws, so measuring has to
 * come before drawing. OnKey runs the command directly for a shown element and goes through the
 * panel's popup for one hidden in a collapsed panel.
 */
#include <algorithm>

#include "ui/looks/core/CDovoVisualManager.h"
#include "ui/ribbon/CDovoBaseRibbonElement.h"
#include "ui/ribbon/CDovoRibbonBar.h"
#include "ui/ribbon/CDovoRibbonKeyTip.h"
#include "ui/ribbon/CDovoRibbonPanel.h"
#include "ui/ribbon/CDovoRibbonPanelMenu.h"
#include "ui/ribbon/CDovoRibbonPanelMenuBar.h"

namespace {

// The letter after the text's first single '&'; empty when there is none.
CString MnemonicOf(const CString& text) {
  const int mark = text.Find(_T('&'));
  // "Sa&ve" gives "v", while "A && B" and a text ending in the mark give nothing.
  if (mark < 0 || mark == text.GetLength() - 1 || text[mark + 1] == _T('&')) return CString();
  return CString(text[mark + 1]);
}

}  // namespace

CString CDovoBaseRibbonElement::MenuAwareKeyTip() const {
  // In a popup menu, keys "S" with the text "&Copy" become "C", but the two-letter "FS" stays.
  if (m_pParentMenu == nullptr || m_bQuickAccessMode || m_strKeys.GetLength() >= 2) return m_strKeys;
  const CString mnemonic = MnemonicOf(m_strText);
  return mnemonic.IsEmpty() ? m_strKeys : mnemonic;
}

void CDovoBaseRibbonElement::AddToKeyList(std::vector<CDovoRibbonKeyTip*>& arElems) {
  arElems.push_back(new CDovoRibbonKeyTip(this, FALSE));
  // An element with menu keys and a menu gets a second tip. Both are made with new and not kept
  // here, so they belong to the list's holder.
  if (!m_strMenuKeys.IsEmpty() && HasMenu()) arElems.push_back(new CDovoRibbonKeyTip(this, TRUE));
}

CSize CDovoBaseRibbonElement::GetKeyTipSize(CDC* pDC) {
  // A popup menu item's mnemonic replaces a one-letter tip.
  m_strKeys = MenuAwareKeyTip();
  if (m_strKeys.IsEmpty() || pDC == nullptr) return CSize(0, 0);
  const CSize probe = pDC->GetTextExtent(_T("O"));
  const CSize keys = pDC->GetTextExtent(m_strKeys);
  // The letter "O" sets a minimum: if it measures 9 by 15 and the keys 14 by 15, the tip is 24 by
  // 17.
  return CSize(std::max(probe.cx, keys.cx) + 10, std::max(probe.cy, keys.cy) + 2);
}

void CDovoBaseRibbonElement::OnDrawKeyTip(CDC* pDC, const CRect& rect, BOOL bIsMenu) {
  if (m_strKeys.IsEmpty()) return;
  CDovoVisualManager::GetInstance()->OnDrawRibbonKeyTip(pDC, this, rect, bIsMenu ? m_strMenuKeys : m_strKeys);
}

BOOL CDovoBaseRibbonElement::OnKey(BOOL bIsMenuKey) {
  if (IsDisabled()) return FALSE;
  if (!m_rect.IsRectEmpty()) return NotifyCommand(TRUE);
  // A hidden element answers only from its collapsed panel.
  CDovoRibbonPanel* panel = GetParentPanel();
  if (panel == nullptr || !panel->IsCollapsed()) return FALSE;
  if (HasMenu()) {
    // The menu opens from the element's copy in the collapsed panel's popup.
    if (CDovoRibbonBar* bar = GetTopLevelRibbonBar()) bar->HideKeyTips();
    CDovoRibbonPanelMenu* popup = panel->ShowPopup();
    CDovoRibbonPanel* shown = popup != nullptr ? popup->GetRibbonBar()->GetPanel() : nullptr;
    CDovoBaseRibbonElement* copy = nullptr;
    for (int index = 0; shown != nullptr && copy == nullptr && index < shown->GetCount(); ++index) {
      // The popup shows copies, so the one made from this element is looked up and the key passed
      // to it.
      copy = shown->GetElement(index)->FindByOriginal(this);
    }
    return copy != nullptr && copy->OnKey(bIsMenuKey);
  }
  if (!NotifyCommand(TRUE)) return FALSE;
  if (m_pParentMenu != nullptr && m_pParentMenu->GetSafeHwnd() != nullptr) {
    // Fetched before the popup is destroyed, since that may take this element with it.
    CDovoRibbonBar* bar = GetTopLevelRibbonBar();
    if (CWnd* popup = m_pParentMenu->GetParent()) popup->DestroyWindow();
    if (bar != nullptr && bar->GetSafeHwnd() != nullptr) {
      if (CFrameWnd* frame = bar->GetTopLevelFrame()) frame->SetFocus();
    }
  }
  return TRUE;
}
