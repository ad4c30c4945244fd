/*
 * Paints the frames and backgrounds of the main panel, its recent-files area and panel menu bars,
 * and works out how much image margin a panel menu needs. Every override gives way to
 * CDovoVisualManager2003 when images cannot be drawn. The margin follows the kind of popup, so
 * that menu content starts where the border skin of that popup ends.
 */
#include "ui/foundation/CDovoDrawManager.h"
#include "ui/looks/office2007/CDovoVisualManager2007.h"
#include "ui/looks/office2007/SkinHasImage.h"
#include "ui/ribbon/CDovoRibbonBar.h"
#include "ui/ribbon/CDovoRibbonMainPanel.h"
#include "ui/ribbon/CDovoRibbonPanelMenu.h"

namespace {

// The left side of a popup's border skin; none when the style has no such skin.
int LeftSide(CDovoControlRenderer& skin) { return SkinHasImage(skin) ? skin.GetParams().m_rectSides.left : 0; }

}  // namespace

void CDovoVisualManager2007::OnDrawRibbonMainPanelFrame(CDC* pDC, CDovoRibbonMainPanel* pPanel, CRect rect) {
  if (!CanDrawImage()) {
    CDovoVisualManager2003::OnDrawRibbonMainPanelFrame(pDC, pPanel, rect);
    return;
  }
  // Styles below type 20 get no frame at all, not the 2003 one.
  if (m_nType < 20) return;
  // The right border is pushed outside the given rect: with a right side of 4, a rect ending at
  // 200 is framed up to 204.
  rect.right += m_ctrlRibbonMainPanelBorder.GetParams().m_rectSides.right;
  m_ctrlRibbonMainPanelBorder.DrawFrame(pDC, rect, 0);
}

void CDovoVisualManager2007::OnFillRibbonMenuArea(CDC* pDC, CDovoRibbonMainPanel* pPanel, CRect rect) {
  if (!CanDrawImage()) {
    CDovoVisualManager2003::OnFillRibbonMenuArea(pDC, pPanel, rect);
    return;
  }
  pDC->FillRect(rect, &m_brMenuLight);
}

void CDovoVisualManager2007::OnDrawRibbonRecentFilesFrame(CDC* pDC, CDovoRibbonMainPanel* pPanel, CRect rect) {
  if (!CanDrawImage()) {
    CDovoVisualManager2003::OnDrawRibbonRecentFilesFrame(pDC, pPanel, rect);
    return;
  }
  rect.right += 2;
  pDC->FillRect(rect, &m_brRibbonMainPanelBkgnd);
  // The separator must follow the fill, which would paint over it. In a strip two pixels wide,
  // DrawSeparator puts its lines on the columns left and left + 1.
  DrawStandardSeparator(pDC, CRect(rect.left, rect.top, rect.left + 2, rect.bottom), FALSE);
}

void CDovoVisualManager2007::OnFillRibbonPanelMenuBar(CDC* pDC, CDovoRibbonPanelMenuBar* pBar, CRect rect) {
  if (!CanDrawImage()) {
    CDovoVisualManager2003::OnFillRibbonPanelMenuBar(pDC, pBar, rect);
    return;
  }
  if (SkinHasImage(m_ctrlRibbonBorder_QAT)) {
    m_ctrlRibbonBorder_QAT.FillInteriorStretched(pDC, rect, 0);
  } else {
    CDovoDrawManager(*pDC).FillGradient(rect, m_clrBarGradientDark, m_clrBarGradientLight, TRUE);
  }
}

int CDovoVisualManager2007::GetRibbonPanelMenuImageMargin(CDovoRibbonPanelMenu* pMenu) {
  if (!CanDrawImage()) return CDovoVisualManager2003::GetRibbonPanelMenuImageMargin(pMenu);
  // Both pMenu and its bar are used unchecked from here on, so neither may be null.
  const CDovoRibbonPanelMenuBar& bar = *pMenu->GetRibbonBar();
  if (bar.IsMainPanel()) {
    CDovoRibbonBar* ribbon = bar.GetTopLevelRibbonBar();
    const BOOL scenic = ribbon != nullptr && ribbon->IsScenicLook();
    return scenic ? m_ctrlRibbonMainPanel.GetParams().m_rectSides.left : GetMenuImageMargin();
  }
  // The first flag that matches decides, so the order of these tests matters. Type 10 keeps the
  // plain menu margin for quick access and panel popups, and a floaty bar without its own skin
  // falls through to the panel test.
  if (bar.m_bCustomizeMenu) return GetMenuImageMargin();
  if (bar.m_bQATPopup) return m_nType == 10 ? GetMenuImageMargin() : LeftSide(m_ctrlRibbonBorder_QAT);
  if (bar.m_bCategoryPopup) return 0;
  if (bar.m_bFloaty && SkinHasImage(m_ctrlRibbonBorder_Floaty)) return LeftSide(m_ctrlRibbonBorder_Floaty);
  if (bar.m_bPanelPopup && m_nType != 10) return LeftSide(m_ctrlRibbonBorder_Panel);
  return GetMenuImageMargin();
}
