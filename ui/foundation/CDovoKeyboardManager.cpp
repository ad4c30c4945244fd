#include "ui/foundation/CDovoKeyboardManager.h"

#include <afxwin.h>

#include <algorithm>

#include "ui/bars/CDovoToolBar.h"
#include "ui/foundation/CDovoRegistryHolder.h"
#include "ui/foundation/DovoRegistryPath.h"

namespace {

const wchar_t kSection[] = L"DOVOKeyboardManager";
const wchar_t kValueName[] = L"Accelerators";

CString KeyName(LPCTSTR path, UINT id) {
  CString name;
  name.Format(L"%sZAVKeyboard-%d", path, static_cast<int>(id));
  return name;
}

CFrameWnd* FrameOrMainWindow(CFrameWnd* frame) {
  if (frame != nullptr) return frame;
  CWnd* main = AfxGetMainWnd();
  return main != nullptr && main->IsKindOf(RUNTIME_CLASS(CFrameWnd)) ? static_cast<CFrameWnd*>(main) : nullptr;
}

// The multi-document templates, in the manager's order.
template <typename Action>
void ForEachMultiDocTemplate(Action action) {
  CWinApp* app = AfxGetApp();
  if (app == nullptr) return;
  for (POSITION p = app->GetFirstDocTemplatePosition(); p != nullptr;) {
    CDocTemplate* docTemplate = app->GetNextDocTemplate(p);
    if (docTemplate != nullptr && docTemplate->IsKindOf(RUNTIME_CLASS(CMultiDocTemplate)))
      action(*static_cast<CMultiDocTemplate*>(docTemplate));
  }
}

void ShareWithFrames(CDocTemplate& docTemplate, HACCEL oldTable, HACCEL newTable) {
  for (POSITION d = docTemplate.GetFirstDocPosition(); d != nullptr;) {
    CDocument* document = docTemplate.GetNextDoc(d);
    for (POSITION v = document->GetFirstViewPosition(); v != nullptr;) {
      CFrameWnd* frame = document->GetNextView(v)->GetParentFrame();
      if (frame != nullptr && frame->m_hAccelTable == oldTable) frame->m_hAccelTable = newTable;
    }
  }
}

HACCEL ResourceTable(UINT id) {
  if (id == 0) return nullptr;
  LPCTSTR name = MAKEINTRESOURCE(id);
  return ::LoadAcceleratorsW(AfxFindResourceHandle(name, RT_ACCELERATOR), name);
}

}  // namespace

BOOL CDovoKeyboardManager::s_allShortcuts = FALSE;
BOOL CDovoKeyboardManager::s_alwaysAskLayout = FALSE;
BOOL CDovoKeyboardManager::s_allowReassign = TRUE;
BOOL CDovoKeyboardManager::UpdateAccelTable(CDocTemplate* docTemplate, LPACCEL entries, int count, CFrameWnd* frame) {
  // The system makes no table of no entries.
  if (count <= 0) return SetAccelTable(docTemplate, nullptr, frame);
  HACCEL table = ::CreateAcceleratorTableW(entries, count);
  if (table == nullptr) return FALSE;
  if (SetAccelTable(docTemplate, table, frame)) return TRUE;
  ::DestroyAcceleratorTable(table);
  return FALSE;
}

// A target without a table of its own takes the new one too, and that
// counts as success, so the caller never destroys a table in use.
BOOL CDovoKeyboardManager::SetAccelTable(CDocTemplate* docTemplate, HACCEL table, CFrameWnd* frame) {
  HACCEL oldTable = nullptr;
  if (docTemplate != nullptr) {
    if (!docTemplate->IsKindOf(RUNTIME_CLASS(CMultiDocTemplate))) return FALSE;
    auto* multi = static_cast<CMultiDocTemplate*>(docTemplate);
    oldTable = multi->m_hAccelTable;
    multi->m_hAccelTable = table;
    ShareWithFrames(*multi, oldTable, table);
  } else {
    CFrameWnd* target = FrameOrMainWindow(frame);
    if (target == nullptr) return FALSE;
    oldTable = target->m_hAccelTable;
    target->m_hAccelTable = table;
  }
  if (oldTable != nullptr && oldTable != table) ::DestroyAcceleratorTable(oldTable);
  return TRUE;
}

