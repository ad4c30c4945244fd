/*
 * Tells whether a button starts or ends a run of buttons on its toolbar, judged by the nearest
 * visible neighbour on that side. A separator, a button with its own window, a row wrap or the end
 * of the list breaks a run.
 */
#include "ui/bars/CCustomizeButton.h"
#include "ui/bars/CDovoToolbarButton.h"

namespace {

// The toolbar that holds the button, when the button is one of its own
// buttons and not its chevron.
CDovoToolBar* GroupedBar(const CDovoToolbarButton* button) {
  auto* bar = dynamic_cast<CDovoToolBar*>(button->m_pWndParent);
  if (bar == nullptr || bar->GetCustomizeButton() == button) return nullptr;
  return bar;
}

}  // namespace

BOOL CDovoToolbarButton::IsFirstInGroup() {
  const CDovoToolBar* bar = GroupedBar(this);
  if (bar == nullptr) return FALSE;
  BOOL afterBreak = TRUE;
  for (POSITION position = bar->m_Buttons.GetHeadPosition(); position != nullptr;) {
    CDovoToolbarButton* button = bar->m_Buttons.GetNext(position);
    if (button == this) return afterBreak;
    // Hidden buttons leave the last answer standing: after a separator and a hidden button, this
    // one still comes first.
    if (button->m_bVisible) afterBreak = button->m_bWrap || button->IsSeparator() || button->GetHwnd() != nullptr;
  }
  return FALSE;
}

BOOL CDovoToolbarButton::IsLastInGroup() {
  const CDovoToolBar* bar = GroupedBar(this);
  if (bar == nullptr) return FALSE;
  const CDovoToolbarButton* chevron = bar->GetCustomizeButton();
  BOOL beforeBreak = TRUE;
  for (POSITION position = bar->m_Buttons.GetTailPosition(); position != nullptr;) {
    CDovoToolbarButton* button = bar->m_Buttons.GetPrev(position);
    if (button == chevron) continue;
    // A wrap follows the button that carries it, so here the button's own flag counts, not its
    // neighbour's.
    if (button == this) return beforeBreak || m_bWrap;
    if (button->m_bVisible) beforeBreak = button->IsSeparator() || button->GetHwnd() != nullptr;
  }
  return FALSE;
}
