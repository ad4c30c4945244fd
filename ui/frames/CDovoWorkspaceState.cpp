#include <afxwin.h>

#include "platform/mfc/CDockState.h"
#include "ui/bars/CDovoReBarState.h"
#include "ui/bars/CDovoToolBar.h"
#include "ui/bars/CDovoToolbarButton.h"
#include "ui/docking/CDovoDockManager.h"
#include "ui/foundation/CDovoCommandManager.h"
#include "ui/foundation/CDovoKeyboardManager.h"
#include "ui/foundation/CDovoMouseManager.h"
#include "ui/foundation/CDovoRegistryHolder.h"
#include "ui/foundation/CDovoToolBarImages.h"
#include "ui/foundation/CDovoUserToolsManager.h"
#include "ui/frames/CDovoFrameImpl.h"
#include "ui/frames/CDovoFrameWnd.h"
#include "ui/frames/CDovoMDIFrameWnd.h"
#include "ui/frames/CDovoOleIPFrameWnd.h"
#include "ui/frames/CDovoWorkspace.h"
#include "ui/menus/CDovoContextMenuManager.h"
#include "ui/ribbon/CDovoRibbonBar.h"

namespace {

constexpr TCHAR kVersionKey[] = _T("REDIvozazoZizVersion");
constexpr TCHAR kMajorValue[] = _T("Major");
constexpr TCHAR kMinorValue[] = _T("Minor");
constexpr TCHAR kPinnedKey[] = _T("Pinned");
constexpr TCHAR kPinnedFilesValue[] = _T("PinnedFiles");
constexpr TCHAR kPinnedFoldersValue[] = _T("PinnedFolders");
constexpr TCHAR kInputModeValue[] = _T("InputMode");

// Toolbars whose window is the toolbar object itself, not a temporary
// wrapper of a window that has gone.
template <typename Visit>
void ForEachLiveToolBar(Visit visit) {
  CList<CDovoToolBar*, CDovoToolBar*>& bars = CDovoToolBar::GetAllToolbars();
  for (POSITION position = bars.GetHeadPosition(); position != nullptr;) {
    CDovoToolBar* bar = bars.GetNext(position);
    if (CWnd::FromHandlePermanent(bar->GetSafeHwnd()) == bar) visit(bar);
  }
}

// A list that cannot be read whole comes back empty; an empty path is never
// pinned.
void ReadPinnedList(CDovoRegistry& registry, LPCTSTR name, CStringArray& paths) {
  registry.Read(name, paths);
  for (INT_PTR index = paths.GetSize() - 1; index >= 0; --index) {
    if (paths[index].IsEmpty()) paths.RemoveAt(index);
  }
}

BOOL NamesOwnKey(const CString& base) {
  if (base.IsEmpty() || base[0] == _T('\\') || base[base.GetLength() - 1] == _T('\\')) return FALSE;
  return base.Find(_T("\\\\")) < 0;
}

// The frame implementation of a library frame; null for any other frame.
CDovoFrameImpl* FrameImplOf(CFrameWnd* frame) {
  if (auto* single = dynamic_cast<CDovoFrameWnd*>(frame)) return &single->m_Impl;
  if (auto* multiple = dynamic_cast<CDovoMDIFrameWnd*>(frame)) return &multiple->m_Impl;
  if (auto* inPlace = dynamic_cast<CDovoOleIPFrameWnd*>(frame)) return &inPlace->m_Impl;
  return nullptr;
}

void ResetToolBarImages(CFrameWnd* frame) {
  ForEachLiveToolBar([](CDovoToolBar* bar) { bar->ResetAllImages(); });
  if (frame != nullptr) frame->RecalcLayout(TRUE);
}

void LoadManagers(const CString& path, CFrameWnd* frame) {
  if (CDovoMouseManager::s_instance != nullptr) CDovoMouseManager::s_instance->LoadState(path);
  if (g_pContextMenuManager != nullptr) g_pContextMenuManager->LoadState(path);
  if (CDovoKeyboardManager::GetInstance() != nullptr) CDovoKeyboardManager::LoadState(path, frame);
  if (CDovoUserToolsManager::s_instance != nullptr) CDovoUserToolsManager::s_instance->LoadState(path);
}

// The images the user drew for buttons live in a file of their own; a
// strip that is read-only is not the user's to change.
BOOL SaveUserImages() {
  CDovoToolBarImages* images = CDovoToolBar::m_pUserImages;
  if (images == nullptr || images->GetImageWell() == nullptr || images->IsReadOnly()) return TRUE;
  return images->Save();
}

// Every manager saves even when one before it failed.
BOOL SaveManagers(const CString& path, CFrameWnd* frame) {
  BOOL saved = TRUE;
  CDovoMouseManager* mouse = CDovoMouseManager::s_instance;
  if (mouse != nullptr && !mouse->SaveState(path)) saved = FALSE;
  if (g_pContextMenuManager != nullptr && !g_pContextMenuManager->SaveState(path)) saved = FALSE;
  if (CDovoKeyboardManager::GetInstance() != nullptr && !CDovoKeyboardManager::SaveState(path, frame)) saved = FALSE;
  CDovoUserToolsManager* tools = CDovoUserToolsManager::s_instance;
  if (tools != nullptr && !tools->SaveState(path)) saved = FALSE;
  return saved;
}

}  // namespace

