/*
 * Owns the life of the single current look: it is made on first request, replaced when the default
 * class changes and deleted at library exit. Changing the class drops the old look, refreshes
 * colours, docking and tabs, then tells frames and toolbars before repainting them. The new look
 * comes into being at the next GetInstance call. Static initialisers at load time hook the
 * clean-up, the image look reader and the resume listener into the library.
 */
#include "ui/bars/CDovoToolBar.h"
#include "ui/controls/CDovoTooltipManager.h"
#include "ui/docking/CDovoDockManager.h"
#include "ui/docking/CDovoMiniFrameWnd.h"
#include "ui/docking/CDovoTabbedControlBar.h"
#include "ui/foundation/CDovoGlobalData.h"
#include "ui/frames/CDovoFrameWnd.h"
#include "ui/foundation/DovoRegisteredMessages.h"
#include "ui/foundation/DovoImageLook.h"
#include "ui/foundation/DovoUILibraryCleanUps.h"
#include "ui/foundation/DovoUILibraryEvents.h"
#include "ui/looks/core/CDovoVisualManager.h"

namespace {

// The window's own object, or null when its window is gone.
template <typename Window>
Window* Live(Window* wnd) {
  // FromHandlePermanent finds only windows that already have an object in this thread's handle
  // map, and makes no temporary one.
  const HWND window = wnd->GetSafeHwnd();
  return window != nullptr && CWnd::FromHandlePermanent(window) != nullptr ? wnd : nullptr;
}

// The library's exit clean-up deletes the look it made itself.
const bool cleanUpAdded =
    (DovoAddUILibraryCleanUp(DovoUILibraryCleanUpStep::kLook, [] { CDovoVisualManager::DestroyInstance(TRUE); }), true);

// Image strips draw by the look in force; they never make one.
BOOL ReadImageLook(DovoImageLook& answers) {
  const CDovoVisualManager* look = CDovoVisualManager::GetCurrentInstance();
  // Without a current look the answers are left untouched and FALSE tells the caller so.
  if (look == nullptr) return FALSE;
  answers.embossDisabled = look->m_bEmbossDisabledImage;
  answers.shadowHighlighted = look->m_bShadowHighlightedImage;
  answers.shadowBase = look->GetImageShadowBaseColor();
  answers.disabledTint = look->GetDisabledImageTint();
  answers.grayLuminosity = look->GetGrayImageLuminosity();
  return TRUE;
}

const bool imageLookReaderSet = (DovoSetImageLookReader(ReadImageLook), true);

// Back from suspension the registered default look is made anew.
void RemakeDefaultLook() {
  CRuntimeClass* look = CDovoVisualManager::GetDefaultManager();
  // Setting the same class again runs the whole change: old look dropped, frames told, everything
  // repainted.
  if (look != nullptr) CDovoVisualManager::SetDefaultManager(look);
}

const bool resumeAdded = (DovoAddUILibraryListener(DovoUILibraryEvent::kResumeLook, RemakeDefaultLook), true);

}  // namespace

CDovoVisualManager* CDovoVisualManager::CreateDefaultInstance() {
  if (m_pDefaultManagerClass != nullptr) {
    // A look without a creator falls back to the classic one.
    CObject* object = m_pDefaultManagerClass->CreateObject();
    if (object != nullptr) return static_cast<CDovoVisualManager*>(object);
  }
  return new CDovoVisualManager(FALSE);
}

// The current pointer is set before the colours are updated, so a GetInstance call made during
// that update gets this look and does not make a second one. The virtual update runs after
// construction, so a derived look's override is reached.
CDovoVisualManager* CDovoVisualManager::GetInstance() {
  if (m_pCurrentManager != nullptr) return m_pCurrentManager;
  CDovoVisualManager* manager = CreateDefaultInstance();
  m_pCurrentManager = manager;
  // Marks the look as the library's own, which lets DestroyInstance delete it.
  manager->m_bAutoDestroy = TRUE;
  manager->OnUpdateSystemColors();
  return manager;
}

