/*
 * Draws the title centred across the gripper's thickness, using one font for horizontal captions
 * and another for vertical ones.
 */
#include "ui/looks/officexp/DockingBarTitle.h"

#include "ui/docking/CDovoDockingControlBar.h"
#include "ui/foundation/CDovoGlobalData.h"

void DrawDockingBarTitle(CDC* pDC, const CRect& rectGripper, BOOL bHorz, CDovoDockingControlBar& bar,
                         COLORREF clrText) {
  CString title;
  bar.GetWindowText(title);
  title = L" " + title + L" ";
  CFont* previousFont = pDC->SelectObject(bHorz ? &dovoGlobalData.m_fontMain : &dovoGlobalData.m_fontVertDown);
  const int previousMode = pDC->SetBkMode(OPAQUE);
  const COLORREF previousText = pDC->SetTextColor(clrText);
  TEXTMETRIC metrics = {};
  pDC->GetTextMetrics(&metrics);
  const int textHeight = metrics.tmHeight;
  if (bHorz) {
    CRect rectText = rectGripper;
    // A gripper 20 high with text 13 high moves down (20 - 13 - 1) / 2 = 3 pixels.
    rectText.top += (rectGripper.Height() - textHeight - 1) / 2;
    pDC->DrawText(title, rectText, DT_SINGLELINE | DT_CENTER | DT_NOPREFIX);
  } else {
    // Measured from the right edge: width 20 and text 13 give an inset of (20 - 13 + 1) / 2 = 4.
    const int x = rectGripper.right - (rectGripper.Width() - textHeight + 1) / 2;
    pDC->ExtTextOut(x, rectGripper.top, 0, nullptr, title, nullptr);
  }
  pDC->SetTextColor(previousText);
  pDC->SetBkMode(previousMode);
  pDC->SelectObject(previousFont);
}
