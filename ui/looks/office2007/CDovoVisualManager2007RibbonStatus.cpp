/*
 * Paints the background of a status bar pane and returns the colour for its text, so one call
 * settles both. Hot means highlighted or focused throughout.
 */
#include "ui/looks/office2007/CDovoVisualManager2007.h"
#include "ui/ribbon/CDovoRibbonStatusBar.h"
#include "ui/ribbon/CDovoRibbonStatusBarPane.h"

namespace {

// Frame 0 is hot, frame 1 pressed; a checked pane looks pressed until hot.
int StatusPaneFrame(const CDovoRibbonStatusBarPane& pane, BOOL hot) {
  if (pane.IsPressed()) return hot ? 1 : 0;
  if (pane.IsChecked()) return hot ? 0 : 1;
  return 0;
}

}  // namespace

COLORREF CDovoVisualManager2007::OnDrawRibbonStatusBarPane(CDC* pDC, CDovoRibbonStatusBar* pBar,
                                                           CDovoRibbonStatusBarPane* pPane) {
  if (!CanDrawImage() || pPane == nullptr) {
    return CDovoVisualManager2003::OnDrawRibbonStatusBarPane(pDC, pBar, pPane);
  }
  const BOOL hot = pPane->IsHighlighted() || pPane->IsFocused();
  // An idle, unchecked pane gets no background, so the bar shows through. Being pressed matters
  // only within this block, where it picks the frame.
  if (hot || pPane->IsChecked()) {
    CRect rect = pPane->GetRect();
    rect.DeflateRect(1, 1);
    m_ctrlRibbonBtnStatusPane.Draw(pDC, rect, StatusPaneFrame(*pPane, hot));
  }
  // Disabled decides the text colour even for a hot pane. Extended panes differ from the others
  // only in this disabled colour.
  if (pPane->IsDisabled()) {
    return pPane->IsExtended() ? m_clrExtendedStatusBarTextDisabled : m_clrStatusBarTextDisabled;
  }
  return hot ? m_clrToolBarBtnTextHighlighted : m_clrStatusBarText;
}

COLORREF CDovoVisualManager2007::GetRibbonStatusBarTextColor(CDovoRibbonStatusBar* pStatusBar) {
  if (!CanDrawImage()) return CDovoVisualManager2003::GetRibbonStatusBarTextColor(pStatusBar);
  return m_clrStatusBarText;
}
