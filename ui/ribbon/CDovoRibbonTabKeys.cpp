/*
 * Gives a tab its tooltip, places its key tip and carries out its key. The texts come from the
 * category, so a tab without one yields an empty tooltip and ignores its key.
 */
#include <algorithm>

#include "ui/ribbon/CDovoRibbonBar.h"
#include "ui/ribbon/CDovoRibbonCategory.h"
#include "ui/ribbon/CDovoRibbonTab.h"

CString CDovoRibbonTab::GetToolTipText() const {
  if (!m_bIsTruncated || m_pCategory == nullptr) return CString();
  CString name = m_pCategory->GetDisplayName();
  name.Remove(_T('&'));
  return name;
}

CRect CDovoRibbonTab::GetKeyTipRect(CDC* pDC, BOOL /*bIsMenu*/) {
  const CSize size = GetKeyTipSize(pDC);
  if ((size.cx == 0 && size.cy == 0) || m_rect.IsRectEmpty()) return CRect(0, 0, 0, 0);
  CRect text = m_rect;
  const CString name = m_pCategory != nullptr ? m_pCategory->GetDisplayName(TRUE) : CString();
  if (!name.IsEmpty()) pDC->DrawText(name, text, DT_CALCRECT | DT_SINGLELINE | DT_VCENTER);
  // Half the room beside the name, but at least 4: a tab 100 wide with a name 60 wide gives 20,
  // while a name 96 wide gives 2 and so 4.
  const int margin = std::max(4, (m_rect.Width() - text.Width()) / 2);
  CRect rectName = m_rect;
  rectName.DeflateRect(margin, 0);
  const int left = rectName.CenterPoint().x - size.cx / 2;
  const int top = text.bottom - 2;
  return CRect(left, top, left + size.cx, top + size.cy);
}

BOOL CDovoRibbonTab::OnKey(BOOL /*bIsMenuKey*/) {
  if (IsDisabled() || m_pCategory == nullptr) return FALSE;
  // The popup that shows the category handles its own keys.
  if (m_pCategory->GetParentMenuBar() != nullptr) return TRUE;
  CDovoRibbonBar* bar = m_pCategory->GetParentRibbonBar();
  if (bar == nullptr) return FALSE;
  bar->SetActiveCategory(m_pCategory);
  // The key tips of the category's own level appear only after it is active and only if no hide
  // flag is set.
  if (bar->GetHideFlags() == 0) bar->ShowKeyTipsForLevel(m_pCategory, FALSE);
  return FALSE;
}

void CDovoRibbonTab::CopyFrom(const CDovoBaseRibbonElement& src) {
  CDovoBaseRibbonElement::CopyFrom(src);
  if (const auto* tab = dynamic_cast<const CDovoRibbonTab*>(&src)) m_nFullWidth = tab->m_nFullWidth;
}
