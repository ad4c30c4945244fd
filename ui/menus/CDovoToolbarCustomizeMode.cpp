// Customize mode for the whole frame: the toolbars and the bars that hold
// them stay usable, everything else around them is disabled meanwhile.
#include <afxpriv.h>

#include "ui/bars/CDovoBaseToolBar.h"
#include "ui/bars/CDovoReBar.h"
#include "ui/bars/CDovoToolBar.h"
#include "ui/docking/CDovoDockBar.h"
#include "ui/docking/CDovoDockManager.h"
#include "ui/docking/CDovoMiniFrameWnd.h"
#include "ui/foundation/DovoRegisteredMessages.h"
#include "ui/frames/CDovoFrameWnd.h"
#include "ui/frames/CDovoMDIFrameWnd.h"
#include "ui/frames/CDovoOleIPFrameWnd.h"
#include "ui/frames/CDovoOutlookBar.h"
#include "ui/menus/CDovoToolbarCustomize.h"

namespace {

// Dock bars and the bars that hold toolbars keep their state.
BOOL StaysUsable(CWnd* child) {
  // The casts cover unrelated class families, so a new kind of bar that holds toolbars has to be
  // added here or it is disabled in customize mode. A null child matches none of them and answers
  // FALSE.
  return dynamic_cast<CDockBar*>(child) != nullptr || dynamic_cast<CDovoDockBar*>(child) != nullptr ||
         dynamic_cast<CDovoOutlookBar*>(child) != nullptr || dynamic_cast<CDovoReBar*>(child) != nullptr ||
         dynamic_cast<CDovoToolBar*>(child) != nullptr;
}

// The frame classes are asked one by one for their dock manager. Null means another kind of frame,
// for which only the child windows are switched.
CDovoDockManager* DockManagerOf(CFrameWnd* frame) {
  if (auto* plain = dynamic_cast<CDovoFrameWnd*>(frame)) return plain->GetDockManager();
  if (auto* mdi = dynamic_cast<CDovoMDIFrameWnd*>(frame)) return mdi->GetDockManager();
  if (auto* inPlace = dynamic_cast<CDovoOleIPFrameWnd*>(frame)) return inPlace->GetDockManager();
  return nullptr;
}

}  // namespace

void CDovoToolbarCustomize::SetFrameChildrenEnabled(BOOL bEnable) {
  for (HWND child = ::GetWindow(m_pParentFrame->GetSafeHwnd(), GW_CHILD); child != nullptr;
       child = ::GetWindow(child, GW_HWNDNEXT)) {
    // FromHandlePermanent makes no temporary wrapper: a child window without a lasting CWnd gives
    // null and is switched along with the rest.
    if (!StaysUsable(CWnd::FromHandlePermanent(child))) ::EnableWindow(child, bEnable);
  }
  CDovoDockManager* dockManager = DockManagerOf(m_pParentFrame);
  if (dockManager == nullptr) return;
  // Floating toolbars stay usable; floating panes follow the frame.
  for (POSITION position = dockManager->m_lstMiniFrames.GetHeadPosition(); position != nullptr;) {
    CDovoMiniFrameWnd* miniFrame = dockManager->m_lstMiniFrames.GetNext(position);
    if (miniFrame->GetSafeHwnd() == nullptr) continue;
    // A mini frame without a control bar fails this cast as well, so it is switched like a
    // floating pane.
    if (dynamic_cast<CDovoBaseToolBar*>(miniFrame->GetFirstControlBar()) != nullptr) continue;
    miniFrame->EnableWindow(bEnable);
  }
}

void CDovoToolbarCustomize::SetFrameCustomizeMode(BOOL bCustomize) {
  if (m_pParentFrame == nullptr || m_pParentFrame->GetSafeHwnd() == nullptr) return;
  SetFrameChildrenEnabled(!bCustomize);

  // Windows lets only one window be locked at a time, so the lock can fail. The unlock below runs
  // only when this call succeeded, otherwise it would end somebody else's lock.
  const BOOL locked = m_pParentFrame->LockWindowUpdate();
  CDovoToolBar::SetCustomizeMode(bCustomize);
  m_pParentFrame->SendMessage(DOVO_WM_CUSTOMIZE, static_cast<WPARAM>(bCustomize));
  if (locked) m_pParentFrame->UnlockWindowUpdate();

  // The message is posted, not sent, so the active frame takes up the focus only after the work
  // under way has returned to the message loop.
  if (!bCustomize) {
    CFrameWnd* active = m_pParentFrame->GetActiveFrame();
    if (active != nullptr) active->PostMessage(WM_SETFOCUS);
  }
}
