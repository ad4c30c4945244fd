/*
 * Links a frame window to its menu bar, ribbon, dock manager and full-screen state from loading to
 * closing. BeforeFrameLoad reads a toolbar setting early, AfterFrameLoad loads the saved state and
 * refreshes the layout, and HandleFrameClose writes state and placement back. The bar pointers are
 * shared by these steps and may be null, so each use is guarded. A menu bar is either attached
 * from outside or created here, and that decides who deletes it.
 */
#include "ui/frames/CDovoFrameImpl.h"

#include "ui/bars/CDovoToolBar.h"
#include "ui/docking/CDovoDockManager.h"
#include "ui/docking/CDovoMiniFrameWnd.h"
#include "ui/foundation/CDovoGlobalUtils.h"
#include "ui/foundation/CDovoToolBarImages.h"
#include "ui/frames/CDovoWorkspace.h"
#include "ui/menus/CDovoMenuBar.h"
#include "ui/ribbon/CDovoRibbonBackstageView.h"
#include "ui/ribbon/CDovoRibbonStatusBar.h"

namespace {

constexpr DWORD kDefaultBarStyle = WS_CHILD | WS_VISIBLE | CBRS_TOP | CBRS_GRIPPER | CBRS_HIDE_INPLACE;
constexpr DWORD kFloatingBarStyle = CBRS_TOOLTIPS | CBRS_FLYBY | CBRS_SIZE_DYNAMIC;

}  // namespace

CDovoFrameImpl::CDovoFrameImpl(CFrameWnd* frame)
    : m_pFrame(frame), m_pCustomUserToolBarRTC(RUNTIME_CLASS(CDovoToolBar)) {}

CDovoFrameImpl::~CDovoFrameImpl() {
  // The bars are windows of the frame and go with it.
  m_listUserDefinedToolbars.RemoveAll();
  m_listTearOffToolbars.RemoveAll();
  // Only a bar marked as owned is deleted; one that was merely attached belongs to its creator.
  if (m_bMenuBarOwned) delete m_pMenuBar;
}

void CDovoFrameImpl::AttachMenuBar(CDovoMenuBar* bar) {
  m_pMenuBar = bar;
  if (bar == nullptr || m_pFrame == nullptr) return;
  // The handle must be read before SetMenu(nullptr) below takes the menu off the frame, or the bar
  // would have nothing to build from. Taking a menu off does not destroy it, so m_hDefaultMenu
  // stays usable.
  m_hDefaultMenu = ::GetMenu(m_pFrame->GetSafeHwnd());
  bar->CreateFromMenu(m_hDefaultMenu, TRUE, FALSE);
  m_pFrame->SetMenu(nullptr);
  bar->SetDefaultMenuResId(m_nIDDefaultResource != 0 ? m_nIDDefaultResource : m_pFrame->m_nIDHelp);
}

BOOL CDovoFrameImpl::CreateMenuBarIfNone() {
  if (m_pMenuBar != nullptr || m_pDockManager == nullptr || m_pFrame == nullptr) return FALSE;
  // A frame without a menu gives the bar no items to take over, so none is made.
  if (::GetMenu(m_pFrame->GetSafeHwnd()) == nullptr) return FALSE;
  auto* bar = new CDovoMenuBar;
  // Creating the bar attaches it to this frame.
  if (!bar->Create(m_pFrame, kDefaultBarStyle, CDovoMenuBar::kMenuBarId)) {
    delete bar;
    // Create may have attached the bar already, so the pointer is cleared to keep it from
    // outliving the deleted object.
    m_pMenuBar = nullptr;
    return FALSE;
  }
  bar->SetBarStyle(bar->GetBarStyle() | kFloatingBarStyle);
  m_pDockManager->AddControlBar(bar);
  m_pMenuBar = bar;
  m_bMenuBarOwned = TRUE;
  return TRUE;
}

void CDovoFrameImpl::BeforeFrameLoad() {
  CDovoWorkspace* workspace = CDovoWorkspace::GetCurrent();
  if (workspace != nullptr) CDovoToolBar::LoadLargeIconsParameter(workspace->GetRegistryBase());
}

