/*
 * Measures and draws a bold caption one text line plus 7 pixels high. The separator takes the
 * bottom 2 pixels of the same rectangle and needs the parent menu to draw it, so a label without
 * one shows text only.
 */
#include "ui/ribbon/CDovoRecentFileLabel.h"

#include "ui/foundation/CDovoGlobalData.h"
#include "ui/looks/core/CDovoVisualManager.h"
#include "ui/ribbon/CDovoRibbonPanelMenuBar.h"

IMPLEMENT_DYNCREATE(CDovoRecentFileLabel, CDovoRibbonLabel)

namespace {

constexpr int kLabelTextIndent = 8;
constexpr int kLabelExtraHeight = 7;
constexpr int kLabelSeparatorHeight = 2;

}  // namespace

CSize CDovoRecentFileLabel::GetRegularSize(CDC* pDC) {
  return CSize(GetLabelSize(pDC).cx, dovoGlobalData.m_textHeight + kLabelExtraHeight);
}

void CDovoRecentFileLabel::OnDraw(CDC* pDC) {
  if (m_rect.IsRectEmpty()) return;
  CRect rectText = m_rect;
  rectText.DeflateRect(kLabelTextIndent, 0);
  CFont* oldFont = pDC->SelectObject(&dovoGlobalData.m_fontMainBold);
  // DT_NOPREFIX shows an ampersand in the caption as it is.
  pDC->DrawText(m_strText, rectText, DT_SINGLELINE | DT_VCENTER | DT_NOPREFIX);
  pDC->SelectObject(oldFont);
  if (m_pParentMenu == nullptr) return;
  const CRect line(m_rect.left, m_rect.bottom - kLabelSeparatorHeight, m_rect.right, m_rect.bottom);
  CDovoVisualManager::GetInstance()->OnDrawSeparator(pDC, m_pParentMenu, line, TRUE);
}
