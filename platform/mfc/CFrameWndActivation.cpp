#include "afxpriv.h"
#include "platform/mfc/AfxModule.h"
#include "platform/mfc/CFrameWnd.h"
#include "platform/mfc/CView.h"
#include "platform/mfc/CWinThread.h"

#include <utility>
#include <vector>

namespace {

// Whether hWnd is hWndParent or hangs below it through parents and owners.
bool IsParentOrOwnerOf(HWND hWndParent, HWND hWnd) {
  for (; hWnd != nullptr; hWnd = ::GetParent(hWnd)) {
    if (hWnd == hWndParent) return true;
  }
  return false;
}

// The frame whose caption speaks for this one: itself when it is a child
// (an MDI child, say), else the outermost frame above it.
CFrameWnd* CaptionFrame(CFrameWnd* pFrame) {
  if ((pFrame->GetStyle() & WS_CHILD) != 0) return pFrame;
  CFrameWnd* pTopLevel = pFrame->GetTopLevelFrame();
  return pTopLevel != nullptr ? pTopLevel : pFrame;
}

BOOL CALLBACK CollectWindow(HWND hWnd, LPARAM lParam) {
  reinterpret_cast<std::vector<HWND>*>(lParam)->push_back(hWnd);
  return TRUE;
}

}  // namespace

void CFrameWnd::OnActivate(UINT nState, CWnd* pWndOther, BOOL bMinimized) {
  CWnd::OnActivate(nState, pWndOther, bMinimized);
  CFrameWnd* pTopLevel = CaptionFrame(this);
  // The frame stays active while the window taking over is the frame
  // itself or a floating window of the frame that keeps it so.
  CWnd* pActive = nState == WA_INACTIVE ? pWndOther : this;
  const bool bStayActive = pActive != nullptr && pActive->m_hWnd != nullptr &&
                           pActive->GetTopLevelFrame() == pTopLevel &&
                           (pActive == pTopLevel || pActive->SendMessage(WM_FLOATSTATUS, FS_SYNCACTIVE) != 0);
  if (bStayActive)
    pTopLevel->m_nFlags |= WF_STAYACTIVE;
  else
    pTopLevel->m_nFlags &= ~WF_STAYACTIVE;
  NotifyFloatingWindows(bStayActive ? FS_ACTIVATE : FS_DEACTIVATE);

  CView* pActiveView = GetActiveView();
  if (pActiveView == nullptr && GetActiveFrame() != nullptr) pActiveView = GetActiveFrame()->GetActiveView();
  if (pActiveView == nullptr) return;
  if (nState != WA_INACTIVE && !bMinimized) pActiveView->OnActivateView(TRUE, pActiveView, pActiveView);
  pActiveView->OnActivateFrame(nState, this);
}

BOOL CFrameWnd::OnNcActivate(BOOL bActive) {
  if ((m_nFlags & WF_STAYACTIVE) != 0) bActive = TRUE;
  // A disabled frame never looks active, floating windows or not.
  if (!IsWindowEnabled()) bActive = FALSE;
  // Straight to the default procedure: Default() would pass the original
  // wParam.
  return static_cast<BOOL>(DefWindowProc(WM_NCACTIVATE, bActive, 0));
}

void CFrameWnd::OnEnable(BOOL bEnable) {
  if (bEnable && (m_nFlags & WF_STAYDISABLED) != 0) {
    EnableWindow(FALSE);
    ::SetFocus(nullptr);
    return;
  }
  CWnd::OnEnable(bEnable);
  // Only a frame that is nobody's child or popup holds the modal state.
  if (::GetParent(m_hWnd) != nullptr) return;
  if (!bEnable && !InModalState()) {
    m_nFlags |= WF_MODALDISABLE;
    BeginModalState();
  } else if (bEnable && (m_nFlags & WF_MODALDISABLE) != 0) {
    m_nFlags &= ~WF_MODALDISABLE;
    EndModalState();
    if (::GetActiveWindow() == m_hWnd) SendMessage(WM_ACTIVATE, WA_ACTIVE);
  }
  // The system may think the caption needs no repainting; it does.
  if (bEnable && (m_nFlags & WF_STAYACTIVE) != 0) SendMessage(WM_NCACTIVATE, TRUE);
  NotifyFloatingWindows(bEnable ? FS_ENABLE : FS_DISABLE);
}

