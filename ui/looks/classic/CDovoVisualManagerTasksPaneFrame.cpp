/*
 * Paints the plain surfaces of the tasks pane: its background, the border round a group's tasks,
 * the tool box frame and the focus rectangle.
 */
#include "ui/foundation/CDovoGlobalData.h"
#include "ui/looks/classic/ClassicFrame.h"
#include "ui/looks/core/CDovoVisualManager.h"

void CDovoVisualManager::OnFillTasksPaneBackground(CDC* pDC, CRect rect) {
  pDC->FillRect(rect, &dovoGlobalData.m_brushWindow);
}

void CDovoVisualManager::OnDrawTasksGroupAreaBorder(CDC* pDC, CRect rect, BOOL bSpecial, BOOL bNoTitle) {
  CPen* pen = bSpecial ? &dovoGlobalData.m_penSelection : &dovoGlobalData.m_penBarFace;
  // The pen is borrowed from the global data, so it is put back afterwards but not deleted here.
  CPen* oldPen = pDC->SelectObject(pen);
  // A titled group's last segment only finishes the right edge: its caption
  // closes the frame at the top.
  const POINT points[] = {{rect.left, rect.top},
                          {rect.left, rect.bottom - 1},
                          {rect.right - 1, rect.bottom - 1},
                          {rect.right - 1, rect.top},
                          bNoTitle ? POINT{rect.left, rect.top} : POINT{rect.right - 1, rect.top - 1}};
  // A thin GDI line omits its final pixel, which is why the titled form ends at rect.top - 1: the
  // pixel at rect.top on the right edge is then painted too.
  pDC->Polyline(points, static_cast<int>(sizeof(points) / sizeof(points[0])));
  pDC->SelectObject(oldPen);
}

void CDovoVisualManager::OnDrawToolBoxFrame(CDC* pDC, const CRect& rect) {
  DrawClassicFrame(pDC, rect, dovoGlobalData.m_colorBarFace, dovoGlobalData.m_colorBarFace);
}

void CDovoVisualManager::OnDrawFocusRect(CDC* pDC, const CRect& rect) { pDC->DrawFocusRect(rect); }
