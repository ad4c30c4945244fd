/*
 * Gives each tab a tool in two tooltip controls, one for the tab and one for its close button,
 * both under the tab's id. OnUpdateToolTips adds the tools and UpdateTabTooltipRects sets their
 * areas.
 */
#include "ui/controls/CDovoTooltipManager.h"
#include "ui/frames/CDovoTabInfo.h"
#include "ui/frames/CDovoTabWnd.h"

namespace {

// The tooltip type of the tabs and of their close buttons.
constexpr UINT kTabTooltipType = 4;

}  // namespace

void CDovoTabWnd::UpdateTabTooltipRects(CDovoTabInfo* pTab, BOOL bShow) {
  if (m_pToolTip->GetSafeHwnd() != nullptr) {
    CRect tool;
    if (bShow) {
      tool = pTab->m_rect;
      // The tab's tool ends before the close button, so the two areas do not overlap.
      if (!pTab->m_rectClose.IsRectEmpty()) tool.right = pTab->m_rectClose.left - 1;
      if ((IsStyle4() || IsStyle5() || IsStyle6()) && m_closeOnTabMode >= 2) tool.left += tool.Height();
    }
    m_pToolTip->SetToolRect(this, pTab->m_iTabID, tool);
  }
  if (m_pToolTipClose->GetSafeHwnd() != nullptr) m_pToolTipClose->SetToolRect(this, pTab->m_iTabID, pTab->m_rectClose);
}

LRESULT CDovoTabWnd::OnUpdateToolTips(WPARAM wParam, LPARAM /*lParam*/) {
  if ((wParam & kTabTooltipType) == 0) return 0;
  if (!CDovoTooltipManager::CreateToolTip(m_pToolTip, this, kTabTooltipType)) return 0;
  CDovoTooltipManager::CreateToolTip(m_pToolTipClose, this, kTabTooltipType);
  // The tools start with empty areas, so the layout is redone once all of them are added.
  const CRect none;
  for (int i = 0; i < m_iTabsNum; i++) {
    const CDovoTabInfo* tab = m_arTabs[i];
    m_pToolTip->AddTool(this, m_bCustomToolTips ? LPSTR_TEXTCALLBACK : static_cast<LPCTSTR>(tab->m_strText), none,
                        tab->m_iTabID);
    // The second control may be missing; the tab tooltips work without it.
    if (m_pToolTipClose->GetSafeHwnd() != nullptr)
      m_pToolTipClose->AddTool(this, LPSTR_TEXTCALLBACK, none, tab->m_iTabID);
  }
  RecalcLayout();
  return 0;
}
