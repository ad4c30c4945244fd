#include "ui/looks/office2007/CDovoVisualManager2007.h"
#include "ui/looks/classic/ClassicDialogBar.h"
#include "ui/pickers/CDovoCalculator.h"
#include "ui/pickers/CDovoCalendarBar.h"
#include "ui/pickers/CDovoColorBar.h"
#include "ui/ribbon/CDovoRibbonPanelMenuBar.h"
#include "ui/ribbon/CDovoRibbonStatusBar.h"

namespace {

// Within this distance of the bar's edge a menu separator runs to the edge.
constexpr int kEdgeSnap = 50;

// Picker bars and ribbon popups that are not menus lay out their own separators.
BOOL KeepsSeparatorRect(CDovoPopupMenuBar* pBar) {
  if (auto* panelBar = dynamic_cast<CDovoRibbonPanelMenuBar*>(pBar)) {
    if (!panelBar->m_bIsMenuMode) return TRUE;
  }
  return dynamic_cast<CDovoColorBar*>(pBar) != nullptr || dynamic_cast<CDovoCalculator*>(pBar) != nullptr ||
         dynamic_cast<CDovoCalendarBar*>(pBar) != nullptr;
}

// A menu separator starts right of the image columns.
void FitMenuSeparator(CDovoPopupMenuBar& bar, CRect& rect, int margin) {
  const int imageWidth = CDovoToolBar::GetMenuImageSize().cx;
  if (bar.HasTwoImageColumns()) {
    rect.left += 2 * imageWidth + 3 * margin + 2;
  } else {
    rect.left = bar.m_bNoGutter ? 0 : rect.left + imageWidth + margin + 1;
  }
  CRect client;
  bar.GetClientRect(client);
  if (client.right - rect.right < kEdgeSnap) rect.right = client.right;
}

}  // namespace

void CDovoVisualManager2007::OnDrawSeparator(CDC* pDC, CDovoBaseControlBar* pBar, CRect rect, BOOL bIsHoriz) {
  if (!CanDrawImage() || pBar == nullptr || IsClassicDialogBar(pBar)) {
    CDovoVisualManager2003::OnDrawSeparator(pDC, pBar, rect, bIsHoriz);
    return;
  }
  if (auto* statusBar = dynamic_cast<CDovoRibbonStatusBar*>(pBar)) {
    rect.InflateRect(1, 5, 1, statusBar->m_bBottomFrame ? 2 : 5);
    m_imgStatusBarPaneBorder.DrawEx(pDC, rect, 0, 2, 3);
    return;
  }
  if (dynamic_cast<CDovoRibbonBar*>(pBar) != nullptr ||
      (bIsHoriz && dynamic_cast<CDovoRibbonPanelMenuBar*>(pBar) != nullptr)) {
    const int width = m_RibbonPanelSeparator.GetImageSize().cx;
    if (rect.Width() < width) rect.left = rect.right - width;
    m_RibbonPanelSeparator.DrawEx(pDC, rect, 0, 1, 1);
    return;
  }
  auto* popupBar = dynamic_cast<CDovoPopupMenuBar*>(pBar);
  if (!bIsHoriz && popupBar != nullptr) {
    if (!KeepsSeparatorRect(popupBar)) FitMenuSeparator(*popupBar, rect, GetMenuImageGutterMargin());
    DrawStandardSeparator(pDC, rect, TRUE);
    return;
  }
  if (bIsHoriz) {
    rect.DeflateRect(0, rect.Height() / 5);
  } else {
    rect.DeflateRect(rect.Width() / 5, 0);
  }
  DrawSeparator(pDC, rect, m_penToolBarBottomLineLight, m_penSeparatorLight, !bIsHoriz);
}
