/*
 * Adds Back, Forward and a pages menu to the caption of a floating tasks pane and routes presses
 * on them to the pane. SetCaptionButtons rebuilds the button list, and each WM_NCPAINT then sets
 * which navigation buttons show and are enabled before the base frame handles it. Their hit codes
 * link creation, presses, state and tool tips. While the pages menu is open, m_bMenuShown holds
 * off the base frame's button tracking.
 */
#include "ui/docking/CDovoTaskPaneMiniFrameWnd.h"

#include "ui/docking/CDovoCaptionMenuButton.h"
#include "ui/docking/CDovoDockManager.h"
#include "ui/docking/CDovoTasksPane.h"

IMPLEMENT_SERIAL(CDovoTaskPaneMiniFrameWnd, CDovoMiniFrameWnd, VERSIONABLE_SCHEMA | 2)

namespace {

constexpr int kBorder = 3;
// Every flag a tasks pane frame stands for, beside those asked for.
constexpr DWORD kNavigationFlags = 0x70;

CString LoadText(UINT id) {
  CString text;
  text.LoadString(id);
  return text;
}

}  // namespace

CDovoTasksPane* CDovoTaskPaneMiniFrameWnd::GetTasksPane() const {
  return dynamic_cast<CDovoTasksPane*>(GetControlBar());
}

void CDovoTaskPaneMiniFrameWnd::AddNavigationButton(UINT hit) {
  CDovoCaptionButton* button = nullptr;
  if (hit == kHitPages) {
    auto* menuButton = new CDovoCaptionMenuButton(hit, FALSE);
    // Through the library's menus, not the system's.
    menuButton->m_bOSMenu = FALSE;
    button = menuButton;
  } else {
    button = new CDovoCaptionButton(hit, TRUE);
  }
  button->m_bMiniFrameButton = TRUE;
  // Added at the head, so the loop in SetCaptionButtons, which goes Back, Forward, pages, leaves
  // the list starting with pages, Forward, Back. GetNavigationTip looks buttons up by list
  // position.
  m_lstButtons.AddHead(button);
}

void CDovoTaskPaneMiniFrameWnd::SetCaptionButtons(DWORD flags) {
  // Starts from an empty list, or a second call would add the buttons twice.
  RemoveAllButtons();
  CDovoDockManager* manager = GetDockManager();
  if (IsToolBarHost() || manager == nullptr || !manager->m_bMaximizeFloatingBars) flags &= ~kButtonMaximize;
  if ((flags & kButtonClose) != 0 && HostedBarCanBeClosed()) AddButton(kHitClose);
  if ((flags & kButtonMaximize) != 0) AddButton(kHitMaximize);
  if ((flags & kButtonPin) != 0) AddButton(kHitPin);
  if ((flags & kButtonMinimize) != 0) AddButton(kHitMinimize);
  for (UINT hit : {kHitBack, kHitForward, kHitPages}) AddNavigationButton(hit);
  m_dwButtonFlags = flags | kNavigationFlags;
  UpdateTooltips(FALSE);
  ArrangeCaptionButtons();
  // Also brings the new buttons' hidden and enabled state up to date, since WindowProc refreshes
  // it on this message.
  if (GetSafeHwnd() != nullptr) SendMessage(WM_NCPAINT);
}

void CDovoTaskPaneMiniFrameWnd::OnPressButtons(UINT hit) {
  if (CDovoTasksPane* pane = GetTasksPane()) {
    if (hit == kHitBack) {
      pane->GoBack();
    } else if (hit == kHitForward) {
      pane->GoForward();
    } else if (hit == kHitPages) {
      if (auto* button = dynamic_cast<CDovoCaptionMenuButton*>(FindButton(kHitPages))) {
        // Held for the length of the call, so mouse tracking that arrives meanwhile does not reach
        // the base frame.
        m_bMenuShown = TRUE;
        pane->ShowPagesMenu(button, this);
        m_bMenuShown = FALSE;
      }
    }
  }
  CDovoMiniFrameWnd::OnPressButtons(hit);
}

void CDovoTaskPaneMiniFrameWnd::OnTrackCaptionButtons(CPoint screen) {
  if (!m_bMenuShown) CDovoMiniFrameWnd::OnTrackCaptionButtons(screen);
}

void CDovoTaskPaneMiniFrameWnd::StopCaptionButtonsTracking() {
  if (!m_bMenuShown) CDovoMiniFrameWnd::StopCaptionButtonsTracking();
}

void CDovoTaskPaneMiniFrameWnd::CalcBorderSize(CRect& borders) const {
  borders.SetRect(kBorder, kBorder, kBorder, kBorder);
}

void CDovoTaskPaneMiniFrameWnd::UpdateNavigationButtons() {
  const CDovoTasksPane* pane = GetTasksPane();
  // One page leaves nowhere to go, and a pane that shows its toolbar navigates there, so either
  // case hides all three buttons.
  const BOOL shown = pane != nullptr && pane->GetPageCount() > 1 && !pane->IsToolBarShown();
  for (UINT hit : {kHitBack, kHitForward, kHitPages}) {
    CDovoCaptionButton* button = FindButton(hit);
    if (button == nullptr) continue;
    button->m_bHidden = !shown;
    if (pane == nullptr) continue;
    if (hit == kHitBack) button->m_bEnabled = pane->GetHistory().CanGoBack();
    if (hit == kHitForward) button->m_bEnabled = pane->GetHistory().CanGoForward();
  }
  UpdateTooltipRects();
}

BOOL CDovoTaskPaneMiniFrameWnd::GetNavigationTip(UINT_PTR tool, CString& text) const {
  // Tool 1 is list index 0, and tool 0 gives index -1, for which FindIndex returns null.
  POSITION position = m_lstButtons.FindIndex(static_cast<INT_PTR>(tool) - 1);
  if (position == nullptr) return FALSE;
  const auto* button = static_cast<const CDovoCaptionButton*>(m_lstButtons.GetAt(position));
  switch (button->m_nHit) {
    case kHitBack:
      text = LoadText(17020);
      return TRUE;
    case kHitForward:
      text = LoadText(17021);
      return TRUE;
    // The floating frame's own wording.
    case kHitPages:
      text = L"Other Tasks Pane";
      return TRUE;
    default:
      return FALSE;
  }
}

LRESULT CDovoTaskPaneMiniFrameWnd::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_NCPAINT) UpdateNavigationButtons();
  if (message == WM_NOTIFY) {
    auto* header = reinterpret_cast<NMHDR*>(lParam);
    // Static because the tool tip reads lpszText after this call has returned; a local string
    // would be gone by then. The next navigation tip overwrites it.
    static CString s_tipText;
    if (header != nullptr && (header->code == TTN_NEEDTEXTW) && GetNavigationTip(header->idFrom, s_tipText)) {
      reinterpret_cast<NMTTDISPINFOW*>(header)->lpszText = const_cast<LPWSTR>(static_cast<LPCWSTR>(s_tipText));
      return TRUE;
    }
  }
  return CDovoMiniFrameWnd::WindowProc(message, wParam, lParam);
}
