#include "ui/frames/CDovoTabWnd.h"

void CDovoTabWnd::UpdateTabTooltipRects(CDovoTabInfo* pTab, BOOL bShow) {
  if (m_pToolTip->GetSafeHwnd() != nullptr) {
    CRect tool;
    if (bShow) {
      tool = pTab->m_rect;
      if (!pTab->m_rectClose.IsRectEmpty()) tool.right = pTab->m_rectClose.left - 1;
      if (IsStyle4To7() && m_closeOnTabMode >= 2) tool.left += tool.Height();
    }
    m_pToolTip->SetToolRect(this, pTab->m_iTabID, tool);
  }
  SetCloseToolRect(*pTab, pTab->m_rectClose);
}