void CDovoFrameImpl::AfterFrameLoad() {
  if (CDovoWorkspace* workspace = CDovoWorkspace::GetCurrent()) workspace->LoadState(m_pFrame);
  if (m_pFrame == nullptr || m_pFrame->GetSafeHwnd() == nullptr) return;
  if (m_pRibbonStatusBar != nullptr && m_pRibbonStatusBar->GetSafeHwnd() != nullptr) {
    // Size and position stay as they are; SWP_FRAMECHANGED makes the system send WM_NCCALCSIZE, so
    // the borders are worked out again now that the status bar exists.
    m_pFrame->SetWindowPos(nullptr, 0, 0, 0, 0,
                           SWP_NOSIZE | SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE | SWP_FRAMECHANGED);
  } else if (m_pRibbonBar != nullptr && m_pRibbonBar->GetSafeHwnd() != nullptr) {
    m_pRibbonBar->RecalcLayout();
  }
  CDovoToolBarImages::EnableRTL((m_pFrame->GetExStyle() & WS_EX_LAYOUTRTL) != 0);
  CMenu* menu = m_pFrame->GetMenu();
  // A menu still on the frame at this point turns the owner-drawn caption off, because
  // UsesOwnerDrawnCaption tests this flag.
  m_bHasWindowsMenu = menu != nullptr && menu->GetSafeHmenu() != nullptr;
}

void CDovoFrameImpl::HandleFrameClose() {
  if (m_pBackstageView != nullptr && m_pBackstageView->GetSafeHwnd() != nullptr) {
    // Sent rather than posted, so the view has handled the close before any state is saved.
    m_pBackstageView->SendMessage(WM_CLOSE);
  }
  CDovoWorkspace* workspace = CDovoWorkspace::GetCurrent();
  // Without a workspace neither the state nor the placement is written.
  if (workspace == nullptr) return;
  // The normal layout is the one to keep, not the full-screen one.
  if (IsFullScreen() && m_pFrame != nullptr && m_pFrame->GetSafeHwnd() != nullptr) {
    m_FullScreen.LeaveFullScreen(m_pFrame);
  }
  workspace->SaveOnFrameClose(this);
  SaveFramePlacement();
}

void CDovoFrameImpl::SendLeaveFullScreenCommand() {
  const UINT command = m_FullScreen.m_uiFullScreenCmd;
  if (command != static_cast<UINT>(-1) && m_pFrame != nullptr) m_pFrame->SendMessage(WM_COMMAND, command);
}

BOOL CDovoFrameImpl::OnFullScreenCommand(UINT nID, int nCode, void* pExtra, AFX_CMDHANDLERINFO* pHandlerInfo) {
  // An ID of -1 means that no full-screen command is set, so it must not match even when nID is -1
  // too.
  if (nID != m_FullScreen.m_uiFullScreenCmd || nID == static_cast<UINT>(-1)) return FALSE;
  if (nCode == static_cast<int>(CN_UPDATE_COMMAND_UI)) {
    auto* commandUi = static_cast<CCmdUI*>(pExtra);
    commandUi->Enable(TRUE);
    commandUi->SetCheck(IsFullScreen());
    return TRUE;
  }
  if (nCode != CN_COMMAND) return FALSE;
  // With handler info given, MFC only asks whether a handler exists, so the answer is TRUE but
  // full screen must not switch.
  if (pHandlerInfo == nullptr) m_FullScreen.ToggleFullScreen();
  return TRUE;
}

void CDovoFrameImpl::ApplyInputMode(int mode) {
  if (mode == m_nInputMode) return;
  const CWaitCursor wait;
  m_nInputMode = mode;
  if (m_pRibbonBar != nullptr) m_pRibbonBar->SetInputMode(mode);
  if (m_pRibbonStatusBar != nullptr) m_pRibbonStatusBar->SetInputMode(mode);
}

BOOL CDovoFrameImpl::InPrintPreview() const {
  // Frames that bind no dock manager of their own are looked up.
  CDovoDockManager* manager = m_pDockManager != nullptr ? m_pDockManager : dovoGlobalUtils.GetDockManager(m_pFrame);
  return manager != nullptr && manager->IsPrintPreviewValid();
}

void CDovoFrameImpl::FocusBackstageView() {
  if (m_pBackstageView != nullptr && m_pBackstageView->GetSafeHwnd() != nullptr) m_pBackstageView->SetFocus();
}

void CDovoFrameImpl::DestroyBar(CDovoControlBar* bar) {
  // Out of its mini frame or dock bar and the dock manager's list first:
  // none of them may keep the bar once it is gone.
  if (CDovoMiniFrameWnd* miniFrame = bar->GetParentMiniFrame()) {
    miniFrame->RemoveControlBar(bar);
  } else if (bar->GetParentDockBar() != nullptr) {
    bar->UnDockControlBar();
  }
  if (m_pDockManager != nullptr) m_pDockManager->RemoveControlBarFromDockManager(bar, FALSE);
  // The window is destroyed while the object still exists to handle its last messages. The bar
  // must come from new, and the caller's pointer is dead afterwards.
  bar->DestroyWindow();
  delete bar;
}
