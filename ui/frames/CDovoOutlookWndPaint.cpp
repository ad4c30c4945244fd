#include "ui/foundation/CDovoGlobalData.h"
#include "ui/foundation/CDovoMemDC.h"
#include "ui/frames/CDovoOutlookWnd.h"
#include "ui/frames/CDovoTabInfo.h"
#include "ui/looks/core/CDovoVisualManager.h"

void CDovoOutlookWnd::OnPaint() {
  CPaintDC paintDC(this);
  CDovoMemDC memDC(paintDC, this);
  CDC& dc = memDC.GetDrawDC();
  CRect client;
  GetClientRect(client);
  dc.FillRect(client, &dovoGlobalData.m_brushBarFace);
  if (m_borderLine) {
    CRect frame;
    GetWndArea(frame);
    frame.InflateRect(1, 1);
    CBrush shadow(dovoGlobalData.m_colorBarShadow);
    dc.FrameRect(frame, &shadow);
  }
  CDovoVisualManager* look = CDovoVisualManager::GetInstance();
  CFont* oldFont = dc.SelectObject(&dovoGlobalData.m_fontMain);
  dc.SetBkMode(TRANSPARENT);
  for (int i = 0; i < GetTabsNum(); i++) {
    CRect button = m_arTabs[i]->m_rect;
    if (button.IsRectEmpty()) continue;
    COLORREF text = dovoGlobalData.m_colorBarText;
    look->OnFillOutlookPageButton(&dc, button, FALSE, i == m_iActiveTab, text);
    look->OnDrawOutlookPageButtonBorder(&dc, button, FALSE, i == m_iActiveTab);
    dc.SetTextColor(text);
    dc.DrawText(m_arTabs[i]->m_strText, button, DT_CENTER | DT_VCENTER | DT_SINGLELINE | DT_END_ELLIPSIS);
  }
  DrawCaption(dc);
  if (!m_rectSplitter.IsRectEmpty()) look->OnDrawOutlookBarSplitter(&dc, m_rectSplitter);
  dc.SelectObject(oldFont);
}

void CDovoOutlookWnd::DrawCaption(CDC& dc) {
  if (m_rectCaption.IsRectEmpty()) return;
  COLORREF text = dovoGlobalData.m_colorBtnText;
  CDovoVisualManager::GetInstance()->OnFillOutlookBarCaption(&dc, m_rectCaption, text);
  if (!IsTabIndex(m_iActiveTab)) return;
  CRect label = m_rectCaption;
  label.DeflateRect(4, 0);
  dc.SetTextColor(text);
  dc.DrawText(m_arTabs[m_iActiveTab]->m_strText, label, DT_SINGLELINE | DT_VCENTER | DT_END_ELLIPSIS);
}