BOOL CDovoWorkspace::LoadState(CFrameWnd* frame, LPCTSTR section) {
  if (section != nullptr) SetRegistryBase(section);
  const CString path = GetRegSectionPath();
  // An empty path would put the state at the root of the user's hive.
  if (path.IsEmpty()) return FALSE;
  BeforeLoadState();
  LoadOwnValues(path);
  CDovoToolBar::LoadParameters(path);
  GetCmdMgr()->LoadState(path);
  // Stored buttons must not register their images over the ones the
  // commands have from the application's current resources.
  if (m_resourceTracking) CDovoToolbarButton::m_bRegisterImages = FALSE;
  const BOOL resourcesChanged = frame != nullptr && LoadFrameBars(frame, path);
  LoadManagers(path, frame);
  // The ribbon lays out again with the shortcuts and tools just loaded.
  if (CDovoFrameImpl* impl = FrameImplOf(frame); impl != nullptr && impl->m_pRibbonBar != nullptr) {
    impl->m_pRibbonBar->RecalcLayout();
  }
  if (m_resourceTracking) CDovoToolbarButton::m_bRegisterImages = TRUE;
  // A bar whose resource changed since its state was saved may show images
  // of commands that moved: all bars take their default images again.
  if (m_bResetToolbarsAfterLoad || (m_resourceTracking && resourcesChanged)) ResetToolBarImages(frame);
  AfterLoadState();
  // From now on the state in memory is this library's.
  m_savedVersionMajor = kVersionMajor;
  m_savedVersionMinor = kVersionMinor;
  if (frame != nullptr && frame->IsZoomed())
    frame->RedrawWindow(nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN | RDW_UPDATENOW);
  return TRUE;
}

void CDovoWorkspace::LoadOwnValues(const CString& path) {
  CDovoRegistryHolder versionHolder;
  CDovoRegistry& version = versionHolder.Create(FALSE, TRUE);
  if (version.Open(path + kVersionKey)) {
    version.Read(kMajorValue, m_savedVersionMajor);
    version.Read(kMinorValue, m_savedVersionMinor);
  }
  CDovoRegistryHolder pinnedHolder;
  CDovoRegistry& pinned = pinnedHolder.Create(FALSE, TRUE);
  if (pinned.Open(path + kPinnedKey)) {
    ReadPinnedList(pinned, kPinnedFilesValue, m_pinnedFiles);
    ReadPinnedList(pinned, kPinnedFoldersValue, m_pinnedFolders);
  }
}

BOOL CDovoWorkspace::LoadFrameBars(CFrameWnd* frame, const CString& path) {
  CDovoFrameImpl* impl = FrameImplOf(frame);
  if (impl != nullptr) {
    if (m_bCreateMenuBar) impl->CreateMenuBarIfNone();
    impl->ApplyInputMode(GetInt(kInputModeValue, 0));
  }
  LoadRebarStates(path, frame);
  BOOL resourcesChanged = FALSE;
  {
    // One layout once every bar has its state, not one per bar.
    const BOOL layoutWasSuspended = CDovoDockManager::m_bDisableRecalcLayout;
    CDovoDockManager::m_bDisableRecalcLayout = TRUE;
    ForEachLiveToolBar([&](CDovoToolBar* bar) {
      if (!BelongsToFrame(bar, frame) || bar->RefusesStateLoad()) return;
      bar->LoadState(path);
      if (bar->IsCustomizedState()) resourcesChanged = TRUE;
    });
    if (impl != nullptr) {
      if (m_bLoadUserToolbars) impl->RestoreCustomToolbars();
      impl->RestoreTornOffBars();
    }
    CDovoDockManager::m_bDisableRecalcLayout = layoutWasSuspended;
  }
  CDockState mfcDockState;
  const BOOL mfcStateRead = m_bKeepMfcDockState && mfcDockState.LoadState(MfcDockStateSection());
  // A layout stored before any version was does not fit this library's
  // bars: it is left alone while the toolbars still load.
  if (mfcStateRead && GetDataVersion() != -1) frame->SetDockState(mfcDockState);
  if (impl != nullptr && GetDataVersion() != -1) {
    impl->RestoreDockingLayout(path);
    impl->ApplyDockingLayout(mfcDockState);
  }
  if (m_bLoadWindowPlacement) ReloadWindowPlacement(frame);
  return resourcesChanged;
}

