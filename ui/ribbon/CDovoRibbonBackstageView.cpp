#include "ui/ribbon/CDovoRibbonBackstageView.h"

#include "ui/ribbon/CDovoRibbonBar.h"

void CDovoRibbonBackstageView::CalcViewRect(CRect& rect) const {
  rect.SetRectEmpty();
  CDovoRibbonBar* ribbon = GetTopLevelRibbonBar();
  CFrameWnd* frame = ribbon != nullptr && ribbon->GetSafeHwnd() != nullptr ? ribbon->GetParentFrame() : nullptr;
  if (frame == nullptr) return;
  // The tab row stays visible: it holds the button that closes the view.
  CRect ribbonRect;
  ribbon->GetWindowRect(ribbonRect);
  frame->GetClientRect(rect);
  frame->ClientToScreen(rect);
  rect.top = ribbonRect.top + ribbon->GetCaptionHeight() + ribbon->GetTabsHeight();
  if (CWnd* parent = GetParent()) parent->ScreenToClient(rect);
}
