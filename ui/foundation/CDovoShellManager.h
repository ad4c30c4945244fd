#pragma once
#include <afxwin.h>
#include <shlobj.h>

// The library's service over the shell: the folder-browse dialog and
// helpers for item identifier lists (PIDLs: items that each start with a
// 16-bit byte count, ended by an item of count 0). Every PIDL it makes or
// frees goes through the shell's allocator.
class CDovoShellManager : public CObject {
 public:
  CDovoShellManager();
  ~CDovoShellManager() override;

  // FALSE when cancelled or when the chosen item has no file-system path;
  // folderPath is then left as it was.
  BOOL BrowseForFolder(CString& folderPath, CWnd* owner = nullptr, LPCTSTR initialFolder = nullptr,
                       LPCTSTR title = nullptr, UINT flags = BIF_RETURNONLYFSDIRS, int* imageIndex = nullptr);

  LPITEMIDLIST GetNextItem(LPCITEMIDLIST pidl) const;
  // Zero-filled; null when it cannot be allocated.
  LPITEMIDLIST CreateItem(UINT size) const;
  UINT GetItemCount(LPCITEMIDLIST pidl) const;
  // With the 2-byte terminator.
  UINT GetItemSize(LPCITEMIDLIST pidl) const;
  LPITEMIDLIST CopyItem(LPCITEMIDLIST pidl) const;
  void FreeItem(LPITEMIDLIST pidl) const;
  HRESULT ItemFromPath(LPCTSTR path, LPITEMIDLIST& pidl) const;
  // The number of items of the parent made (0 for the desktop); -1 for an empty PIDL.
  int GetParentItem(LPCITEMIDLIST pidl, LPITEMIDLIST& parent) const;

 private:
  static int CALLBACK BrowseCallback(HWND dialog, UINT message, LPARAM lParam, LPARAM data);

  IMalloc* m_malloc = nullptr;  // owned reference
  LPCTSTR m_initialFolder = nullptr;
};

// The application's shell manager, while one exists.
extern CDovoShellManager* dovoShellManager;
