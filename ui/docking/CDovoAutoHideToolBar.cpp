/*
 * Manages the buttons that stand for auto-hidden panes and keeps the toolbar's size, visibility
 * and lifetime in step with them. AddAutoHideWindow appends a button to the owned list, which
 * lookup, hit testing, layout and painting all walk. RemoveAutoHideWindow deletes a button and,
 * with the last one, takes the toolbar out of its dock bar and destroys its window, after which
 * PostNcDestroy may delete the object. A caller that removes buttons in a loop must therefore not
 * rely on the list or the toolbar between steps.
 */
#include "ui/docking/CDovoAutoHideToolBar.h"

#include <vector>

#include "ui/docking/AutoHideGroup.h"
#include "ui/docking/CDovoAutoHideButton.h"
#include "ui/docking/CDovoAutoHideDockBar.h"
#include "ui/docking/CDovoDockingControlBar.h"
#include "ui/foundation/CDovoMemDC.h"

IMPLEMENT_DYNCREATE(CDovoAutoHideToolBar, CDovoControlBar)

CRuntimeClass* CDovoAutoHideToolBar::m_pAutoHideButtonRTC = RUNTIME_CLASS(CDovoAutoHideButton);

CDovoAutoHideToolBar::~CDovoAutoHideToolBar() {
  if (m_nHoverTimer != 0 && GetSafeHwnd() != nullptr) KillTimer(m_nHoverTimer);
  // Panes whose buttons go with the toolbar keep no pointer to either.
  while (!m_lstAutoHideButtons.IsEmpty()) {
    auto* button = static_cast<CDovoAutoHideButton*>(m_lstAutoHideButtons.RemoveHead());
    CDovoDockingControlBar* pane = button->GetAutoHideWindow();
    // A pane that already points at another toolbar keeps that link.
    if (pane != nullptr && pane->GetAutoHideToolBar() == this) pane->SetAutoHideParents(nullptr, nullptr);
    delete button;
  }
}

CDovoAutoHideButton* CDovoAutoHideToolBar::AddAutoHideWindow(CWnd* pAutoHideWnd, DWORD dwAlignment) {
  auto* pane = dynamic_cast<CDovoDockingControlBar*>(pAutoHideWnd);
  if (pane == nullptr || m_pAutoHideButtonRTC == nullptr) return nullptr;
  CObject* made = m_pAutoHideButtonRTC->CreateObject();
  auto* button = dynamic_cast<CDovoAutoHideButton*>(made);
  if (button == nullptr) {
    // The object may be null, when creation failed, or of a class that is no button; delete copes
    // with both.
    delete made;
    return nullptr;
  }
  if (!button->Create(this, pane, dwAlignment)) {
    delete button;
    return nullptr;
  }
  CRect window;
  GetWindowRect(window);
  // Only the first button adds to the window size: a toolbar of 0 by 0 with a 60 by 22 button
  // becomes 60 by 22. Later buttons leave the size to the next CalcLayoutForLength.
  if (m_lstAutoHideButtons.IsEmpty()) {
    const CSize size = button->GetSize(FALSE);
    window.right += size.cx;
    window.bottom += size.cy;
  }
  SetWindowPos(nullptr, 0, 0, window.Width(), window.Height(), SWP_NOMOVE | SWP_NOZORDER);
  m_lstAutoHideButtons.AddTail(button);
  return button;
}

BOOL CDovoAutoHideToolBar::RemoveAutoHideWindow(CDovoDockingControlBar* pAutoHideWnd) {
  // Stopped before the search, so a pending slide is dropped even when the pane has no button
  // here.
  KillHoverTimer();
  CDovoAutoHideButton* button = ButtonFromWindow(pAutoHideWnd);
  if (button == nullptr) return FALSE;
  m_lstAutoHideButtons.RemoveAt(m_lstAutoHideButtons.Find(button));
  // Cleared before the delete below, or the next highlight change would call into a freed button.
  if (m_pHighlightedButton == button) m_pHighlightedButton = nullptr;
  if (pAutoHideWnd->GetAutoHideToolBar() == this) pAutoHideWnd->SetAutoHideParents(nullptr, nullptr);
  delete button;
  if (!m_lstAutoHideButtons.IsEmpty()) return TRUE;
  if (CDovoDockBar* dockBar = GetParentDockBar()) {
    // The toolbar leaves the dock bar while its window still exists, and the remaining toolbars
    // then close the gap.
    dockBar->RemoveControlBar(this);
    CRect client;
    dockBar->GetClientRect(client);
    dockBar->RepositionBars(client);
  }
  // The toolbar may be gone from here on.
  DestroyWindow();
  return TRUE;
}

BOOL CDovoAutoHideToolBar::ShowAutoHideWindow(CDovoDockingControlBar* pAutoHideWnd, BOOL bShow) {
  CDovoAutoHideButton* button = ButtonFromWindow(pAutoHideWnd);
  if (button == nullptr) return FALSE;
  // The button changes first, because UpdateVisibleState decides by counting the visible ones.
  button->ShowButton(bShow);
  UpdateVisibleState();
  return TRUE;
}

void CDovoAutoHideToolBar::UpdateVisibleState() {
  CDovoDockBar* dockBar = GetParentDockBar();
  if (dockBar == nullptr) return;
  // Acts only when the state has to change: with two buttons and one hidden the count is 1, the
  // toolbar is already visible, and neither branch runs. The style bit is the toolbar's own, so a
  // hidden parent does not make it look hidden.
  if (GetVisibleCount() == 0) {
    dockBar->ShowControlBar(this, FALSE, FALSE, FALSE);
  } else if ((GetStyle() & WS_VISIBLE) == 0) {
    dockBar->ShowControlBar(this, TRUE, FALSE, TRUE);
  }
}