// A table without entries is stored as an empty value, so that keys the
// user removed stay removed: nothing stored would bring the resource's back.
BOOL CDovoKeyboardManager::SaveAccelerators(LPCTSTR path, UINT id, HACCEL table) {
  CDovoRegistryHolder holder;
  CDovoRegistry& registry = holder.Create(FALSE, FALSE);
  const int count = table != nullptr ? ::CopyAcceleratorTableW(table, nullptr, 0) : 0;
  if (!registry.CreateKey(KeyName(path, id))) return FALSE;
  std::vector<ACCEL> entries(static_cast<size_t>(std::max(count, 0)));
  if (!entries.empty()) ::CopyAcceleratorTableW(table, entries.data(), count);
  return registry.Write(kValueName, reinterpret_cast<LPBYTE>(entries.data()),
                        static_cast<UINT>(entries.size() * sizeof(ACCEL)));
}

// TRUE with a null table when the stored value is empty: the target then
// has no keys. A value too short for one entry is damaged, not empty.
BOOL CDovoKeyboardManager::LoadAccelerators(LPCTSTR path, UINT id, HACCEL& table) {
  table = nullptr;
  CDovoRegistryHolder holder;
  CDovoRegistry& registry = holder.Create(FALSE, FALSE);
  if (!registry.Open(KeyName(path, id))) return FALSE;
  BYTE* data = nullptr;
  UINT bytes = 0;
  if (!registry.Read(kValueName, &data, &bytes)) return FALSE;
  // Only whole entries; a partial last one is dropped.
  const int count = static_cast<int>(bytes / sizeof(ACCEL));
  auto* entries = reinterpret_cast<LPACCEL>(data);
  // A command the application does not let users change never comes back
  // from the registry with a shortcut.
  for (int index = 0; index < count; ++index) {
    if (!CDovoToolBar::IsCommandPermitted(entries[index].cmd)) entries[index].cmd = 0;
  }
  if (count > 0) table = ::CreateAcceleratorTableW(entries, count);
  delete[] data;
  return bytes == 0 || table != nullptr;
}

BOOL CDovoKeyboardManager::LoadState(LPCTSTR explicitPath, CFrameWnd* frame) {
  const CString path = MakeRegistryPath(kSection, explicitPath);
  ForEachMultiDocTemplate([&path](CMultiDocTemplate& docTemplate) {
    HACCEL table = nullptr;
    if (docTemplate.m_hAccelTable != nullptr && LoadAccelerators(path, docTemplate.m_nIDResource, table))
      SetAccelTable(&docTemplate, table);
  });
  CFrameWnd* target = FrameOrMainWindow(frame);
  if (target != nullptr && target->m_hAccelTable != nullptr) {
    HACCEL table = nullptr;
    if (LoadAccelerators(path, 0, table)) SetAccelTable(nullptr, table, target);
  }
  return TRUE;
}

// Targets without a table are saved too: their keys were all removed.
// FALSE when a table could not be written; the others are written still.
BOOL CDovoKeyboardManager::SaveState(LPCTSTR explicitPath, CFrameWnd* frame) {
  const CString path = MakeRegistryPath(kSection, explicitPath);
  BOOL saved = TRUE;
  ForEachMultiDocTemplate([&path, &saved](CMultiDocTemplate& docTemplate) {
    if (!SaveAccelerators(path, docTemplate.m_nIDResource, docTemplate.m_hAccelTable)) saved = FALSE;
  });
  CFrameWnd* target = FrameOrMainWindow(frame);
  if (target != nullptr && !SaveAccelerators(path, 0, target->m_hAccelTable)) saved = FALSE;
  return saved;
}

void CDovoKeyboardManager::ResetAll() {
  // Templates whose last key was removed have no table now, so all are visited.
  ForEachMultiDocTemplate([](CMultiDocTemplate& docTemplate) {
    if (HACCEL table = ResourceTable(docTemplate.m_nIDResource)) SetAccelTable(&docTemplate, table);
  });
  CFrameWnd* target = FrameOrMainWindow(nullptr);
  if (target == nullptr) return;
  if (HACCEL table = ResourceTable(target->m_nIDHelp)) SetAccelTable(nullptr, table, target);
}
