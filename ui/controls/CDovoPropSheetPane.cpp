/*
 * Ties the pane's buttons to the pages of the sheet, with a button's index in the pane serving as
 * the page index. Clicks become page changes, animated or immediate as the sheet decides, and
 * painting is offered to the sheet. Without a sheet both are answered FALSE.
 */
#include "ui/controls/CDovoPropSheetPane.h"

#include "ui/bars/CDovoOutlookButton.h"
#include "ui/controls/CDovoPropertySheet.h"

BOOL CDovoPropSheetPane::OnReleaseButton(const CDovoToolbarButton* pButton) {
  if (m_pSheet == nullptr) return FALSE;
  const int index = ButtonToIndex(pButton);
  if (index < 0 || index == m_pSheet->GetActiveIndex()) return TRUE;
  if (m_pSheet->IsPageChangeAnimated()) {
    m_pSheet->SetActivePageAnimated(index);
    OnCancelMode();
  } else {
    CWaitCursor wait;
    m_pSheet->SetActivePage(index);
  }
  return TRUE;
}

BOOL CDovoPropSheetPane::OnDrawButton(CDC* pDC, CDovoOutlookButton* pButton, const CRect& rect, BOOL highlighted) {
  if (m_pSheet == nullptr) return FALSE;
  return m_pSheet->OnDrawPaneButton(pDC, pButton, rect, highlighted, ButtonToIndex(pButton));
}

void CDovoPropSheetPane::EnsureButtonVisible(int index) {
  CDovoToolbarButton* button = GetButton(index);
  if (button == nullptr) return;
  CRect client;
  GetClientRect(client);
  // This must stay a reference: the loops below read the position that each scroll step gives the
  // button. With a client area from 0 to 100, a button at 90 to 120 is scrolled down until its
  // bottom is at most 100.
  const CRect& rect = button->m_rect;
  if (rect.Height() >= client.Height() || (rect.top >= client.top && rect.bottom <= client.bottom)) return;
  // A step that leaves the offset where it was has reached the end.
  while (rect.top < client.top) {
    const int offset = GetScrollOffset();
    ScrollUp();
    if (GetScrollOffset() == offset) return;
  }
  while (rect.bottom > client.bottom) {
    const int offset = GetScrollOffset();
    ScrollDown();
    if (GetScrollOffset() == offset) return;
  }
}