BOOL CDovoWorkspace::SaveState(CFrameWnd* frame, LPCTSTR section) {
  if (!m_bSaveState) return FALSE;
  if (section != nullptr) SetRegistryBase(section);
  const CString path = GetRegSectionPath();
  if (path.IsEmpty()) return FALSE;
  BeforeSaveState();
  // Bars write their state in the format of the version stored with it,
  // even when nothing was loaded before.
  m_savedVersionMajor = kVersionMajor;
  m_savedVersionMinor = kVersionMinor;
  BOOL saved = SaveOwnValues(path);
  if (!CDovoToolBar::SaveParameters(path)) saved = FALSE;
  if (!GetCmdMgr()->SaveState(path)) saved = FALSE;
  if (frame != nullptr && !SaveFrameBars(frame, path)) saved = FALSE;
  if (!SaveUserImages()) saved = FALSE;
  if (!SaveManagers(path, frame)) saved = FALSE;
  AfterSaveState();
  return saved;
}

BOOL CDovoWorkspace::SaveOwnValues(const CString& path) {
  CDovoRegistryHolder versionHolder;
  CDovoRegistry& version = versionHolder.Create(FALSE, FALSE);
  const BOOL versionSaved = version.CreateKey(path + kVersionKey) && version.Write(kMajorValue, kVersionMajor) &&
                            version.Write(kMinorValue, kVersionMinor);
  CDovoRegistryHolder pinnedHolder;
  CDovoRegistry& pinned = pinnedHolder.Create(FALSE, FALSE);
  const BOOL pinnedSaved = pinned.CreateKey(path + kPinnedKey) && pinned.Write(kPinnedFilesValue, m_pinnedFiles) &&
                           pinned.Write(kPinnedFoldersValue, m_pinnedFolders);
  return versionSaved && pinnedSaved;
}

BOOL CDovoWorkspace::SaveFrameBars(CFrameWnd* frame, const CString& path) {
  BOOL saved = TRUE;
  if (m_bKeepMfcDockState) {
    CDockState mfcDockState;
    frame->GetDockState(mfcDockState);
    saved = mfcDockState.SaveState(MfcDockStateSection());
  }
  CDovoFrameImpl* impl = FrameImplOf(frame);
  if (impl != nullptr) {
    if (!WriteInt(kInputModeValue, impl->m_nInputMode)) saved = FALSE;
    impl->StoreDockingLayout(path);
  }
  ForEachLiveToolBar([&](CDovoToolBar* bar) {
    if (BelongsToFrame(bar, frame) && !bar->SaveState(path)) saved = FALSE;
  });
  if (impl != nullptr) {
    if (!impl->StoreCustomToolbars(m_bForceFrameBarsOnly)) saved = FALSE;
    if (!impl->StoreTornOffBars(m_bForceFrameBarsOnly)) saved = FALSE;
  }
  if (!SaveRebarStates(path, frame)) saved = FALSE;
  if (impl != nullptr && !impl->SaveFramePlacement()) saved = FALSE;
  return saved;
}

BOOL CDovoWorkspace::BelongsToFrame(CWnd* bar, CFrameWnd* frame) const {
  return !m_bForceFrameBarsOnly || bar->GetTopLevelFrame() == frame;
}

BOOL CDovoWorkspace::CleanState(LPCTSTR section) {
  if (section != nullptr) SetRegistryBase(section);
  // Only a key of the workspace's own goes: an empty base, or one with an
  // empty part, would name the application's whole key.
  if (!NamesOwnKey(m_registryBase)) return FALSE;
  const CString path = GetRegSectionPath();
  if (path.IsEmpty()) return FALSE;
  CDovoRegistryHolder holder;
  return holder.Create(FALSE, FALSE).DeleteKey(path);
}

BOOL CDovoWorkspace::SaveOnFrameClose(CDovoFrameImpl* frameImpl) {
  return frameImpl != nullptr && SaveState(frameImpl->m_pFrame);
}
