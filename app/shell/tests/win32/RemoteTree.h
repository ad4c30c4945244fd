#pragma once
#include <windows.h>

#include <commctrl.h>

#include <string>
#include <vector>

// A tree control in another process, read from the test: the item texts
// live in the program's memory, so they are fetched through a buffer there.
class RemoteTree {
 public:
  explicit RemoteTree(HWND tree);
  ~RemoteTree();
  RemoteTree(const RemoteTree&) = delete;
  RemoteTree& operator=(const RemoteTree&) = delete;

  // The texts below the parent, depth first, each indented by its depth.
  std::vector<std::wstring> Lines(HTREEITEM parent = TVI_ROOT, int depth = 0) const;
  // The parent's children as they are now; null parent for the top level.
  std::vector<HTREEITEM> Children(HTREEITEM parent) const;
  std::wstring Text(HTREEITEM item) const;

 private:
  HTREEITEM Next(HTREEITEM item, UINT relation) const;

  HWND tree_;
  HANDLE process_ = nullptr;
  void* memory_ = nullptr;
};
