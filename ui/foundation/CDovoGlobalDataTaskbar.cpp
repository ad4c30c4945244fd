/*
 * Gives access to the Windows 7 taskbar for tabs and thumbnails. Each Taskbar method gets the one
 * cached interface from GetTaskbarList, which creates it on first use, and returns FALSE both when
 * there is none and when the call fails.
 */
#include <afxole.h>

#include "ui/foundation/CDovoGlobalData.h"

ITaskbarList3* CDovoGlobalData::GetTaskbarList() {
  if (!m_isWin7Plus) return nullptr;
  if (m_taskbarList != nullptr) return m_taskbarList;
  // The taskbar's calls come back through the thread's OLE message filter.
  if (AfxGetThread() == nullptr || AfxOleGetMessageFilter() == nullptr) return nullptr;
  // COM is started here at most once, so CleanUp has one start to balance.
  if (!m_comInitializedHere) {
    // S_FALSE, for a thread where COM already runs, counts as success and needs its balancing call
    // too. If creation fails below, the next call tries again without starting COM twice.
    if (FAILED(::CoInitialize(nullptr))) return nullptr;
    m_comInitializedHere = TRUE;
  }
  void* list = nullptr;
  if (SUCCEEDED(::CoCreateInstance(CLSID_TaskbarList, nullptr, CLSCTX_INPROC_SERVER, __uuidof(ITaskbarList3), &list))) {
    m_taskbarList = static_cast<ITaskbarList3*>(list);
  }
  return m_taskbarList;
}

void CDovoGlobalData::ReleaseTaskbarList() {
  if (m_taskbarList == nullptr) return;
  m_taskbarList->Release();
  // Clearing the pointer makes a second release harmless and lets GetTaskbarList create a new
  // object.
  m_taskbarList = nullptr;
}

BOOL CDovoGlobalData::TaskbarRegisterTab(HWND tab, HWND frame) {
  ITaskbarList3* list = GetTaskbarList();
  return list != nullptr && SUCCEEDED(list->RegisterTab(tab, frame));
}

BOOL CDovoGlobalData::TaskbarUnregisterTab(HWND tab) {
  ITaskbarList3* list = GetTaskbarList();
  return list != nullptr && SUCCEEDED(list->UnregisterTab(tab));
}

BOOL CDovoGlobalData::TaskbarSetTabOrder(HWND tab, HWND insertBefore) {
  ITaskbarList3* list = GetTaskbarList();
  return list != nullptr && SUCCEEDED(list->SetTabOrder(tab, insertBefore));
}

BOOL CDovoGlobalData::TaskbarSetThumbnailClip(HWND window, RECT* clip) {
  ITaskbarList3* list = GetTaskbarList();
  return list != nullptr && SUCCEEDED(list->SetThumbnailClip(window, clip));
}

BOOL CDovoGlobalData::TaskbarSetTabActive(HWND tab, HWND frame) {
  ITaskbarList3* list = GetTaskbarList();
  return list != nullptr && SUCCEEDED(list->SetTabActive(tab, frame, 0));
}

BOOL CDovoGlobalData::TaskbarSetTabProperties(HWND tab, STPFLAG properties) {
  ITaskbarList3* list = GetTaskbarList();
  if (list == nullptr) return FALSE;
  void* list4 = nullptr;
  // SetTabProperties exists only in the newer interface. The query adds a reference of its own,
  // released below, while the cached one stays.
  if (FAILED(list->QueryInterface(__uuidof(ITaskbarList4), &list4))) return FALSE;
  auto* taskbar = static_cast<ITaskbarList4*>(list4);
  const BOOL done = SUCCEEDED(taskbar->SetTabProperties(tab, properties));
  taskbar->Release();
  return done;
}