void CFrameWnd::NotifyFloatingWindows(DWORD dwFlags) {
  CFrameWnd* pParent = CaptionFrame(this);
  if ((dwFlags & (FS_ACTIVATE | FS_DEACTIVATE)) != 0) {
    const bool bActivate = (dwFlags & FS_DEACTIVATE) == 0;
    if (bActivate && pParent->IsWindowEnabled() && pParent != this) {
      // The frame must not take activation back from its floating window
      // while its caption is repainted.
      m_nFlags |= WF_KEEPMINIACTIVE;
      pParent->SendMessage(WM_NCACTIVATE, TRUE);
      m_nFlags &= ~WF_KEEPMINIACTIVE;
    } else {
      pParent->SendMessage(WM_NCACTIVATE, FALSE);
    }
  }
  // Floating windows are top-level windows owned by the frame. The list is
  // taken whole first: other processes' windows come and go meanwhile, and a
  // walk from one that just went would stop short of the frame's own.
  std::vector<HWND> topLevel;
  ::EnumWindows(CollectWindow, reinterpret_cast<LPARAM>(&topLevel));
  for (HWND hWnd : topLevel) {
    if (hWnd != pParent->m_hWnd && IsParentOrOwnerOf(pParent->m_hWnd, hWnd))
      ::SendMessage(hWnd, WM_FLOATSTATUS, dwFlags, 0);
  }
}

namespace {

struct ModalDisableList {
  HWND hWndFrame;
  std::vector<HWND> windows;
};

BOOL CALLBACK DisableOtherWindow(HWND hWnd, LPARAM lParam) {
  auto* pList = reinterpret_cast<ModalDisableList*>(lParam);
  if (hWnd != pList->hWndFrame && ::IsWindowEnabled(hWnd) && ::IsWindowVisible(hWnd) &&
      !IsParentOrOwnerOf(pList->hWndFrame, hWnd)) {
    ::EnableWindow(hWnd, FALSE);
    pList->windows.push_back(hWnd);
  }
  return TRUE;
}

}  // namespace

void CFrameWnd::BeginModalState() {
  if (m_cModalStack++ > 0) return;
  // The frame's own floating windows follow it through WM_FLOATSTATUS;
  // every other top-level window of the thread is disabled here.
  ModalDisableList list = {m_hWnd, {}};
  ::EnumThreadWindows(::GetCurrentThreadId(), DisableOtherWindow, reinterpret_cast<LPARAM>(&list));
  m_disabledByModalState = std::move(list.windows);
}

void CFrameWnd::EndModalState() {
  if (m_cModalStack == 0 || --m_cModalStack > 0) return;
  for (HWND hWnd : m_disabledByModalState) {
    if (::IsWindow(hWnd)) ::EnableWindow(hWnd, TRUE);
  }
  m_disabledByModalState.clear();
}

LRESULT CFrameWnd::OnActivateTopLevel(WPARAM wParam, LPARAM lParam) {
  CWnd::OnActivateTopLevel(wParam, lParam);
  // Deactivation leaves the main frame's active view; idle work brings the
  // key-state indicators up to date either way.
  CWinThread* pThread = AfxGetThread();
  if (LOWORD(wParam) == WA_INACTIVE && pThread != nullptr && pThread->m_pMainWnd == this) {
    CView* pActiveView = GetActiveView();
    if (pActiveView == nullptr && GetActiveFrame() != nullptr) pActiveView = GetActiveFrame()->GetActiveView();
    if (pActiveView != nullptr) pActiveView->OnActivateView(FALSE, pActiveView, pActiveView);
  }
  PostMessage(WM_KICKIDLE);
  return 0;
}
