#include "ui/bars/CDovoOutlookBarPane.h"
#include "ui/foundation/CDovoImageDrawRecord.h"
#include "ui/foundation/CDovoMemDC.h"
#include "ui/looks/core/CDovoVisualManager.h"

void CDovoOutlookBarPane::DoPaint(CDC* pDCPaint) {
  CRect client;
  GetClientRect(client);
  CDovoMemDC memDC(*pDCPaint, this);
  CDC& dc = memDC.GetDrawDC();
  FillPaneBackground(dc, client);
  if (GetCount() == 0) return;

  dc.SetTextColor(dovoGlobalData.m_colorBtnText);
  dc.SetBkMode(TRANSPARENT);
  CDovoToolBarImages& images = ButtonImages();
  CDovoImageDrawRecord record;
  // Buttons of labels only leave the strip empty, and an empty strip cannot
  // be prepared: they are drawn all the same, without images.
  const BOOL prepared = images.PrepareDrawImage(record);
  CDovoToolBarImages* buttonImages = prepared ? &images : nullptr;
  CFont* oldFont = SelectDefaultFont(&dc);
  int index = 0;
  for (POSITION position = m_Buttons.GetHeadPosition(); position != nullptr; ++index) {
    CDovoToolbarButton* button = m_Buttons.GetNext(position);
    CRect visible;
    if (!visible.IntersectRect(button->m_rect, client)) continue;
    // Locked, the pane highlights its buttons in customize mode too, and
    // draws no selection frame or insertion marker.
    button->OnDraw(&dc, button->m_rect, buttonImages, FALSE, m_bCustomizeMode, IsButtonHighlighted(index), TRUE, TRUE);
  }
  dc.SelectObject(oldFont);
  if (prepared) images.EndDrawImage(record);
}

void CDovoOutlookBarPane::FillPaneBackground(CDC& dc, const CRect& client) {
  if (HasBackgroundImage() && m_showBackImage) {
    const CSize tile = m_imagesBackground.GetImageSize();
    if (tile.cx <= 0 || tile.cy <= 0) return;
    CDovoImageDrawRecord record;
    if (!m_imagesBackground.PrepareDrawImage(record)) return;
    for (int y = client.top; y < client.bottom; y += tile.cy) {
      for (int x = client.left; x < client.right; x += tile.cx) m_imagesBackground.Draw(&dc, x, y, 0);
    }
    m_imagesBackground.EndDrawImage(record);
  } else if (m_clrBackColor == static_cast<COLORREF>(-1)) {
    CDovoVisualManager::GetInstance()->OnFillBarBackground(&dc, this, client, client, FALSE);
  } else {
    dc.FillSolidRect(client, m_clrBackColor);
  }
}
