/*
 * Moves a separator's left edge past the image columns and its right edge to the client edge,
 * unless the bar keeps its own rectangle.
 */
#include "ui/looks/office2007/MenuSeparatorFit.h"

#include "ui/bars/CDovoToolBar.h"
#include "ui/pickers/CDovoCalculator.h"
#include "ui/pickers/CDovoCalendarBar.h"
#include "ui/pickers/CDovoColorBar.h"
#include "ui/ribbon/CDovoRibbonPanelMenuBar.h"

namespace {

// Within this distance of the bar's edge a menu separator runs to the edge.
constexpr int kEdgeSnap = 50;

BOOL KeepsSeparatorRect(CDovoPopupMenuBar& bar) {
  if (auto* panelBar = dynamic_cast<CDovoRibbonPanelMenuBar*>(&bar)) {
    if (!panelBar->m_bIsMenuMode) return TRUE;
  }
  return dynamic_cast<CDovoColorBar*>(&bar) != nullptr || dynamic_cast<CDovoCalculator*>(&bar) != nullptr ||
         dynamic_cast<CDovoCalendarBar*>(&bar) != nullptr;
}

}  // namespace

void FitPopupMenuSeparator(CDovoPopupMenuBar& bar, CRect& rect, int margin) {
  if (KeepsSeparatorRect(bar)) return;
  const int imageWidth = CDovoToolBar::GetMenuImageSize().cx;
  if (bar.HasTwoImageColumns()) {
    // With 16-pixel images and a margin of 3, left moves by 32 + 9 + 2 = 43, against 16 + 3 + 1 =
    // 20 for one column.
    rect.left += 2 * imageWidth + 3 * margin + 2;
  } else {
    rect.left = bar.m_bNoGutter ? 0 : rect.left + imageWidth + margin + 1;
  }
  CRect client;
  bar.GetClientRect(client);
  // A right edge beyond the client gives a negative gap, so it is pulled back too.
  if (client.right - rect.right < kEdgeSnap) rect.right = client.right;
}
