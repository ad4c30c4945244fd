/*
 * Wraps the shell's folder dialog and the arithmetic on item identifier lists. The list helpers
 * build on one another: GetNextItem steps by the byte count at the head of an item, the count and
 * size walks use it, and CopyItem and GetParentItem allocate through CreateItem. Lists that are
 * made here belong to the caller, who gives them back to FreeItem. The constructor registers the
 * object in the global pointer that other code reaches it by.
 */
#include "ui/foundation/CDovoShellManager.h"

CDovoShellManager* dovoShellManager = nullptr;

namespace {

USHORT FirstItemSize(LPCITEMIDLIST pidl) { return pidl->mkid.cb; }

}  // namespace

CDovoShellManager::CDovoShellManager() {
  ::SHGetMalloc(&m_malloc);
  dovoShellManager = this;
}

CDovoShellManager::~CDovoShellManager() {
  if (m_malloc != nullptr) m_malloc->Release();
  // A manager created later has taken over the pointer, so it is cleared only if it still names
  // this one.
  if (dovoShellManager == this) dovoShellManager = nullptr;
}

BOOL CDovoShellManager::BrowseForFolder(CString& folderPath, CWnd* owner, LPCTSTR initialFolder, LPCTSTR title,
                                        UINT flags, int* imageIndex) {
  wchar_t displayName[MAX_PATH];
  BROWSEINFOW info = {};
  info.hwndOwner = AfxGetSafeHwnd(owner);
  info.pszDisplayName = displayName;
  info.lpszTitle = title != nullptr ? title : L"";
  info.ulFlags = flags;
  info.lpfn = &CDovoShellManager::BrowseCallback;
  // The callback is static; this value comes back as its last argument and gives it the manager.
  info.lParam = reinterpret_cast<LPARAM>(this);
  info.iImage = -1;
  // Only the pointer is kept. The dialog is modal, so the caller's string outlives its use, and
  // the member is cleared once the dialog has closed.
  m_initialFolder = initialFolder;
  LPITEMIDLIST chosen = ::SHBrowseForFolderW(&info);
  BOOL found = FALSE;
  if (chosen != nullptr) {
    wchar_t path[MAX_PATH];
    if (::SHGetPathFromIDListW(chosen, path)) {
      folderPath = path;
      if (imageIndex != nullptr) *imageIndex = info.iImage;
      found = TRUE;
    }
    // The shell allocates the chosen list and leaves it to the caller, so it is freed whether or
    // not it had a path.
    FreeItem(chosen);
  }
  m_initialFolder = nullptr;
  return found;
}

int CALLBACK CDovoShellManager::BrowseCallback(HWND dialog, UINT message, LPARAM, LPARAM data) {
  const auto* manager = reinterpret_cast<const CDovoShellManager*>(data);
  if (message == BFFM_INITIALIZED && manager->m_initialFolder != nullptr) {
    ::SendMessageW(dialog, BFFM_SETSELECTIONW, TRUE, reinterpret_cast<LPARAM>(manager->m_initialFolder));
  }
  return 0;
}

LPITEMIDLIST CDovoShellManager::GetNextItem(LPCITEMIDLIST pidl) const {
  if (pidl == nullptr) return nullptr;
  // On the terminator the step is 0 bytes and the same address comes back, so a walk must test for
  // size 0 before stepping.
  return reinterpret_cast<LPITEMIDLIST>(const_cast<BYTE*>(reinterpret_cast<const BYTE*>(pidl)) + FirstItemSize(pidl));
}

LPITEMIDLIST CDovoShellManager::CreateItem(UINT size) const {
  if (m_malloc == nullptr) return nullptr;
  void* item = m_malloc->Alloc(size);
  if (item != nullptr) ZeroMemory(item, size);
  return static_cast<LPITEMIDLIST>(item);
}

UINT CDovoShellManager::GetItemCount(LPCITEMIDLIST pidl) const {
  UINT count = 0;
  for (; pidl != nullptr && FirstItemSize(pidl) != 0; pidl = GetNextItem(pidl)) ++count;
  return count;
}

UINT CDovoShellManager::GetItemSize(LPCITEMIDLIST pidl) const {
  if (pidl == nullptr) return 0;
  // Starts with the terminator's 2 bytes: items of 20 and 30 bytes give 52.
  UINT size = sizeof(USHORT);
  for (; FirstItemSize(pidl) != 0; pidl = GetNextItem(pidl)) size += FirstItemSize(pidl);
  return size;
}

LPITEMIDLIST CDovoShellManager::CopyItem(LPCITEMIDLIST pidl) const {
  if (pidl == nullptr) return nullptr;
  const UINT size = GetItemSize(pidl);
  LPITEMIDLIST copy = CreateItem(size);
  if (copy != nullptr) memcpy(copy, pidl, size);
  return copy;
}

void CDovoShellManager::FreeItem(LPITEMIDLIST pidl) const {
  if (pidl != nullptr && m_malloc != nullptr) m_malloc->Free(pidl);
}

HRESULT CDovoShellManager::ItemFromPath(LPCTSTR path, LPITEMIDLIST& pidl) const {
  // Longer paths are refused rather than cut short to another folder.
  if (wcslen(path) >= MAX_PATH) return E_INVALIDARG;
  // ParseDisplayName takes a writable string, so it gets a copy.
  wchar_t buffer[MAX_PATH];
  lstrcpynW(buffer, path, MAX_PATH);
  IShellFolder* desktop = nullptr;
  const HRESULT found = ::SHGetDesktopFolder(&desktop);
  if (FAILED(found)) return found;
  const HRESULT parsed = desktop->ParseDisplayName(nullptr, nullptr, buffer, nullptr, &pidl, nullptr);
  desktop->Release();
  return parsed;
}

int CDovoShellManager::GetParentItem(LPCITEMIDLIST pidl, LPITEMIDLIST& parent) const {
  const UINT count = GetItemCount(pidl);
  if (count == 0) return -1;
  if (count == 1) {
    ::SHGetSpecialFolderLocation(nullptr, CSIDL_DESKTOP, &parent);
    return 0;
  }
  UINT size = 0;
  LPCITEMIDLIST item = pidl;
  // Adds up all items but the last: for 20, 30 and 40 bytes the size is 50, and 52 are allocated.
  // The zero fill of CreateItem leaves the last two bytes as the terminator, and the result is 2.
  for (UINT i = 0; i + 1 < count; ++i, item = GetNextItem(item)) size += FirstItemSize(item);
  parent = CreateItem(size + sizeof(USHORT));
  if (parent != nullptr) memcpy(parent, pidl, size);
  return static_cast<int>(count - 1);
}