void CDovoVisualManager::SetDefaultManager(CRuntimeClass* pRuntimeClass) {
  // CreateDefaultInstance casts the new object without a check and relies on this test. A null
  // class is accepted and selects the classic look.
  if (pRuntimeClass != nullptr && !pRuntimeClass->IsDerivedFrom(RUNTIME_CLASS(CDovoVisualManager))) return;
  // Stored before the old look goes, so any GetInstance call in the steps below already builds the
  // new class.
  m_pDefaultManagerClass = pRuntimeClass;
  DestroyInstance(FALSE);
  dovoGlobalData.UpdateSysColors();
  CDovoDockManager::SetDockMode(2, 0);
  CDovoTabbedControlBar::ResetTabs();
  NotifyFrames();
  RefreshBars();
  RedrawAll();
  CDovoTooltipManager* tooltips = CDovoTooltipManager::GetInstance();
  if (tooltips != nullptr) tooltips->UpdateTooltips();
}

// With TRUE, a look made by the application stays current. With FALSE it is detached but not
// deleted.
void CDovoVisualManager::DestroyInstance(BOOL bAutoDestroyOnly) {
  CDovoVisualManager* manager = m_pCurrentManager;
  if (manager == nullptr || (bAutoDestroyOnly && !manager->m_bAutoDestroy)) return;
  // Cleared before the delete, so code run by the destructor cannot find the dying look here.
  m_pCurrentManager = nullptr;
  // A look the application made is the application's to delete.
  if (manager->m_bAutoDestroy) delete manager;
}

void CDovoVisualManager::NotifyFrames() {
  CList<CFrameWnd*, CFrameWnd*>& frames = CDovoFrameWnd::GetFrameList();
  for (POSITION position = frames.GetHeadPosition(); position != nullptr;) {
    // GetNext moves the position on before the message is sent, so a frame that leaves the list
    // while handling it does not break the walk.
    CWnd* frame = Live(frames.GetNext(position));
    if (frame != nullptr) frame->SendMessage(DOVO_WM_CHANGEVISUALMANAGER, 0, 0);
  }
}

void CDovoVisualManager::RedrawAll() {
  const UINT flags = RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN | RDW_UPDATENOW | RDW_FRAME;
  CWnd* mainWnd = AfxGetMainWnd();
  const HWND mainWindow = mainWnd != nullptr ? mainWnd->GetSafeHwnd() : nullptr;
  // The main window may not be in the frame list, for example when it is a dialog. This flag makes
  // sure it is repainted once, either in the loop or after it.
  BOOL mainRedrawn = FALSE;
  CList<CFrameWnd*, CFrameWnd*>& frames = CDovoFrameWnd::GetFrameList();
  for (POSITION position = frames.GetHeadPosition(); position != nullptr;) {
    CWnd* frame = Live(frames.GetNext(position));
    if (frame == nullptr) continue;
    frame->RedrawWindow(nullptr, nullptr, flags);
    mainRedrawn = mainRedrawn || frame->GetSafeHwnd() == mainWindow;
  }
  if (!mainRedrawn && mainWindow != nullptr && CWnd::FromHandlePermanent(mainWindow) != nullptr)
    mainWnd->RedrawWindow(nullptr, nullptr, flags);
  CList<CDovoToolBar*, CDovoToolBar*>& bars = CDovoToolBar::GetAllToolbars();
  for (POSITION position = bars.GetHeadPosition(); position != nullptr;) {
    CDovoToolBar* bar = Live(bars.GetNext(position));
    if (bar != nullptr)
      bar->RedrawWindow(nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN | RDW_UPDATENOW);
  }
  CDovoMiniFrameWnd::RedrawAll();
}

void CDovoVisualManager::RefreshBars() {
  CList<CDovoToolBar*, CDovoToolBar*>& bars = CDovoToolBar::GetAllToolbars();
  for (POSITION position = bars.GetHeadPosition(); position != nullptr;) {
    CDovoToolBar* bar = Live(bars.GetNext(position));
    // Called before RedrawAll in SetDefaultManager, so bars have reacted to the change by the time
    // they paint.
    if (bar != nullptr) bar->OnLookChanged();
  }
}
