/*
 * Runs the navigation toolbar of a tasks pane, recognising its buttons by their runtime class
 * rather than by position. AdjustLocations corrects the places the base class gave, and
 * AdjustLayout then makes the parent pane recalculate itself. Command states are refreshed on idle
 * through the owner, while the page name and the history menus are pushed in from outside through
 * the two Update methods.
 */
#include "ui/docking/CDovoTasksPaneToolBar.h"

#include <afxpriv.h>

#include <algorithm>

#include "ui/docking/CDovoTasksPane.h"
#include "ui/docking/CDovoTasksPaneHistoryButton.h"
#include "ui/docking/CDovoTasksPaneMenuButton.h"
#include "ui/docking/CDovoTasksPaneNavigateButton.h"

IMPLEMENT_SERIAL(CDovoTasksPaneToolBar, CDovoToolBar, 1)

BEGIN_MESSAGE_MAP(CDovoTasksPaneToolBar, CDovoToolBar)
ON_MESSAGE(WM_IDLEUPDATECMDUI, OnIdleUpdateCmdUI)
END_MESSAGE_MAP()

LRESULT CDovoTasksPaneToolBar::OnIdleUpdateCmdUI(WPARAM wParam, LPARAM /*lParam*/) {
  // This tests the bar's own style bit, so a bar shown inside a hidden parent still updates.
  if ((GetStyle() & WS_VISIBLE) == 0) return 0;
  // The pane is no frame, but it answers the update requests of its commands.
  if (CWnd* owner = GetOwner()) OnUpdateCmdUI(static_cast<CFrameWnd*>(owner), static_cast<BOOL>(wParam));
  return 0;
}

void CDovoTasksPaneToolBar::AdjustLocations() {
  if (GetSafeHwnd() == nullptr) return;
  // The base places the buttons first; the corrections below work on its rectangles and would be
  // lost if made earlier.
  CDovoToolBar::AdjustLocations();
  CDovoToolbarButton* close = nullptr;
  CDovoToolbarButton* pages = nullptr;
  for (POSITION position = m_Buttons.GetHeadPosition(); position != nullptr;) {
    CDovoToolbarButton* button = m_Buttons.GetNext(position);
    if (button->IsSeparator()) continue;
    if (dynamic_cast<CDovoTasksPaneNavigateButton*>(button) != nullptr && button->m_iImage == kCloseImage) {
      close = button;
    } else if (dynamic_cast<CDovoTasksPaneMenuButton*>(button) != nullptr) {
      pages = button;
    }
  }
  if (pages != nullptr) {
    CRect client;
    GetClientRect(client);
    const CRect old = pages->m_rect;
    // The button is at least three times as wide as high: starting at 70 and 22 high, it ends at
    // 199 in a client 200 wide, but at 136 in one 120 wide.
    pages->m_rect.right = std::max<int>(client.right - 1, pages->m_rect.left + 3 * pages->m_rect.Height());
    if (pages->m_rect != old) pages->OnMove();
  }
  // The pane's caption or frame closes it; the toolbar's Close never shows.
  if (close != nullptr && !close->m_bIsHidden) {
    close->m_bIsHidden = TRUE;
    close->OnShow(FALSE);
  }
  UpdateTooltips();
}

void CDovoTasksPaneToolBar::AdjustLayout() {
  CDovoToolBar::AdjustLayout();
  if (auto* pane = dynamic_cast<CDovoTasksPane*>(GetParent())) pane->RecalcAndRedraw(TRUE);
}

BOOL CDovoTasksPaneToolBar::OnUserToolTip(CDovoToolbarButton* pButton, CString& strText) const {
  if (dynamic_cast<CDovoTasksPaneMenuButton*>(pButton) != nullptr) {
    strText.LoadString(kOtherPage);
    return TRUE;
  }
  if (dynamic_cast<CDovoTasksPaneNavigateButton*>(pButton) != nullptr ||
      dynamic_cast<CDovoTasksPaneHistoryButton*>(pButton) != nullptr) {
    strText = pButton->m_strText;
    return TRUE;
  }
  return CDovoToolBar::OnUserToolTip(pButton, strText);
}

void CDovoTasksPaneToolBar::UpdateMenuButtons(LPCTSTR name) {
  for (POSITION position = m_Buttons.GetHeadPosition(); position != nullptr;) {
    CDovoToolbarButton* button = m_Buttons.GetNext(position);
    if (dynamic_cast<CDovoTasksPaneMenuButton*>(button) == nullptr) continue;
    button->m_strText = name;
    // The text may be set before the window exists; only the repaint needs a handle.
    if (GetSafeHwnd() != nullptr) InvalidateRect(button->m_rect);
  }
}

// Looks at the parent itself and then one level up, no further; null when neither is a tasks pane.
CDovoTasksPane* CDovoTasksPaneToolBar::GetPaneOf(CWnd* parent) {
  if (auto* pane = dynamic_cast<CDovoTasksPane*>(parent)) return pane;
  if (parent == nullptr || parent->GetSafeHwnd() == nullptr) return nullptr;
  return dynamic_cast<CDovoTasksPane*>(parent->GetParent());
}

void CDovoTasksPaneToolBar::UpdateHistoryButtons() {
  for (POSITION position = m_Buttons.GetHeadPosition(); position != nullptr;) {
    if (auto* button = dynamic_cast<CDovoTasksPaneHistoryButton*>(m_Buttons.GetNext(position))) button->RebuildMenu();
  }
}
