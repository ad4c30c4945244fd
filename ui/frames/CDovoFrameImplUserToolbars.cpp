/*
 * Makes, restores, stores and removes the toolbars that the user defines. Each takes a control ID
 * from the range m_uiUserToolbarFirst to m_uiUserToolbarLast, and m_listUserDefinedToolbars holds
 * the ones in use. RestoreCustomToolbars tries every ID of the range against the stored state,
 * while CreateCustomToolbar takes the lowest free one. Both build the bar through MakeToolBar and
 * add it to the list last, once it is set up.
 */
#include "ui/bars/CDovoToolBar.h"
#include "ui/docking/CDovoDockManager.h"
#include "ui/foundation/CDovoLocalResource.h"
#include "ui/frames/CDovoFrameImpl.h"

namespace {

constexpr DWORD kUserBarStyle = WS_CHILD | WS_VISIBLE | CBRS_TOP | CBRS_GRIPPER | CBRS_HIDE_INPLACE;
constexpr DWORD kFloatingBarStyle = CBRS_TOOLTIPS | CBRS_FLYBY | CBRS_SIZE_DYNAMIC;
constexpr UINT kTooManyToolbarsString = 16243;
constexpr UINT kNoRange = static_cast<UINT>(-1);

// A toolbar of the class, its window made in the frame with the ID; null
// when either cannot be made.
CDovoToolBar* MakeToolBar(CRuntimeClass* barClass, CFrameWnd* frame, UINT id) {
  CObject* object = barClass != nullptr ? barClass->CreateObject() : nullptr;
  auto* bar = dynamic_cast<CDovoToolBar*>(object);
  if (bar == nullptr) {
    // Reached for a missing class, a failed creation and an object of another class; deleting null
    // does nothing.
    delete object;
    return nullptr;
  }
  if (!bar->Create(frame, kUserBarStyle, id)) {
    delete bar;
    return nullptr;
  }
  return bar;
}

void MakeDockable(CDovoToolBar& bar) {
  bar.SetBarStyle(bar.GetBarStyle() | kFloatingBarStyle);
  bar.EnableDocking(CBRS_ALIGN_ANY);
}

}  // namespace

BOOL CDovoFrameImpl::IsCustomToolbarID(CWnd* bar) const {
  return bar != nullptr && bar->GetSafeHwnd() != nullptr && IsUserToolbarID(static_cast<UINT>(bar->GetDlgCtrlID()));
}

// Returns the lowest ID that no listed bar's window uses, or 0 when there is none. With the range
// 100 to 109 and bars at 100 and 102, the result is 101; ten listed bars fill the range and give 0
// without a search.
UINT CDovoFrameImpl::NextFreeCustomToolbarID(UINT first, UINT last, const ToolBarList& list) {
  if (first == kNoRange || last == kNoRange || last < first) return 0;
  if (static_cast<UINT>(list.GetCount()) >= last - first + 1) return 0;
  for (UINT id = first; id <= last; ++id) {
    BOOL taken = FALSE;
    for (POSITION position = list.GetHeadPosition(); position != nullptr && !taken;) {
      CDovoToolBar* bar = list.GetNext(position);
      taken = bar->GetSafeHwnd() != nullptr && static_cast<UINT>(bar->GetDlgCtrlID()) == id;
    }
    if (!taken) return id;
  }
  return 0;
}

void CDovoFrameImpl::RestoreCustomToolbars() {
  if (m_uiUserToolbarFirst == kNoRange || m_uiUserToolbarLast == kNoRange) return;
  // The last end is below -1, so the loop ends.
  for (UINT id = m_uiUserToolbarFirst; id <= m_uiUserToolbarLast; ++id) {
    CDovoToolBar* bar = MakeToolBar(m_pCustomUserToolBarRTC, m_pFrame, id);
    if (bar == nullptr) continue;
    // The window has to exist before its state can be loaded into it. An ID without loadable state
    // gives up its trial bar here, the window first and then the object.
    if (!bar->LoadState(m_strControlBarRegEntry)) {
      bar->DestroyWindow();
      delete bar;
      continue;
    }
    MakeDockable(*bar);
    if (m_pDockManager != nullptr) m_pDockManager->DockControlBar(bar);
    m_listUserDefinedToolbars.AddTail(bar);
  }
}

BOOL CDovoFrameImpl::StoreCustomToolbars(BOOL thisFrameOnly) {
  BOOL saved = TRUE;
  for (POSITION position = m_listUserDefinedToolbars.GetHeadPosition(); position != nullptr;) {
    CDovoToolBar* bar = m_listUserDefinedToolbars.GetNext(position);
    if (bar->GetSafeHwnd() == nullptr) continue;
    if (thisFrameOnly && bar->GetTopLevelFrame() != m_pFrame) continue;
    // A failed save is remembered but does not stop the loop, so the remaining bars are still
    // stored.
    if (!bar->SaveState(m_strControlBarRegEntry)) saved = FALSE;
  }
  return saved;
}

CDovoToolBar* CDovoFrameImpl::CreateCustomToolbar(LPCTSTR name) {
  const UINT id = NextFreeCustomToolbarID(m_uiUserToolbarFirst, m_uiUserToolbarLast, m_listUserDefinedToolbars);
  if (id == 0) {
    CString format;
    {
      // The inner block ends this object's life before the message box opens, so it covers only
      // the loading of the string.
      const CDovoLocalResource localResource;
      format.LoadString(kTooManyToolbarsString);
    }
    CString message;
    // Both ends of the range count: 100 to 109 reports 10 toolbars.
    message.Format(format, static_cast<int>(m_uiUserToolbarLast - m_uiUserToolbarFirst + 1));
    ::MessageBox(m_pFrame != nullptr ? m_pFrame->GetSafeHwnd() : nullptr, message, AfxGetAppName(),
                 MB_OK | MB_ICONINFORMATION);
    return nullptr;
  }
  CDovoToolBar* bar = MakeToolBar(m_pCustomUserToolBarRTC, m_pFrame, id);
  if (bar == nullptr) return nullptr;
  bar->SetWindowText(name != nullptr ? name : _T(""));
  MakeDockable(*bar);
  CRect window;
  bar->GetWindowRect(window);
  const CPoint centre(::GetSystemMetrics(SM_CXSCREEN) / 2, ::GetSystemMetrics(SM_CYSCREEN) / 2);
  // The bar's top left corner, not its middle, lands on the centre of the primary screen: 960,540
  // on one of 1920 by 1080.
  bar->FloatControlBar(CRect(centre, window.Size()));
  bar->m_nMRUWidth = 32767;
  if (m_pFrame != nullptr) m_pFrame->RecalcLayout(TRUE);
  m_listUserDefinedToolbars.AddTail(bar);
  return bar;
}

BOOL CDovoFrameImpl::RemoveCustomToolbar(CDovoToolBar* bar) {
  POSITION position = bar != nullptr ? m_listUserDefinedToolbars.Find(bar) : nullptr;
  // A bar that is not in the list is left untouched, so toolbars of other kinds cannot be
  // destroyed through this method.
  if (position == nullptr) return FALSE;
  m_listUserDefinedToolbars.RemoveAt(position);
  // The stored state goes while the bar still exists, as the call is made on the bar itself;
  // DestroyBar has to come after it. With the bar off the list, its ID can be given out again.
  bar->RemoveStateFromRegistry(m_strControlBarRegEntry);
  DestroyBar(bar);
  if (m_pFrame != nullptr) m_pFrame->RecalcLayout(TRUE);
  return TRUE;
}
