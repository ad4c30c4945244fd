/*
 * Draws the separator line in toolbars and popup menus, across the middle of the given rectangle.
 * OnDrawSeparator hands classic dialog bars to the base manager, then works out the two end points
 * and finally chooses how to draw them. MenuSeparatorBar decides whether the bar counts as a menu;
 * only then does FitMenuSeparator move the ends and may the alternative colour apply.
 */
#include "ui/foundation/CDovoDrawManager.h"
#include "ui/foundation/CDovoToolBarImages.h"
#include "ui/looks/classic/ClassicDialogBar.h"
#include "ui/looks/officexp/CDovoVisualManagerXP.h"
#include "ui/pickers/CDovoCalculator.h"
#include "ui/pickers/CDovoCalendarBar.h"
#include "ui/pickers/CDovoColorBar.h"
#include "ui/ribbon/CDovoRibbonPanelMenuBar.h"

namespace {

// A separator ending within this distance of the menu's edge runs on to near the edge.
constexpr int kEdgeSnap = 50;
constexpr int kEdgeGap = 5;

// Picker bars, and ribbon popups not laid out as menus, draw toolbar separators.
CDovoPopupMenuBar* MenuSeparatorBar(CDovoBaseControlBar* pBar) {
  auto* menuBar = dynamic_cast<CDovoPopupMenuBar*>(pBar);
  if (menuBar == nullptr) return nullptr;
  if (auto* panelBar = dynamic_cast<CDovoRibbonPanelMenuBar*>(menuBar);
      panelBar != nullptr && !panelBar->m_bIsMenuMode) {
    return nullptr;
  }
  if (dynamic_cast<CDovoColorBar*>(menuBar) != nullptr || dynamic_cast<CDovoCalculator*>(menuBar) != nullptr ||
      dynamic_cast<CDovoCalendarBar*>(menuBar) != nullptr) {
    return nullptr;
  }
  return menuBar;
}

// A menu separator starts right of the image column.
void FitMenuSeparator(const CDovoPopupMenuBar& bar, CRect& rect, int margin) {
  const int imageWidth = CDovoToolBar::GetMenuImageSize().cx;
  if (bar.HasTwoImageColumns()) {
    // With images 16 wide and a margin of 3, two columns move the start right by 32 + 2 + 9 = 43,
    // and a single column by 16 + 1 + 3 = 20. A bar without a gutter starts at 0, whatever
    // rect.left was.
    rect.left += 2 * imageWidth + 2 + 3 * margin;
  } else {
    rect.left = bar.m_bNoGutter ? 0 : rect.left + imageWidth + 1 + margin;
  }
  CRect client;
  bar.GetClientRect(client);
  // In a client area 200 wide, a separator ending at 170 is moved to 195 and one ending at 140
  // stays. One reaching past the edge is pulled back to 195 as well.
  if (client.right - rect.right < kEdgeSnap) rect.right = client.right - kEdgeGap;
}

// Leaves the DC's pen and current position as they were.
void DrawPenLine(CDC* pDC, CPen& pen, CPoint from, CPoint to) {
  CPen* previousPen = pDC->SelectObject(&pen);
  const CPoint previousPosition = pDC->GetCurrentPosition();
  pDC->MoveTo(from);
  pDC->LineTo(to);
  pDC->MoveTo(previousPosition);
  pDC->SelectObject(previousPen);
}

}  // namespace

void CDovoVisualManagerXP::OnDrawSeparator(CDC* pDC, CDovoBaseControlBar* pBar, CRect rect, BOOL bIsHoriz) {
  if (IsClassicDialogBar(pBar)) {
    CDovoVisualManager::OnDrawSeparator(pDC, pBar, rect, bIsHoriz);
    return;
  }
  CPoint from;
  CPoint to;
  // The flag describes the bar, not the line: a horizontal bar gets a vertical line and is never
  // treated as a menu.
  CDovoPopupMenuBar* menuBar = bIsHoriz ? nullptr : MenuSeparatorBar(pBar);
  if (bIsHoriz) {
    const int x = (rect.left + rect.right) / 2;
    from = CPoint(x, rect.top);
    to = CPoint(x, rect.bottom - 1);
  } else {
    if (menuBar != nullptr) FitMenuSeparator(*menuBar, rect, GetMenuImageGutterMargin());
    const int y = (rect.top + rect.bottom) / 2;
    from = CPoint(rect.left, y);
    to = CPoint(rect.right, y);
  }
  // The alternative colour is tested before glass, so a menu that has one is drawn with a pen even
  // on glass.
  if (menuBar != nullptr && m_clrSeparatorAlt != static_cast<COLORREF>(-1)) {
    CPen pen(PS_SOLID, 1, m_clrSeparatorAlt);
    DrawPenLine(pDC, pen, from, to);
  } else if (CDovoToolBarImages::IsDrawingOnGlass()) {
    CDovoDrawManager(*pDC).DrawLine(from.x, from.y, to.x, to.y, m_clrSeparator);
  } else {
    DrawPenLine(pDC, m_penSeparator, from, to);
  }
}