int CDovoAutoHideToolBar::GetVisibleCount() const {
  int count = 0;
  for (POSITION position = m_lstAutoHideButtons.GetHeadPosition(); position != nullptr;) {
    if (static_cast<CDovoAutoHideButton*>(m_lstAutoHideButtons.GetNext(position))->IsVisible()) ++count;
  }
  return count;
}

CDovoAutoHideButton* CDovoAutoHideToolBar::ButtonFromWindow(const CDovoDockingControlBar* pAutoHideWnd) const {
  for (POSITION position = m_lstAutoHideButtons.GetHeadPosition(); position != nullptr;) {
    auto* button = static_cast<CDovoAutoHideButton*>(m_lstAutoHideButtons.GetNext(position));
    if (button->GetAutoHideWindow() == pAutoHideWnd) return button;
  }
  return nullptr;
}

CDovoAutoHideButton* CDovoAutoHideToolBar::ButtonFromPoint(CPoint point) const {
  // Two passes: first only buttons with m_bTop set, then all of them. This matches DoPaint, which
  // draws the top button last, so where buttons overlap the one seen is the one hit.
  for (const BOOL onTopOnly : {TRUE, FALSE}) {
    for (POSITION position = m_lstAutoHideButtons.GetHeadPosition(); position != nullptr;) {
      auto* button = static_cast<CDovoAutoHideButton*>(m_lstAutoHideButtons.GetNext(position));
      if ((button->m_bTop || !onTopOnly) && button->IsVisible() && button->GetRect().PtInRect(point)) return button;
    }
  }
  return nullptr;
}

CDovoDockingControlBar* CDovoAutoHideToolBar::GetFirstButtonPane() const {
  if (m_lstAutoHideButtons.IsEmpty()) return nullptr;
  return static_cast<CDovoAutoHideButton*>(m_lstAutoHideButtons.GetHead())->GetAutoHideWindow();
}

void CDovoAutoHideToolBar::UnSetAutoHideMode(CDovoDockingControlBar* pFirstBarInGroup) {
  // Each button leaves with its pane, and this toolbar with the last one:
  // nothing of it is touched once they are on their way.
  std::vector<CDovoAutoHideButton*> buttons;
  for (POSITION position = m_lstAutoHideButtons.GetHeadPosition(); position != nullptr;) {
    buttons.push_back(static_cast<CDovoAutoHideButton*>(m_lstAutoHideButtons.GetNext(position)));
  }
  for (CDovoAutoHideButton* button : buttons) button->UnSetAutoHideMode(pFirstBarInGroup);
}

void CDovoAutoHideToolBar::SetActiveInGroup(BOOL bActive) {
  m_bActiveInGroup = bActive;
  // This return also ends the recursion below. Making B active in a group A, B, C sets B, then
  // calls A and C with FALSE, and each of them stops here. Deactivating a toolbar alone does not
  // lay the strip out again.
  if (!bActive) return;
  for (CDovoAutoHideToolBar* other : GetAutoHideGroup(*this)) {
    if (other != this) other->SetActiveInGroup(FALSE);
  }
  // The active toolbar is longer: it shows its text.
  if (CDovoDockBar* dockBar = GetParentDockBar()) {
    CRect client;
    dockBar->GetClientRect(client);
    dockBar->RepositionBars(client);
  }
}

CSize CDovoAutoHideToolBar::CalcLayoutForLength(int /*nLength*/, BOOL /*bVertical*/) {
  CSize size(0, 0);
  for (POSITION position = m_lstAutoHideButtons.GetHeadPosition(); position != nullptr;) {
    // Each pass overwrites the size, so buttons of 60 by 22 and 80 by 22 leave 80 by 22.
    size = static_cast<CDovoAutoHideButton*>(m_lstAutoHideButtons.GetNext(position))->GetSize(m_bRecalcLayout);
  }
  // Without buttons the window keeps its size, though the answer is 0 by 0.
  if (!m_lstAutoHideButtons.IsEmpty()) SetWindowPos(nullptr, 0, 0, size.cx, size.cy, SWP_NOMOVE | SWP_NOZORDER);
  // Cleared only after the loop, so that all buttons see the same flag.
  m_bRecalcLayout = FALSE;
  return size;
}

CSize CDovoAutoHideToolBar::CalcFixedLayout(BOOL /*bStretch*/, BOOL /*bHorz*/) {
  CRect window;
  GetWindowRect(window);
  return window.Size();
}

void CDovoAutoHideToolBar::DoPaint(CDC* pDC) {
  CDovoMemDC memory(*pDC, this);
  CDC& dc = memory.GetDrawDC();
  // The base bar paints into the same memory DC first, so the buttons end up over it.
  CDovoControlBar::DoPaint(&dc);
  CDovoAutoHideButton* onTop = nullptr;
  for (POSITION position = m_lstAutoHideButtons.GetHeadPosition(); position != nullptr;) {
    auto* button = static_cast<CDovoAutoHideButton*>(m_lstAutoHideButtons.GetNext(position));
    if (button->m_bTop) {
      onTop = button;
    } else if (button->IsVisible()) {
      button->OnDraw(&dc);
    }
  }
  if (onTop != nullptr && onTop->IsVisible()) onTop->OnDraw(&dc);
}

void CDovoAutoHideToolBar::PostNcDestroy() {
  CDovoControlBar::PostNcDestroy();
  // Must stay the last statement, since no member may be touched once the object is gone.
  if (m_bAutoDelete) delete this;
}
