/*
 * Shows a check item drawn like a line of a popup menu and toggles its linked element on a click.
 * Measuring and drawing both take the right-hand text from GetShownElementText, so the width
 * matches what is painted. No check state is kept here: OnDraw reads the element's visible flag
 * afresh.
 */
#include "ui/ribbon/CDovoRibbonStatusBarCustomizeButton.h"

#include "ui/bars/CDovoToolbarMenuButton.h"
#include "ui/menus/CDovoPopupMenu.h"
#include "ui/ribbon/CDovoRibbonStatusBar.h"

namespace {

// A longer text would widen the menu past any screen.
constexpr int kLongestWholeText = 50;
// A text of 50 characters stays whole, while one of 51 is cut to 49.
constexpr int kCutTextLength = 49;

}  // namespace

IMPLEMENT_DYNCREATE(CDovoRibbonStatusBarCustomizeButton, CDovoRibbonButton)

CString CDovoRibbonStatusBarCustomizeButton::GetShownElementText() const {
  const CDovoBaseRibbonElement* element = GetLinkedElement();
  if (element == nullptr) return CString();
  CString text = element->GetText();
  if (text.GetLength() > kLongestWholeText) text = text.Left(kCutTextLength);
  return text;
}

CSize CDovoRibbonStatusBarCustomizeButton::GetIntermediateSize(CDC* pDC) {
  CSize size = CDovoRibbonButton::GetIntermediateSize(pDC);
  size.cx += 2 * size.cy;
  const CString text = GetShownElementText();
  if (!text.IsEmpty()) size.cx += pDC->GetTextExtent(text).cx + 4 * GetTextOffset();
  return size;
}

void CDovoRibbonStatusBarCustomizeButton::OnDraw(CDC* pDC) {
  const CDovoBaseRibbonElement* element = GetLinkedElement();
  CDovoToolbarMenuButton item;
  item.m_bMenuMode = TRUE;
  const CString text = GetShownElementText();
  // The tab character parts the label from the right-hand column, as in a menu item's text.
  item.m_strText = text.IsEmpty() ? m_strText : m_strText + _T('\t') + text;
  item.m_pWndParent = GetParentWnd();
  if (element != nullptr && element->IsVisible()) item.m_nStyle |= TBBS_CHECKED;
  item.OnDraw(pDC, m_rect, nullptr, TRUE, FALSE, IsHighlighted(), TRUE, TRUE);
}

void CDovoRibbonStatusBarCustomizeButton::OnClick(CPoint /*point*/) {
  CDovoBaseRibbonElement* element = GetLinkedElement();
  if (element == nullptr) return;
  // The flag must change before RecalcLayout runs, because the layout gives a hidden element an
  // empty rect.
  element->SetVisible(!element->IsVisible());
  Redraw();
  CDovoRibbonStatusBar* statusBar = element->GetParentStatusBar();
  if (statusBar == nullptr || statusBar->GetSafeHwnd() == nullptr) return;
  statusBar->RecalcLayout();
  statusBar->RedrawWindow(nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW);
  if (CFrameWnd* frame = statusBar->GetParentFrame()) {
    frame->RedrawWindow(nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW | RDW_FRAME);
  }
  CRect window;
  statusBar->GetWindowRect(window);
  // RDW_UPDATENOW has repainted the windows by now, so the menu shadows over the bar are updated
  // last.
  CDovoPopupMenu::UpdateAllShadows(&window);
}
